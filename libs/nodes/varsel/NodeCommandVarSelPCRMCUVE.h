/*
 * Relies on NodeCommandVarSelMCUVE for everything except the default title and the node type.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelMCUVE.h"

namespace KVB {
namespace Interfaces {

// MC-UVE with PCR models.
class NodeCommandVarSelPCRMCUVE : public NodeCommandVarSelMCUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelPCRMCUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-PCR") : name, parent)
    {
    }
    explicit NodeCommandVarSelPCRMCUVE(NodeBase* parent) : NodeCommandVarSelPCRMCUVE(QString(), parent) {}
    // Tells PCR apart from the PLS and OPLS kinds, whose classes otherwise declare the same
    // members.
    int GetNodeType() const override { return NodeType::CommandVarSelPCRMCUVE; }
};

} // namespace Interfaces
} // namespace KVB
