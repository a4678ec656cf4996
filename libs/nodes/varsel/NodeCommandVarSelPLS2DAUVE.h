#pragma once

#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

// UVE with PLS2-DA models: one slice per class, and a last slice combining them.
class NodeCommandVarSelPLS2DAUVE : public NodeCommandVarSelUVE
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelPLS2DAUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-PLS2-DA") : name, parent)
    {
    }
    explicit NodeCommandVarSelPLS2DAUVE(NodeBase* parent) : NodeCommandVarSelPLS2DAUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelPLS2DAUVE; }
};

} // namespace Interfaces
} // namespace KVB
