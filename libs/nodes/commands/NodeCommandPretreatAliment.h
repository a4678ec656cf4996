#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Group of the alignment methods; only one of them may join a batch.
class NodeCommandPretreatAliment : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatAliment(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatAliment(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatAliment; }

};

} // namespace Interfaces
} // namespace KVB
