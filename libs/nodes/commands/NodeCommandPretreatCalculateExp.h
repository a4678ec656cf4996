/*
 * Declares the exp command, told apart from its siblings by node type and stored operation, while
 * the calculation itself is run by the base class.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise exp of the values.
class NodeCommandPretreatCalculateExp : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateExp(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateExp(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateExp; }

};

} // namespace Interfaces
} // namespace KVB
