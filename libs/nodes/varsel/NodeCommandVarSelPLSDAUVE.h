/*
 * Narrows the UVE base to one model kind through its node type, while computeValues stays the
 * inherited one.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with PLS-DA models.
class NodeCommandVarSelPLSDAUVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelPLSDAUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-PLS-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelPLSDAUVE(NodeBase* parent) : NodeCommandVarSelPLSDAUVE(QString(), parent) {}
    // Virtual, so code holding the node as a NodeCommandVarSelUVE still gets this kind.
    int GetNodeType() const override { return NodeType::CommandVarSelPLSDAUVE; }
};

} // namespace Interfaces
} // namespace KVB
