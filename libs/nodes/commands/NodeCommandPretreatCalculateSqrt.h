/*
 * Declares the calculation node that stands for sqrt; unlike the power node it offers no exponent
 * to set, and adds only constructors and a type id.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise sqrt of the values.
class NodeCommandPretreatCalculateSqrt : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateSqrt(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateSqrt(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateSqrt; }

};

} // namespace Interfaces
} // namespace KVB
