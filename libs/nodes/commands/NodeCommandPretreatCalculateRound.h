/*
 * Declares the calculation node that stands for round; it is told apart from the floor node by its
 * type id and by the operation its constructor passes on.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise round of the values.
class NodeCommandPretreatCalculateRound : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateRound(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateRound(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateRound; }

};

} // namespace Interfaces
} // namespace KVB
