#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Standard normal variate: every row centred and divided by its standard deviation.
class NodeCommandPretreatSNV : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSNV(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatSNV(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatSNV; }
    bool keepsWidth() const override { return true; }

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
};

} // namespace Interfaces
} // namespace KVB
