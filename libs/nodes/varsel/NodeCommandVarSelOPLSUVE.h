/*
 * Adds no state or calculation to the UVE base, from which cross-validation use is inherited as
 * well.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with OPLS models.
class NodeCommandVarSelOPLSUVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    // A null and a zero-length QString both count as empty and get the default title.
    explicit NodeCommandVarSelOPLSUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-OPLS") : name, parent)
    {
    }
    explicit NodeCommandVarSelOPLSUVE(NodeBase* parent) : NodeCommandVarSelOPLSUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelOPLSUVE; }
};

} // namespace Interfaces
} // namespace KVB
