/*
 * Maps eight variance matrices and six display flags onto the role and view-state storage of
 * NodeModelResultPlot. A setter records a value under a fixed string and the getter of the same
 * pair looks it up again, so the class needs no fields and no saving code of its own. Renaming a
 * string cuts the link to values kept under the old one.
 */
#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Explained and residual variance of X and Y over the number of components
// (row j for j components), for calibration and validation.
class NodeModelXYERCalValBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelXYERCalValBase(const QString& name = QString(), NodeBase* parent = nullptr);

    // Role names combine quantity, block and data set, as in "explained" + "X" + "Cal"; two
    // choices for each give the eight roles.
    NodeMatrix* getExplainedXCal() const { return resultMatrix(QStringLiteral("explainedXCal")); }
    void setExplainedXCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("explainedXCal"), m); }
    NodeMatrix* getExplainedXVal() const { return resultMatrix(QStringLiteral("explainedXVal")); }
    void setExplainedXVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("explainedXVal"), m); }
    NodeMatrix* getResidualXCal() const { return resultMatrix(QStringLiteral("residualXCal")); }
    void setResidualXCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("residualXCal"), m); }
    NodeMatrix* getResidualXVal() const { return resultMatrix(QStringLiteral("residualXVal")); }
    void setResidualXVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("residualXVal"), m); }
    NodeMatrix* getExplainedYCal() const { return resultMatrix(QStringLiteral("explainedYCal")); }
    void setExplainedYCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("explainedYCal"), m); }
    NodeMatrix* getExplainedYVal() const { return resultMatrix(QStringLiteral("explainedYVal")); }
    void setExplainedYVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("explainedYVal"), m); }
    NodeMatrix* getResidualYCal() const { return resultMatrix(QStringLiteral("residualYCal")); }
    void setResidualYCal(NodeMatrix* m) { setResultMatrix(QStringLiteral("residualYCal"), m); }
    NodeMatrix* getResidualYVal() const { return resultMatrix(QStringLiteral("residualYVal")); }
    void setResidualYVal(NodeMatrix* m) { setResultMatrix(QStringLiteral("residualYVal"), m); }

    // View state.
    bool isCalShown() const { return viewFlag(QStringLiteral("cal"), true); }
    // Only the flag changes; the calibration matrices stay referenced and can be shown again.
    void setCalShown(bool v) { setViewFlag(QStringLiteral("cal"), v); }
    bool isValShown() const { return viewFlag(QStringLiteral("val"), true); }
    void setValShown(bool v) { setViewFlag(QStringLiteral("val"), v); }
    // With nothing stored, explained is on and residuals off, the reverse of the fallbacks in
    // NodeModelXOrY_ERCalValBase, which uses the same two keys.
    bool isExplainedShown() const { return viewFlag(QStringLiteral("explained"), true); }
    void setExplainedShown(bool v) { setViewFlag(QStringLiteral("explained"), v); }
    bool isResidualsShown() const { return viewFlag(QStringLiteral("residuals"), false); }
    void setResidualsShown(bool v) { setViewFlag(QStringLiteral("residuals"), v); }
    bool isXShown() const { return viewFlag(QStringLiteral("showX"), true); }
    void setXShown(bool v) { setViewFlag(QStringLiteral("showX"), v); }
    // Off until set, while X is on. This matters for NodePCAExplained, which shares this base
    // although PCA fits X alone.
    bool isYShown() const { return viewFlag(QStringLiteral("showY"), false); }
    void setYShown(bool v) { setViewFlag(QStringLiteral("showY"), v); }
};

} // namespace Interfaces
} // namespace KVB
