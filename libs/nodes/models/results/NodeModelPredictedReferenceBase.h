#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Predicted against reference Y: the reference values (one column per
// response) and the calibration and cross-validated predictions (column nY·c +
// j for response j and c + 1 components).
class NodeModelPredictedReferenceBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelPredictedReferenceBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getReferenceY() const { return resultMatrix(QStringLiteral("reference")); }
    void setReferenceY(NodeMatrix* m) { setResultMatrix(QStringLiteral("reference"), m); }
    NodeMatrix* getPredictedCal() const { return resultMatrix(QStringLiteral("predCal")); }
    void setPredictedCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("predCal"), m); }
    NodeMatrix* getPredictedVal() const { return resultMatrix(QStringLiteral("predVal")); }
    void setPredictedVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("predVal"), m); }

    // View state.
    int getYIndex() const { return viewState(QStringLiteral("yIndex"), 0); }
    void setYIndex(int v) { setViewState(QStringLiteral("yIndex"), v); }
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
    bool isCalShown() const { return viewFlag(QStringLiteral("cal"), true); }
    void setCalShown(bool v) { setViewFlag(QStringLiteral("cal"), v); }
    bool isValShown() const { return viewFlag(QStringLiteral("val"), false); }
    void setValShown(bool v) { setViewFlag(QStringLiteral("val"), v); }
};

} // namespace Interfaces
} // namespace KVB
