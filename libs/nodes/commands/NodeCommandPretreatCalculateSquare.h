/*
 * Declares the calculation node that stands for square; the power node with exponent 2 describes
 * the same function, but this one has its own type id and no parameter.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise square of the values.
class NodeCommandPretreatCalculateSquare : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateSquare(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateSquare(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateSquare; }

};

} // namespace Interfaces
} // namespace KVB
