#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Competitive adaptive reweighted sampling with PLS models, Samplings runs.
class NodeCommandVarSelCarsPLS : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelCarsPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("CARS-PLS") : name, parent, VarSelTables::cars())
    {
    }
    explicit NodeCommandVarSelCarsPLS(NodeBase* parent) : NodeCommandVarSelCarsPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelCarsPLS; }
};

} // namespace Interfaces
} // namespace KVB
