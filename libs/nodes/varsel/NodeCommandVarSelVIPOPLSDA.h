/*
 * Adds a type code to the VIP base and inherits the computation. isOplsType knows the code, so the
 * values come from OPLS::fitOpls, by the same path as for VIP-OPLS.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelVIP.h"

namespace KVB {
namespace Interfaces {

// VIP of an OPLS-DA model.
class NodeCommandVarSelVIPOPLSDA : public NodeCommandVarSelVIP
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelVIPOPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-OPLS-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelVIPOPLSDA(NodeBase* parent) : NodeCommandVarSelVIPOPLSDA(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelVIPOPLSDA; }
};

} // namespace Interfaces
} // namespace KVB
