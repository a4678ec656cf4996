#include "nodes/models/NodeCommandModelPLS.h"

#include "nodes/models/CommandModel_PLS.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/models/NodeModelPLS.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelPLS::NodeCommandModelPLS(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PLS"), parent)
{
    storeParameters(PLS1::PLS_NIPALS, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {},
                    CDataPretreat::CenterMean, CDataPretreat::ScaleNone);
}

NodeCommandModelPLS* NodeCommandModelPLS::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPLS(parent);
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PLS>(QStringLiteral("CommandModel_PLS")));
    return command;
}

bool NodeCommandModelPLS::setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                  int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                  const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return storeParameters(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, yWeights, center, scale);
}

NodeModel* NodeCommandModelPLS::createModelNode() const
{
    return new NodeModelPLS();
}

} // namespace Interfaces
} // namespace KVB
