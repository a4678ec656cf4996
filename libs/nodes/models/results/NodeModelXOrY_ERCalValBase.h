/*
 * Gives names to the four matrices and the view settings of a per-sample variance plot. The
 * accessors hold no data: matrices go through resultMatrix and setResultMatrix under a role,
 * settings through viewState and viewFlag under a key. Getter and setter of a pair must spell the
 * same string, because a mismatch still compiles.
 */
#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Residual and explained variance per sample, of X or of Y (the tag tells
// which), for calibration and validation: one row per sample, column c for c
// components.
class NodeModelXOrY_ERCalValBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelXOrY_ERCalValBase(const QString& name = QString(), NodeBase* parent = nullptr);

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
    // Any int is stored as given, so the caller keeps it within the range of components.
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
    bool isCalShown() const { return viewFlag(QStringLiteral("cal"), true); }
    void setCalShown(bool v) { setViewFlag(QStringLiteral("cal"), v); }
    bool isValShown() const { return viewFlag(QStringLiteral("val"), true); }
    void setValShown(bool v) { setViewFlag(QStringLiteral("val"), v); }
    // Explained and residual mode are two separate flags. With neither stored they read false and
    // true; setExplainedMode(true) alone then makes both true, so a caller that wants a single
    // mode sets both.
    bool isExplainedMode() const { return viewFlag(QStringLiteral("explained"), false); }
    void setExplainedMode(bool v) { setViewFlag(QStringLiteral("explained"), v); }
    bool isResidualMode() const { return viewFlag(QStringLiteral("residuals"), true); }
    void setResidualMode(bool v) { setViewFlag(QStringLiteral("residuals"), v); }
};

} // namespace Interfaces
} // namespace KVB
