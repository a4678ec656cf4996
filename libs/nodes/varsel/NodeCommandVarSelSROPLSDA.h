/*
 * Marks a selectivity ratio node as OPLS-DA by title and type, with size checks inherited from
 * NodeCommandVarSelSR.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelSR.h"

namespace KVB {
namespace Interfaces {

// Selectivity ratio of an OPLS-DA model.
class NodeCommandVarSelSROPLSDA : public NodeCommandVarSelSR
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelSROPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-OPLS-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelSROPLSDA(NodeBase* parent) : NodeCommandVarSelSROPLSDA(QString(), parent) {}
    // If this were removed, the node would identify itself as the general CommandVarSelSR.
    int GetNodeType() const override { return NodeType::CommandVarSelSROPLSDA; }
};

} // namespace Interfaces
} // namespace KVB
