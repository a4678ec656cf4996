/*
 * Declares the ceil command; it holds no state of its own, since the base class stores the
 * operation and carries it out.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise ceil of the values.
class NodeCommandPretreatCalculateCeil : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateCeil(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateCeil(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateCeil; }

};

} // namespace Interfaces
} // namespace KVB
