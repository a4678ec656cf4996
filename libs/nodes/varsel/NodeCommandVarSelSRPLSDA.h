/*
 * Combines the inherited selectivity ratio calculation with the title and type of the PLS-DA kind.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelSR.h"

namespace KVB {
namespace Interfaces {

// Selectivity ratio of a PLS-DA model.
class NodeCommandVarSelSRPLSDA : public NodeCommandVarSelSR
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelSRPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-PLS-DA") : name, parent)
    {
    }
    // The two constructors differ in their first parameter, so passing a NodeBase pointer picks
    // this one.
    explicit NodeCommandVarSelSRPLSDA(NodeBase* parent) : NodeCommandVarSelSRPLSDA(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelSRPLSDA; }
};

} // namespace Interfaces
} // namespace KVB
