#pragma once

#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"

namespace KVB {
namespace Interfaces {

// Manual baseline correction through chosen points. The points are marked in its dialog, which
// computes the result itself; the command only names the method (it cannot join a batch), so a run
// fails with a message.
class NodeCommandPretreatBaseLineRemoveManual : public NodeCommandPretreatBaseLineRemove
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatBaseLineRemoveManual(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatBaseLineRemoveManual(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatBaseLineRemoveManual; }
    // Points marked by hand on these spectra fit no others.
    NewSampleUse newSampleUse() const override { return NewSampleUse::CannotRepeat; }

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
};

} // namespace Interfaces
} // namespace KVB
