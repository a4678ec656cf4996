/*
 * Sets up a moving-window command node whose behaviour beyond its title and type number comes from
 * NodeCommandVarSelMWPLS.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelMWPLS.h"

namespace KVB {
namespace Interfaces {

// Moving-window PLS2-DA (several class variables).
class NodeCommandVarSelMWPLS2DA : public NodeCommandVarSelMWPLS
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMWPLS2DA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelMWPLS(name.isEmpty() ? tr("Moving Window PLS2-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelMWPLS2DA(NodeBase* parent) : NodeCommandVarSelMWPLS2DA(QString(), parent) {}
    // Separates this node from the PLS-DA one, which shares the same base class.
    int GetNodeType() const override { return NodeType::CommandVarSelMWPLS2DA; }
};

} // namespace Interfaces
} // namespace KVB
