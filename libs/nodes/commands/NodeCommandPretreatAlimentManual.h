#pragma once

#include "nodes/commands/NodeCommandPretreatAliment.h"

namespace KVB {
namespace Interfaces {

// Manual alignment by anchor points. The points are marked in its dialog, which computes the result
// itself; the command only names the method (it cannot join a batch), so a run fails with a message.
class NodeCommandPretreatAlimentManual : public NodeCommandPretreatAliment
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatAlimentManual(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatAlimentManual(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatAlimentManual; }
    // Points marked by hand on these spectra fit no others.
    NewSampleUse newSampleUse() const override { return NewSampleUse::CannotRepeat; }

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
};

} // namespace Interfaces
} // namespace KVB
