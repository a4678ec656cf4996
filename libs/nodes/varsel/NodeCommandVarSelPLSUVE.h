/*
 * Shares computeValues, checkSizes and maxResponses with the other UVE kinds through the base
 * class.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with PLS models.
class NodeCommandVarSelPLSUVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelPLSUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-PLS") : name, parent)
    {
    }
    explicit NodeCommandVarSelPLSUVE(NodeBase* parent) : NodeCommandVarSelPLSUVE(QString(), parent) {}
    // Replaces CommandVarSelUVE, the type of the general UVE folder node.
    int GetNodeType() const override { return NodeType::CommandVarSelPLSUVE; }
};

} // namespace Interfaces
} // namespace KVB
