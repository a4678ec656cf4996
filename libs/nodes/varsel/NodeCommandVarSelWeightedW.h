#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variable selection by the weighted loadings of a PLS model.
class NodeCommandVarSelWeightedW : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelWeightedW(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Weighted Loadings") : name, parent)
    {
    }
    explicit NodeCommandVarSelWeightedW(NodeBase* parent) : NodeCommandVarSelWeightedW(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelWeightedW; }
};

} // namespace Interfaces
} // namespace KVB
