/*
 * Gives the moving-window base a title and type of its own; no calculation is overridden here.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelMWPLS.h"

namespace KVB {
namespace Interfaces {

// Moving-window PLS-DA (one class variable).
class NodeCommandVarSelMWPLSDA : public NodeCommandVarSelMWPLS
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMWPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelMWPLS(name.isEmpty() ? tr("Moving Window PLS-DA") : name, parent)
    {
    }
    // Takes a parent alone; the empty name makes the delegated constructor use the default title.
    explicit NodeCommandVarSelMWPLSDA(NodeBase* parent) : NodeCommandVarSelMWPLSDA(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMWPLSDA; }
};

} // namespace Interfaces
} // namespace KVB
