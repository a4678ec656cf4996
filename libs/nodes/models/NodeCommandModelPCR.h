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

    // The declaration of its parameters (the model commands' common ones).
    static const ParmTable& table();
    // Key of its default record (a CommandModelRecord) in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandModel_PCR"); }
    // A command with the parameters of the default record "CommandModel_PCR".
    static NodeCommandModelPCR* createDefaultNode(NodeBase* parent);

    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(PCR1::PCR_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PCR; }
    NodeModel* createModelNode() const override;
};

} // namespace Interfaces
} // namespace KVB
