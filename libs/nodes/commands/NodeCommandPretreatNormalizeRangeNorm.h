/*
 * Declares a thin node over NodeCommandPretreatNormalize that adds constructors and its own node
 * type, while the parameters and the run itself come from the base class.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatNormalize.h"

namespace KVB {
namespace Interfaces {

// Range Normalization of every sample row.
class NodeCommandPretreatNormalizeRangeNorm : public NodeCommandPretreatNormalize
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNormalizeRangeNorm(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNormalizeRangeNorm(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNormalizeRangeNorm; }

};

} // namespace Interfaces
} // namespace KVB
