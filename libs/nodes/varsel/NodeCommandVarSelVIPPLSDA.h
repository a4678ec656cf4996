/*
 * Takes the same route through the inherited VIP computation as VIP-PLS, a PLS fit by
 * VarSel::fitModel, because the type code is in neither isPcrType nor isOplsType. The code keeps
 * the nodes distinguishable.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelVIP.h"

namespace KVB {
namespace Interfaces {

// VIP of a PLS-DA model.
class NodeCommandVarSelVIPPLSDA : public NodeCommandVarSelVIP
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelVIPPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-PLS-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelVIPPLSDA(NodeBase* parent) : NodeCommandVarSelVIPPLSDA(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelVIPPLSDA; }
};

} // namespace Interfaces
} // namespace KVB
