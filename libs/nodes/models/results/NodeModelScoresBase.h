#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Scores of a model: the calibration and the cross-validated score matrices
// (one row per sample, one column per component) and the Hotelling T² ellipse
// semi-axes (one row per significance level, one column per component).
class NodeModelScoresBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelScoresBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getCalScores() const { return resultMatrix(QStringLiteral("cal")); }
    void setCalScores(NodeMatrix* m) { setResultMatrix(QStringLiteral("cal"), m); }
    NodeMatrix* getValScores() const { return resultMatrix(QStringLiteral("val")); }
    void setValScores(NodeMatrix* m) { setResultMatrix(QStringLiteral("val"), m); }
    NodeMatrix* getEllipse() const { return resultMatrix(QStringLiteral("ellipse")); }
    void setEllipse(NodeMatrix* m) { setResultMatrix(QStringLiteral("ellipse"), m); }

    // View state.
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    int getYIndex() const { return viewState(QStringLiteral("y"), 1); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }
    bool isCalShown() const { return viewFlag(QStringLiteral("cal"), true); }
    void setCalShown(bool v) { setViewFlag(QStringLiteral("cal"), v); }
    bool isValShown() const { return viewFlag(QStringLiteral("val"), false); }
    void setValShown(bool v) { setViewFlag(QStringLiteral("val"), v); }
    bool isEllipseShown() const { return viewFlag(QStringLiteral("ellipse"), true); }
    void setEllipseShown(bool v) { setViewFlag(QStringLiteral("ellipse"), v); }
    int getSignificanceIndex() const { return viewState(QStringLiteral("significance"), 3); }
    void setSignificanceIndex(int v) { setViewState(QStringLiteral("significance"), v); }
};

} // namespace Interfaces
} // namespace KVB
