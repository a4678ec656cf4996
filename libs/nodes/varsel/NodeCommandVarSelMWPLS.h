#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Moving-window PLS: PLS models on windows of WindowWidth adjacent variables.
class NodeCommandVarSelMWPLS : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMWPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Moving Window PLS") : name, parent, VarSelTables::movingWindow())
    {
    }
    explicit NodeCommandVarSelMWPLS(NodeBase* parent) : NodeCommandVarSelMWPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMWPLS; }
};

} // namespace Interfaces
} // namespace KVB
