#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothingWindow.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

// Moving-average smoothing over leftWnd points before and rightWnd after each variable.
class NodeCommandPretreatSmoothingMoveAverage : public NodeCommandPretreatSmoothingWindow
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothingMoveAverage(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandPretreatSmoothingWindow(name.isEmpty() ? tr("Moving Average") : name, parent, MovingAverage)
    {
    }
    explicit NodeCommandPretreatSmoothingMoveAverage(NodeBase* parent) : NodeCommandPretreatSmoothingMoveAverage(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothingMoveAverage; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Smoothing_MoveAverage"); }
    static NodeCommandPretreatSmoothingMoveAverage* defaultRecord() { return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingMoveAverage>(defaultKey()); }
};

} // namespace Interfaces
} // namespace KVB
