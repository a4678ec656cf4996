/*
 * Supplies the type code for the inherited VIP computation. Neither isPcrType nor isOplsType lists
 * it, so the run falls through to a PLS fit made by VarSel::fitModel.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelVIP.h"

namespace KVB {
namespace Interfaces {

// VIP of a PLS model.
class NodeCommandVarSelVIPPLS : public NodeCommandVarSelVIP
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelVIPPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-PLS") : name, parent)
    {
    }
    explicit NodeCommandVarSelVIPPLS(NodeBase* parent) : NodeCommandVarSelVIPPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelVIPPLS; }
};

} // namespace Interfaces
} // namespace KVB
