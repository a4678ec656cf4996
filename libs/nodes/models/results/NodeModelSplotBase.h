#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// S-plot of an O-PLS model: per variable, the covariance of the predictive
// score with the variable (first matrix, row j for model j) against their
// correlation (second matrix, row j - 1 for model j).
class NodeModelSplotBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelSplotBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getCovariance() const { return resultMatrix(QStringLiteral("cov")); }
    void setCovariance(NodeMatrix* m) { setResultMatrix(QStringLiteral("cov"), m); }
    NodeMatrix* getCorrelation() const { return resultMatrix(QStringLiteral("corr")); }
    void setCorrelation(NodeMatrix* m) { setResultMatrix(QStringLiteral("corr"), m); }

    // View state.
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    int getYIndex() const { return viewState(QStringLiteral("y"), 0); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }
};

} // namespace Interfaces
} // namespace KVB
