/*
 * Keeps the MC-UVE calculation of the base and supplies the PLS-DA title and node type.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelMCUVE.h"

namespace KVB {
namespace Interfaces {

// MC-UVE with PLS-DA models.
class NodeCommandVarSelPLSDAMCUVE : public NodeCommandVarSelMCUVE
{
    Q_OBJECT
public:
    // Both arguments have defaults, so a node can be created with the default title and a null
    // parent.
    explicit NodeCommandVarSelPLSDAMCUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-PLS-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelPLSDAMCUVE(NodeBase* parent) : NodeCommandVarSelPLSDAMCUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelPLSDAMCUVE; }
};

} // namespace Interfaces
} // namespace KVB
