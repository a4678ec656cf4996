#pragma once

#include "nodes/commands/NodeCommandPretreatNormalize.h"

namespace KVB {
namespace Interfaces {

// Unit Vector Normalization of every sample row.
class NodeCommandPretreatNormalizeUnitVector : public NodeCommandPretreatNormalize
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNormalizeUnitVector(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNormalizeUnitVector(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNormalizeUnitVector; }

};

} // namespace Interfaces
} // namespace KVB
