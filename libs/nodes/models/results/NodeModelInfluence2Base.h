#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Influence of the samples: Hotelling T² and leverage of the calibration and
// the cross-validated fits (column i for i + 1 components) against the Q
// residuals of each fit (column i + 1 for i + 1 components).
class NodeModelInfluence2Base : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelInfluence2Base(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getT2Cal() const { return resultMatrix(QStringLiteral("t2Cal")); }
    void setT2Cal(NodeMatrix* m) { setResultMatrix(QStringLiteral("t2Cal"), m); }
    NodeMatrix* getT2Val() const { return resultMatrix(QStringLiteral("t2Val")); }
    void setT2Val(NodeMatrix* m) { setResultMatrix(QStringLiteral("t2Val"), m); }
    NodeMatrix* getLeverageCal() const { return resultMatrix(QStringLiteral("leverageCal")); }
    void setLeverageCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("leverageCal"), m); }
    NodeMatrix* getLeverageVal() const { return resultMatrix(QStringLiteral("leverageVal")); }
    void setLeverageVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("leverageVal"), m); }
    NodeMatrix* getQResiduals() const { return resultMatrix(QStringLiteral("q")); }
    void setQResiduals(NodeMatrix* m) { setResultMatrix(QStringLiteral("q"), m); }
    // Q residuals of the cross-validated fit; null on nodes saved before
    // they were kept (the windows then read the one Q matrix).
    NodeMatrix* getQResidualsVal() const { return resultMatrix(QStringLiteral("qVal")); }
    void setQResidualsVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("qVal"), m); }

    // View state.
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
    bool isCalShown() const { return viewFlag(QStringLiteral("cal"), true); }
    void setCalShown(bool v) { setViewFlag(QStringLiteral("cal"), v); }
    bool isValShown() const { return viewFlag(QStringLiteral("val"), false); }
    void setValShown(bool v) { setViewFlag(QStringLiteral("val"), v); }
    bool isT2Chosen() const { return viewFlag(QStringLiteral("t2"), true); }
    void setT2Chosen(bool v) { setViewFlag(QStringLiteral("t2"), v); }
    bool isLeverageChosen() const { return viewFlag(QStringLiteral("leverage"), false); }
    void setLeverageChosen(bool v) { setViewFlag(QStringLiteral("leverage"), v); }
};

} // namespace Interfaces
} // namespace KVB
