#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// The own parameter of the orthogonal PLS commands: the number of orthogonal components.
struct OplsParms
{
    int orthogonalPC = 1;
};

// Orthogonal PLS regression with OrthogonalPC orthogonal components.
// Algorithms: 0 SIMPLS, 1 NIPALS, 2 kernel PLS.
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelOPLS : public NodeCommandModelPlanned<OplsParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelOPLS(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelOPLS; }

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
