/*
 * Ties a title and a node type to the UVE base, whose computeValues and checkSizes this class does
 * not override.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with OPLS-DA models.
class NodeCommandVarSelOPLSDAUVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelOPLSDAUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-OPLS-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelOPLSDAUVE(NodeBase* parent) : NodeCommandVarSelOPLSDAUVE(QString(), parent) {}
    // Without this override the node would report the base's CommandVarSelUVE.
    int GetNodeType() const override { return NodeType::CommandVarSelOPLSDAUVE; }
};

} // namespace Interfaces
} // namespace KVB
