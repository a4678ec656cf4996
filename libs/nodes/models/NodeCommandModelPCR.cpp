/*
 * Declares the principal component regression command's parameters and supplies its model node;
 * the run itself is inherited.
 */
#include "nodes/models/NodeCommandModelPCR.h"

#include "nodes/models/CommandModel_PCR.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/models/NodeModelPCR.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPCR::table()
{
    // NIPALS is the highest algorithm code accepted, and SVD is the one a new command starts with.
    static const ParmTable t = modelParmTable<ModelParms>("NodeCommandModelPCR", PCR1::PCR_NIPALS, PCR1::PCR_SVD);
    return t;
}

NodeCommandModelPCR::NodeCommandModelPCR(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PCR"), parent)
{
    declareModelParms(table());
}

NodeCommandModelPCR* NodeCommandModelPCR::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPCR(parent);
    // Applied after construction, so the record's values replace the table's starting values.
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PCR>(defaultKey()));
    return command;
}

bool NodeCommandModelPCR::setParm(PCR1::PCR_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                  int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                  const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // Both weight vectors are handed on, as a regression has responses to weight; the whole set is
    // accepted or refused together.
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, yWeights, center, scale);
}

NodeModel* NodeCommandModelPCR::createModelNode() const
{
    // The node is returned without a parent and no pointer to it is kept here, so the caller must
    // take it over.
    return new NodeModelPCR();
}

} // namespace Interfaces
} // namespace KVB
