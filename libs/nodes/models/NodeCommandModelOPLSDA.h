#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelOPLS.h"

namespace KVB {
namespace Interfaces {

// Orthogonal PLS discriminant analysis with OrthogonalPC orthogonal
// components. Algorithms: 0 SIMPLS, 1 NIPALS, 2 kernel PLS.
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelOPLSDA : public NodeCommandModelPlanned<OplsParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelOPLSDA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelOPLSDA; }

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
