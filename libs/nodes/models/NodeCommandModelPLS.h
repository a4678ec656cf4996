#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

// The PLS regression command (one y). Algorithms: 0 SIMPLS, 1 NIPALS,
// 2 kernel PLS.
class NodeCommandModelPLS : public NodeCommandModel
{
    Q_OBJECT
public:
    explicit NodeCommandModelPLS(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelPLS; }

    // A command with the parameters of the default record "CommandModel_PLS".
    static NodeCommandModelPLS* createDefaultNode(NodeBase* parent);

    bool setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PLS; }
    int maxAlgorithm() const override { return PLS1::PLS_Kernel; }
    NodeModel* createModelNode() const override;
};

} // namespace Interfaces
} // namespace KVB
