#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelWith.h"

namespace KVB {
namespace Interfaces {

// Its own parameters: the number of neighbours, the distance and the
// weighting of the neighbours' votes: DistanceWeight -1 none, 0 reciprocal
// of the distance; SampleWeight -1 none, 0 reciprocal of the class size.
struct KnnParms : DistanceParms
{
    int k = 3;
    int distanceWeight = -1;
    int sampleWeight = -1;
};

// K nearest neighbours classification with K neighbours.
class NodeCommandModelKNN : public NodeCommandModelWith<KnnParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelKNN(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelKNN; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelKNN").
    static NodeCommandModelKNN* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();

    using NodeCommandModelWith::setParm;
    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(const arma::rowvec& xWeights, int maxK, int distanceWeight, int sampleWeight, int distance,
                 int distanceParameter, const arma::Col<unsigned int>& cvIndex, CV_Type cvType, CV_Y_Order yOrder,
                 int fold, int start, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    int getMaxK() const { return parms().k; }
    int getDistanceWeight() const { return parms().distanceWeight; }
    int getSampleWeight() const { return parms().sampleWeight; }
    int getDistanceType() const { return parms().distance; }
    int getDistanceTypeParm() const { return parms().distanceParameter; }

protected:
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

} // namespace Interfaces
} // namespace KVB
