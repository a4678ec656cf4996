/*
 * Specialises NodeCommandVarSelMCUVE by title and node type alone, leaving the calculation to the
 * inherited code.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelMCUVE.h"

namespace KVB {
namespace Interfaces {

// MC-UVE with OPLS-DA models.
class NodeCommandVarSelOPLSDAMCUVE : public NodeCommandVarSelMCUVE
{
    Q_OBJECT
public:
    // tr is static, so it may be called before the base part of the object exists.
    explicit NodeCommandVarSelOPLSDAMCUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-OPLS-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelOPLSDAMCUVE(NodeBase* parent) : NodeCommandVarSelOPLSDAMCUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelOPLSDAMCUVE; }
};

} // namespace Interfaces
} // namespace KVB
