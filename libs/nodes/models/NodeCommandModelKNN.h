#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// Its own parameters: the number of neighbours and the distance.
struct KnnParms : DistanceParms
{
    int k = 3;
};

// K nearest neighbours classification with K neighbours.
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelKNN : public NodeCommandModelPlanned<KnnParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelKNN(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelKNN; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelKNN").
    static NodeCommandModelKNN* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
