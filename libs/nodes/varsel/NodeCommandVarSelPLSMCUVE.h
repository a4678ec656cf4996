/*
 * Presents the MC-UVE base as a PLS command, adding just construction and a type number.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelMCUVE.h"

namespace KVB {
namespace Interfaces {

// MC-UVE with PLS models.
class NodeCommandVarSelPLSMCUVE : public NodeCommandVarSelMCUVE
{
    Q_OBJECT
public:
    // A name of spaces is not empty, so it is kept in place of the title.
    explicit NodeCommandVarSelPLSMCUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-PLS") : name, parent)
    {
    }
    explicit NodeCommandVarSelPLSMCUVE(NodeBase* parent) : NodeCommandVarSelPLSMCUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelPLSMCUVE; }
};

} // namespace Interfaces
} // namespace KVB
