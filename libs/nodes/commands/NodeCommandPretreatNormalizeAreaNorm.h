/*
 * A normalisation command with its method preset to area, adding just constructors and a node type
 * of its own; parameters and computation are inherited from the general normalisation command.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatNormalize.h"

namespace KVB {
namespace Interfaces {

// Area Normalization of every sample row.
class NodeCommandPretreatNormalizeAreaNorm : public NodeCommandPretreatNormalize
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNormalizeAreaNorm(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNormalizeAreaNorm(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNormalizeAreaNorm; }

};

} // namespace Interfaces
} // namespace KVB
