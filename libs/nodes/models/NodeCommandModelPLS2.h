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

    // The declaration of its parameters (the model commands' common ones).
    static const ParmTable& table();
    // Key of its default record (a CommandModelRecord) in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandModel_PLS2"); }
    // A command with the parameters of the default record "CommandModel_PLS2".
    static NodeCommandModelPLS2* createDefaultNode(NodeBase* parent);

    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PLS; }
    NodeModel* createModelNode() const override;
    int maxResponses() const override { return ModelParameterLimits::kMaxCount; }
};

} // namespace Interfaces
} // namespace KVB
