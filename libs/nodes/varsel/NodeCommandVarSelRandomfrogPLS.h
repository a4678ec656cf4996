#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Random Frog with PLS models: Iterations steps from InitialVariables variables.
class NodeCommandVarSelRandomfrogPLS : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelRandomfrogPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Random Frog PLS") : name, parent, VarSelTables::randomFrog())
    {
    }
    explicit NodeCommandVarSelRandomfrogPLS(NodeBase* parent) : NodeCommandVarSelRandomfrogPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelRandomfrogPLS; }
};

} // namespace Interfaces
} // namespace KVB
