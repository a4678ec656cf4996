#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Hotelling T² and leverage of the calibration samples: both one row per
// sample and one column per number of components, and the T² limits (one row
// per confidence level, one column per number of components).
class NodeModelLeverageHotellingT2Base : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelLeverageHotellingT2Base(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getT2() const { return resultMatrix(QStringLiteral("t2")); }
    void setT2(NodeMatrix* m) { setResultMatrix(QStringLiteral("t2"), m); }
    NodeMatrix* getLeverage() const { return resultMatrix(QStringLiteral("leverage")); }
    void setLeverage(NodeMatrix* m) { setResultMatrix(QStringLiteral("leverage"), m); }
    NodeMatrix* getLimits() const { return resultMatrix(QStringLiteral("limits")); }
    void setLimits(NodeMatrix* m) { setResultMatrix(QStringLiteral("limits"), m); }

    // View state.
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
    int getLimitIndex() const { return viewState(QStringLiteral("limit"), 3); }
    void setLimitIndex(int v) { setViewState(QStringLiteral("limit"), v); }
    bool isT2Shown() const { return viewFlag(QStringLiteral("t2"), true); }
    void setT2Shown(bool v) { setViewFlag(QStringLiteral("t2"), v); }
    bool isLeverageShown() const { return viewFlag(QStringLiteral("leverage"), false); }
    void setLeverageShown(bool v) { setViewFlag(QStringLiteral("leverage"), v); }
};

} // namespace Interfaces
} // namespace KVB
