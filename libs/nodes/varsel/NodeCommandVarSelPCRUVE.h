/*
 * Offers the UVE base under a PCR title and type, with the calculation and size checks inherited.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with PCR models.
class NodeCommandVarSelPCRUVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelPCRUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-PCR") : name, parent)
    {
    }
    // QString() is empty, so this path ends with the UVE-PCR title.
    explicit NodeCommandVarSelPCRUVE(NodeBase* parent) : NodeCommandVarSelPCRUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelPCRUVE; }
};

} // namespace Interfaces
} // namespace KVB
