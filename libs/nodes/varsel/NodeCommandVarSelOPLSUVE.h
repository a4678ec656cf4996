#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with OPLS models.
class NodeCommandVarSelOPLSUVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelOPLSUVE(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelOPLSUVE(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelOPLSUVE; }
};

} // namespace Interfaces
} // namespace KVB
