#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Group of the smoothing methods; only one of them may join a batch.
class NodeCommandPretreatSmoothing : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothing(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatSmoothing(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothing; }

};

} // namespace Interfaces
} // namespace KVB
