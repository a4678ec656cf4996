#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothingWindow.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

// Median filter over leftWnd points before and rightWnd after each variable.
class NodeCommandPretreatSmoothingMedianFilter : public NodeCommandPretreatSmoothingWindow
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothingMedianFilter(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandPretreatSmoothingWindow(name.isEmpty() ? tr("Median Filter") : name, parent, Median)
    {
    }
    explicit NodeCommandPretreatSmoothingMedianFilter(NodeBase* parent) : NodeCommandPretreatSmoothingMedianFilter(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothingMedianFilter; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Smoothing_MedianFilter"); }
    static NodeCommandPretreatSmoothingMedianFilter* defaultRecord() { return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingMedianFilter>(defaultKey()); }
};

} // namespace Interfaces
} // namespace KVB
