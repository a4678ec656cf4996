/*
 * Declares the calculation node that stands for log10; it has no parameters of its own, and the
 * type id is what separates it from the log and log2 nodes.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise log10 of the values.
class NodeCommandPretreatCalculateLog10 : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateLog10(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateLog10(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateLog10; }

};

} // namespace Interfaces
} // namespace KVB
