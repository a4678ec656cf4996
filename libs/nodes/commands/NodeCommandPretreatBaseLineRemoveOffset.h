/*
 * Declares the offset removal command, which adds no parameters or state to its group and
 * overrides run to do the computing.
 */
#pragma once

#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"
#include "algorithms/pretreat/Baseline.h"

namespace KVB {
namespace Interfaces {

// Offset removal: each row minus its smallest value.
class NodeCommandPretreatBaseLineRemoveOffset : public NodeCommandPretreatBaseLineRemove
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatBaseLineRemoveOffset(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatBaseLineRemoveOffset(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatBaseLineRemoveOffset; }
    // One value comes out for each value that goes in: a row 3, 5, 4 becomes 0, 2, 1.
    bool keepsWidth() const override { return true; }

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
};

} // namespace Interfaces
} // namespace KVB
