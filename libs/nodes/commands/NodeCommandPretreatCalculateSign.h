/*
 * Declares the calculation node that stands for sign; it keeps no settings, so two such nodes
 * differ by what the base holds, such as name and parent.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise sign of the values.
class NodeCommandPretreatCalculateSign : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateSign(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateSign(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateSign; }

};

} // namespace Interfaces
} // namespace KVB
