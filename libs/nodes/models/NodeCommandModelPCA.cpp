/*
 * Declares the PCA command's parameters and supplies the model node for its result; the run itself
 * is inherited.
 */
#include "nodes/models/NodeCommandModelPCA.h"

#include "nodes/models/CommandModel_PCA.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/models/NodeModelPCA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPCA::table()
{
    // NIPALS is the highest algorithm code accepted and SVD the starting one, so the codes 0 and 1
    // pass and 2 is refused.
    static const ParmTable t = modelParmTable<ModelParms>("NodeCommandModelPCA", PCA::PCA_NIPALS, PCA::PCA_SVD);
    return t;
}

NodeCommandModelPCA::NodeCommandModelPCA(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PCA"), parent)
{
    declareModelParms(table());
}

NodeCommandModelPCA* NodeCommandModelPCA::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPCA(parent);
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PCA>(defaultKey()));
    return command;
}

bool NodeCommandModelPCA::setParm(const arma::rowvec& xWeights, const arma::Col<unsigned int>& cvIndex, int maxPC,
                                  CV_Type cvType, int fold, int start, PCA::PCA_Algorithm algorithm,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // PCA has no y: the Y weights are passed empty, and the y order, which is no argument here,
    // keeps its present value.
    return setModelParms(algorithm, cvType, getCVYOrder(), fold, maxPC, start, cvIndex, xWeights, {}, center, scale);
}

NodeModel* NodeCommandModelPCA::createModelNode() const
{
    return new NodeModelPCA();
}

} // namespace Interfaces
} // namespace KVB
