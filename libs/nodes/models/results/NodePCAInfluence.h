/*
 * Stores the matrices and view choices of an influence plot under string keys in
 * NodeModelResultPlot, so the class itself has no data members. Matrix accessors go through
 * resultMatrix() and setResultMatrix(), view choices through viewState() and viewFlag() with a
 * default for a value not set yet.
 */
#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Influence of the samples of a PCA model: per set (calibration,
// cross-validation) the leverage (column i for i + 1 components) against
// the X sample residuals or the explained X variance (column i + 1 for
// i + 1 components; column 0 is the fit without components).
class NodePCAInfluence : public NodeModelResultPlot
{
    Q_OBJECT
public:
    static constexpr int Type = 0x201112;
    explicit NodePCAInfluence(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }

    // Getter and setter of a pair must use the same key string; a changed key on one side would
    // make the getter miss what was set.
    NodeMatrix* getLeverageCal() const { return resultMatrix(QStringLiteral("leverageCal")); }
    void setLeverageCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("leverageCal"), m); }
    NodeMatrix* getLeverageVal() const { return resultMatrix(QStringLiteral("leverageVal")); }
    void setLeverageVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("leverageVal"), m); }
    NodeMatrix* getResidualCal() const { return resultMatrix(QStringLiteral("residualCal")); }
    void setResidualCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("residualCal"), m); }
    NodeMatrix* getResidualVal() const { return resultMatrix(QStringLiteral("residualVal")); }
    void setResidualVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("residualVal"), m); }
    NodeMatrix* getExplainedCal() const { return resultMatrix(QStringLiteral("explainedCal")); }
    void setExplainedCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("explainedCal"), m); }
    NodeMatrix* getExplainedVal() const { return resultMatrix(QStringLiteral("explainedVal")); }
    void setExplainedVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("explainedVal"), m); }

    // View state.
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    // The index counts from 0, matching the getter's default of 0.
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
    // Calibration is shown by default and validation is not, so an untouched node starts with one
    // set.
    bool isCalShown() const { return viewFlag(QStringLiteral("cal"), true); }
    void setCalShown(bool v) { setViewFlag(QStringLiteral("cal"), v); }
    bool isValShown() const { return viewFlag(QStringLiteral("val"), false); }
    void setValShown(bool v) { setViewFlag(QStringLiteral("val"), v); }
    bool isExplainedShown() const { return viewFlag(QStringLiteral("explained"), false); }
    void setExplainedShown(bool v) { setViewFlag(QStringLiteral("explained"), v); }
    // Independent of the explained flag: setting one does not clear the other, so a caller that
    // wants a single choice must set both.
    bool isResidualsShown() const { return viewFlag(QStringLiteral("residuals"), true); }
    void setResidualsShown(bool v) { setViewFlag(QStringLiteral("residuals"), v); }
};

} // namespace Interfaces
} // namespace KVB
