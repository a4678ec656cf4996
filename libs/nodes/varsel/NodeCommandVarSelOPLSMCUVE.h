/*
 * Derives a command from NodeCommandVarSelMCUVE that changes only the default title and the
 * reported node type.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelMCUVE.h"

namespace KVB {
namespace Interfaces {

// MC-UVE with OPLS models.
class NodeCommandVarSelOPLSMCUVE : public NodeCommandVarSelMCUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelOPLSMCUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-OPLS") : name, parent)
    {
    }
    // Lets callers give just a parent; a NodeBase pointer would not convert to the QString
    // parameter.
    explicit NodeCommandVarSelOPLSMCUVE(NodeBase* parent) : NodeCommandVarSelOPLSMCUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelOPLSMCUVE; }
};

} // namespace Interfaces
} // namespace KVB
