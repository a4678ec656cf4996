/*
 * Declares the calculation node that stands for log2; the base is fixed by the operation passed at
 * construction, so no data member is needed here.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise log2 of the values.
class NodeCommandPretreatCalculateLog2 : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateLog2(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateLog2(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateLog2; }

};

} // namespace Interfaces
} // namespace KVB
