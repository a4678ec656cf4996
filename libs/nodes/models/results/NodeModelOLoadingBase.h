#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Orthogonal loadings of an O-PLS model: the predictive loadings (one row
// per model) against the orthogonal ones (row j, from 1, orthogonal
// component j), one column per variable.
class NodeModelOLoadingBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelOLoadingBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getPredictiveLoadings() const { return resultMatrix(QStringLiteral("pred")); }
    void setPredictiveLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("pred"), m); }
    NodeMatrix* getOrthogonalLoadings() const { return resultMatrix(QStringLiteral("orth")); }
    void setOrthogonalLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("orth"), m); }

    // View state.
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    int getYIndex() const { return viewState(QStringLiteral("y"), 0); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }
};

} // namespace Interfaces
} // namespace KVB
