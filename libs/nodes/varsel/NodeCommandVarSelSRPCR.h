/*
 * Adapts the selectivity ratio base to PCR without declaring fields or overriding the calculation.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelSR.h"

namespace KVB {
namespace Interfaces {

// Selectivity ratio of a PCR model.
class NodeCommandVarSelSRPCR : public NodeCommandVarSelSR
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelSRPCR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-PCR") : name, parent)
    {
    }
    // Delegates with an empty name, leaving SR-PCR as the title for the given parent.
    explicit NodeCommandVarSelSRPCR(NodeBase* parent) : NodeCommandVarSelSRPCR(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelSRPCR; }
};

} // namespace Interfaces
} // namespace KVB
