#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// PLS discriminant analysis. Algorithms: 0 SIMPLS, 1 NIPALS, 2 kernel PLS.
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelPLSDA : public NodeCommandModelPlanned<NoOwnParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelPLSDA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelPLSDA; }

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
