/*
 * The type code returned here picks the algorithm: the inherited computeValues passes it to
 * isOplsType, which sends the run to OPLS::fitOpls and takes the vip of that result.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelVIP.h"

namespace KVB {
namespace Interfaces {

// VIP of an OPLS model.
class NodeCommandVarSelVIPOPLS : public NodeCommandVarSelVIP
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelVIPOPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-OPLS") : name, parent)
    {
    }
    explicit NodeCommandVarSelVIPOPLS(NodeBase* parent) : NodeCommandVarSelVIPOPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelVIPOPLS; }
};

} // namespace Interfaces
} // namespace KVB
