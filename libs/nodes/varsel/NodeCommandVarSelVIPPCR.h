/*
 * The type code is what turns the inherited VIP computation into a PCR one: isPcrType recognises
 * it, and modelSpec then asks VarSel::fitModel for a PCR fit.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelVIP.h"

namespace KVB {
namespace Interfaces {

// VIP of a PCR model.
class NodeCommandVarSelVIPPCR : public NodeCommandVarSelVIP
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelVIPPCR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-PCR") : name, parent)
    {
    }
    explicit NodeCommandVarSelVIPPCR(NodeBase* parent) : NodeCommandVarSelVIPPCR(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelVIPPCR; }
};

} // namespace Interfaces
} // namespace KVB
