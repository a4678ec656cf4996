/*
 * Names the roles and view keys for two ways of looking at loadings: a pair of axis indices, and
 * one component index with flags for X and Y. The values themselves are held by the result plot
 * base.
 */
#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Loadings of a model: X loadings and Y loadings with one row per component
// and one column per variable (Y: per response).
class NodeModelLoadingBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelLoadingBase(const QString& name = QString(), NodeBase* parent = nullptr);

    // The role text is also what the file stores, so changing it would cut saved plots off from
    // their matrix.
    NodeMatrix* getXLoadings() const { return resultMatrix(QStringLiteral("xLoadings")); }
    void setXLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("xLoadings"), m); }
    NodeMatrix* getYLoadings() const { return resultMatrix(QStringLiteral("yLoadings")); }
    void setYLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("yLoadings"), m); }

    // View state.
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    // Defaults to 1 where x defaults to 0, so the axes of a new plot start on different indices.
    int getYIndex() const { return viewState(QStringLiteral("y"), 1); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
    bool isXShown() const { return viewFlag(QStringLiteral("showX"), true); }
    void setXShown(bool v) { setViewFlag(QStringLiteral("showX"), v); }
    bool isYShown() const { return viewFlag(QStringLiteral("showY"), false); }
    void setYShown(bool v) { setViewFlag(QStringLiteral("showY"), v); }
};

} // namespace Interfaces
} // namespace KVB
