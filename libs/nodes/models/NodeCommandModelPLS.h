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

    // The declaration of its parameters (the model commands' common ones).
    static const ParmTable& table();
    // Key of its default record (a CommandModelRecord) in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandModel_PLS"); }
    // A command with the parameters of the default record "CommandModel_PLS".
    static NodeCommandModelPLS* createDefaultNode(NodeBase* parent);

    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PLS; }
    NodeModel* createModelNode() const override;
};

} // namespace Interfaces
} // namespace KVB
