/*
 * A normalisation command with its method preset to mean; it has no state of its own, and its node
 * type sets it apart from the general command and its siblings.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatNormalize.h"

namespace KVB {
namespace Interfaces {

// Mean Normalization of every sample row.
class NodeCommandPretreatNormalizeMeanNorm : public NodeCommandPretreatNormalize
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNormalizeMeanNorm(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNormalizeMeanNorm(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNormalizeMeanNorm; }

};

} // namespace Interfaces
} // namespace KVB
