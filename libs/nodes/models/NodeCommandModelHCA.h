#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelWith.h"

namespace KVB {
namespace Interfaces {

// Its own parameters: the distance and the linkage code (0 single, 1
// complete, 2 average, 3 median, 4 Ward; files may hold 5 and 6, which the
// typed setter refuses and a run reports as unknown).
struct HcaParms : DistanceParms
{
    int linkage = 0;
};

// Hierarchical cluster analysis: Distance code (0 Euclidean ... 15), Linkage code (0 single ... 6).
class NodeCommandModelHCA : public NodeCommandModelWith<HcaParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelHCA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelHCA; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelHCA").
    static NodeCommandModelHCA* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();

    using NodeCommandModelWith::setParm;
    // Takes the values when the table accepts them all, else keeps the old
    // ones and returns false. distance: Distance code (0 Euclidean ... 15);
    // linkage: 0 single, 1 complete, 2 average, 3 median, 4 Ward.
    bool setParm(const arma::rowvec& xWeights, int distance, int distanceParameter, int linkage,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    int getDistanceType() const { return parms().distance; }
    int getDistanceTypeParm() const { return parms().distanceParameter; }
    int getLinkage() const { return parms().linkage; }

protected:
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

} // namespace Interfaces
} // namespace KVB
