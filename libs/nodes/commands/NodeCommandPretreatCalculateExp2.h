/*
 * Declares the calculation node that stands for exp2; it adds no data members, just two ways to
 * construct it and the type id that identifies it.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise exp2 of the values.
class NodeCommandPretreatCalculateExp2 : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateExp2(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateExp2(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateExp2; }

};

} // namespace Interfaces
} // namespace KVB
