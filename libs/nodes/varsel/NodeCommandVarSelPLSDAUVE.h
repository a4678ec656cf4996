#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with PLS-DA models.
class NodeCommandVarSelPLSDAUVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelPLSDAUVE(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelPLSDAUVE(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelPLSDAUVE; }
};

} // namespace Interfaces
} // namespace KVB
