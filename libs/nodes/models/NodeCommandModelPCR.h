#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

// The principal component regression command (one y). Algorithms: 0 SVD,
// 1 NIPALS.
class NodeCommandModelPCR : public NodeCommandModel
{
    Q_OBJECT
public:
    explicit NodeCommandModelPCR(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelPCR; }

    // A command with the parameters of the default record "CommandModel_PCR".
    static NodeCommandModelPCR* createDefaultNode(NodeBase* parent);

    bool setParm(PCR1::PCR_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PCR; }
    int maxAlgorithm() const override { return PCR1::PCR_NIPALS; }
    NodeModel* createModelNode() const override;
};

} // namespace Interfaces
} // namespace KVB
