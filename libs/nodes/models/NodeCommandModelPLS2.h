#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/ModelParameterLimits.h"
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

// The PLS2 regression command: one or several y fitted together.
// Algorithms: 0 SIMPLS, 1 NIPALS, 2 kernel PLS.
class NodeCommandModelPLS2 : public NodeCommandModel
{
    Q_OBJECT
public:
    explicit NodeCommandModelPLS2(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelPLS2; }

    // A command with the parameters of the default record "CommandModel_PLS2".
    static NodeCommandModelPLS2* createDefaultNode(NodeBase* parent);

    bool setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PLS; }
    int maxAlgorithm() const override { return PLS1::PLS_Kernel; }
    NodeModel* createModelNode() const override;
    int maxResponses() const override { return ModelParameterLimits::kMaxCount; }
};

} // namespace Interfaces
} // namespace KVB
