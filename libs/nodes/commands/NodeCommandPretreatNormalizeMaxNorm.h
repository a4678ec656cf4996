/*
 * A normalisation command with its method preset to maximum; the node type tells it apart from its
 * siblings, while the parameters and run() come from the base class.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatNormalize.h"

namespace KVB {
namespace Interfaces {

// Maximum Normalization of every sample row.
class NodeCommandPretreatNormalizeMaxNorm : public NodeCommandPretreatNormalize
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNormalizeMaxNorm(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNormalizeMaxNorm(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNormalizeMaxNorm; }

};

} // namespace Interfaces
} // namespace KVB
