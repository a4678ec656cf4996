/*
 * Declares the calculation node that stands for floor; the operation is fixed at construction, so
 * the class holds no setting of its own and reports just its type id.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise floor of the values.
class NodeCommandPretreatCalculateFloor : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculateFloor(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculateFloor(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculateFloor; }

};

} // namespace Interfaces
} // namespace KVB
