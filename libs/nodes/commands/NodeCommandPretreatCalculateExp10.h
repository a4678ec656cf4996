/*
 * Declares the exp10 command; it does not override exponent(), so the base class passes 0 along
 * with the operation when it runs.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise exp10 of the values.
class NodeCommandPretreatCalculateExp10 : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateExp10(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateExp10(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateExp10; }

};

} // namespace Interfaces
} // namespace KVB
