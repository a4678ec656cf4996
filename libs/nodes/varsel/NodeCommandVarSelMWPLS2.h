/*
 * Gives the several-y variant its own title and type code, while the window setting, computation
 * and size check are inherited from the moving-window class.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelMWPLS.h"

namespace KVB {
namespace Interfaces {

// Moving-window PLS with several y (PLS2).
class NodeCommandVarSelMWPLS2 : public NodeCommandVarSelMWPLS
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMWPLS2(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelMWPLS(name.isEmpty() ? tr("Moving Window PLS2") : name, parent)
    {
    }
    // Delegates with an empty name so the PLS2 title applies.
    explicit NodeCommandVarSelMWPLS2(NodeBase* parent) : NodeCommandVarSelMWPLS2(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMWPLS2; }
};

} // namespace Interfaces
} // namespace KVB
