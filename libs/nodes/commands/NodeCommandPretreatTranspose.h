#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Transposition: samples become variables and variables samples, each keeping its GUID and names (row
// names become column labels and back); X rows become Y columns and Y columns X rows, with their
// titles and GUIDs. The sample class tables, which belong to Y columns, are dropped.
class NodeCommandPretreatTranspose : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatTranspose(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatTranspose(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatTranspose; }
    // Samples become variables: nothing other samples could go through.
    NewSampleUse newSampleUse() const override { return NewSampleUse::CannotRepeat; }

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
};

} // namespace Interfaces
} // namespace KVB
