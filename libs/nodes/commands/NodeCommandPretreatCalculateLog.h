/*
 * Declares the calculation node that stands for log; its base is separate from the log2 and log10
 * nodes' choice of operation, and the type id tells them apart.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise log of the values.
class NodeCommandPretreatCalculateLog : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateLog(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateLog(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateLog; }

};

} // namespace Interfaces
} // namespace KVB
