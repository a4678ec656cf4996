#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// Its own parameters: the distance and the linkage code (0 single ... 6).
struct HcaParms : DistanceParms
{
    int linkage = 0;
};

// Hierarchical cluster analysis: Distance code (0 Euclidean ... 15), Linkage code (0 single ... 6).
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelHCA : public NodeCommandModelPlanned<HcaParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelHCA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelHCA; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelHCA").
    static NodeCommandModelHCA* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
