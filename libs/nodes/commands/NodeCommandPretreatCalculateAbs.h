/*
 * Declares the abs command, which adds only constructors and its node type; run and the unchanged
 * width come from NodeCommandPretreatCalculate.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise abs of the values.
class NodeCommandPretreatCalculateAbs : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateAbs(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateAbs(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateAbs; }

};

} // namespace Interfaces
} // namespace KVB
