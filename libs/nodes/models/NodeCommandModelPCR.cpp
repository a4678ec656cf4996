#include "nodes/models/NodeCommandModelPCR.h"

#include "nodes/models/CommandModel_PCR.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/models/NodeModelPCR.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelPCR::NodeCommandModelPCR(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PCR"), parent)
{
    storeParameters(PCR1::PCR_SVD, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {},
                    CDataPretreat::CenterMean, CDataPretreat::ScaleNone);
}

NodeCommandModelPCR* NodeCommandModelPCR::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPCR(parent);
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PCR>(QStringLiteral("CommandModel_PCR")));
    return command;
}

bool NodeCommandModelPCR::setParm(PCR1::PCR_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                  int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                  const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return storeParameters(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, yWeights, center, scale);
}

NodeModel* NodeCommandModelPCR::createModelNode() const
{
    return new NodeModelPCR();
}

} // namespace Interfaces
} // namespace KVB
