#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// Its own parameters: number of classes, iterations and runs, the
// over-clustering factor, the share of samples taken, the two flags and the
// distance.
struct KMeansParms : DistanceParms
{
    int classes = 2;
    int maxIterations = 100;
    int runningTimes = 1;
    double overClustering = 1;
    double percentage = 1;
    bool allowEmptyClusters = false;
    bool refinedStart = false;
};

// K-means clustering into Classes clusters.
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelKMeans : public NodeCommandModelPlanned<KMeansParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelKMeans(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelKMeans; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelKMeans").
    static NodeCommandModelKMeans* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
