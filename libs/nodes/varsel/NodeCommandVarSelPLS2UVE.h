#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with PLS2 models: one slice of reliabilities per y, and a last slice combining them.
class NodeCommandVarSelPLS2UVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelPLS2UVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-PLS2") : name, parent)
    {
    }
    explicit NodeCommandVarSelPLS2UVE(NodeBase* parent) : NodeCommandVarSelPLS2UVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelPLS2UVE; }
};

} // namespace Interfaces
} // namespace KVB
