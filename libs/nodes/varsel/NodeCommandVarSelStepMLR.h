#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Stepwise multiple linear regression: variables enter below AlphaIn and leave above AlphaOut.
class NodeCommandVarSelStepMLR : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelStepMLR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Stepwise MLR") : name, parent, VarSelTables::stepwiseMLR())
    {
    }
    explicit NodeCommandVarSelStepMLR(NodeBase* parent) : NodeCommandVarSelStepMLR(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelStepMLR; }
};

} // namespace Interfaces
} // namespace KVB
