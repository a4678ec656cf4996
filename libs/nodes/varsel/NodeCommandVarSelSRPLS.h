/*
 * Distinguishes the PLS kind of selectivity ratio node while its values come from the inherited
 * computeValues.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelSR.h"

namespace KVB {
namespace Interfaces {

// Selectivity ratio of a PLS model.
class NodeCommandVarSelSRPLS : public NodeCommandVarSelSR
{
    Q_OBJECT
public:
    // explicit stops a plain QString from turning silently into a node.
    explicit NodeCommandVarSelSRPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-PLS") : name, parent)
    {
    }
    explicit NodeCommandVarSelSRPLS(NodeBase* parent) : NodeCommandVarSelSRPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelSRPLS; }
};

} // namespace Interfaces
} // namespace KVB
