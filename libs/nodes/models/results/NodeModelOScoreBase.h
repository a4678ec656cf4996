#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Orthogonal scores of an O-PLS model: the predictive scores (one column
// per model) against the orthogonal ones (column j, from 1, orthogonal
// component j), for the calibration samples and the cross-validated ones.
class NodeModelOScoreBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelOScoreBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getPredictiveCal() const { return resultMatrix(QStringLiteral("predCal")); }
    void setPredictiveCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("predCal"), m); }
    NodeMatrix* getOrthogonalCal() const { return resultMatrix(QStringLiteral("orthCal")); }
    void setOrthogonalCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("orthCal"), m); }
    NodeMatrix* getPredictiveVal() const { return resultMatrix(QStringLiteral("predVal")); }
    void setPredictiveVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("predVal"), m); }
    NodeMatrix* getOrthogonalVal() const { return resultMatrix(QStringLiteral("orthVal")); }
    void setOrthogonalVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("orthVal"), m); }

    // View state.
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    int getYIndex() const { return viewState(QStringLiteral("y"), 0); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }
    bool isCalShown() const { return viewFlag(QStringLiteral("cal"), true); }
    void setCalShown(bool v) { setViewFlag(QStringLiteral("cal"), v); }
    bool isValShown() const { return viewFlag(QStringLiteral("val"), false); }
    void setValShown(bool v) { setViewFlag(QStringLiteral("val"), v); }
};

} // namespace Interfaces
} // namespace KVB
