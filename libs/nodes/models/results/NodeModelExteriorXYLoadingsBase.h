/*
 * Names the matrix roles and view keys of a loading plot over the variables; the values themselves
 * are held by the result plot base.
 */
#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// X and Y loadings drawn over the variables: one row per component.
class NodeModelExteriorXYLoadingsBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelExteriorXYLoadingsBase(const QString& name = QString(), NodeBase* parent = nullptr);

    // Null while the role is unset or its GUID finds no matrix, so test the result before use.
    NodeMatrix* getXLoadings() const { return resultMatrix(QStringLiteral("xLoadings")); }
    void setXLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("xLoadings"), m); }
    NodeMatrix* getYLoadings() const { return resultMatrix(QStringLiteral("yLoadings")); }
    void setYLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("yLoadings"), m); }

    // View state.
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
    // X and Y have separate flags that both default to true, so a new plot shows the two together.
    bool isXShown() const { return viewFlag(QStringLiteral("showX"), true); }
    void setXShown(bool v) { setViewFlag(QStringLiteral("showX"), v); }
    bool isYShown() const { return viewFlag(QStringLiteral("showY"), true); }
    void setYShown(bool v) { setViewFlag(QStringLiteral("showY"), v); }
};

} // namespace Interfaces
} // namespace KVB
