#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Group of the baseline removal methods; only one of them may join a batch.
class NodeCommandPretreatBaseLineRemove : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatBaseLineRemove(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatBaseLineRemove(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatBaseLineRemove; }

};

} // namespace Interfaces
} // namespace KVB
