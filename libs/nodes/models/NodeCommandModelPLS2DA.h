#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// PLS2 discriminant analysis. Algorithms: 0 SIMPLS, 1 NIPALS, 2 kernel PLS.
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelPLS2DA : public NodeCommandModelPlanned<NoOwnParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelPLS2DA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelPLS2DA; }

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
