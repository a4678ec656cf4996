#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Random Frog with PLS-DA models: Iterations steps from InitialVariables variables.
class NodeCommandVarSelRandomfrogPLSDA : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelRandomfrogPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Random Frog PLS-DA") : name, parent, VarSelTables::randomFrog())
    {
    }
    explicit NodeCommandVarSelRandomfrogPLSDA(NodeBase* parent) : NodeCommandVarSelRandomfrogPLSDA(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelRandomfrogPLSDA; }
};

} // namespace Interfaces
} // namespace KVB
