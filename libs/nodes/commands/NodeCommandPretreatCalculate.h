#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace Interfaces {

// Element-wise calculations, and the group of their commands; each member fixes the operation.
class NodeCommandPretreatCalculate : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculate(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculate(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculate; }
    bool keepsWidth() const override { return true; }
    // The operation of this command, or -1 for the group.
    int operation() const { return m_operation; }

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
    NodeCommandPretreatCalculate(const QString& name, NodeBase* parent, CDataPretreat::CalculateOperation operation);
    // The exponent of the power; 0 for the other operations.
    virtual double exponent() const { return 0.0; }

private:
    int m_operation = -1;
};

} // namespace Interfaces
} // namespace KVB
