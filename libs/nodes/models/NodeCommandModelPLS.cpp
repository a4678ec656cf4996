/*
 * Binds the one-y PLS command to the shared code of its base class by supplying the parameter
 * table, the name, the default record and an empty model node. The constructor declares the fields
 * first, and only then can a record or setParm fill them.
 */
#include "nodes/models/NodeCommandModelPLS.h"

#include "nodes/models/CommandModel_PLS.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/models/NodeModelPLS.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPLS::table()
{
    // A function-local static is built on the first call and then shared by every instance, so the
    // returned reference stays valid between calls.
    static const ParmTable t = modelParmTable<ModelParms>("NodeCommandModelPLS", PLS1::PLS_Kernel, PLS1::PLS_NIPALS);
    return t;
}

NodeCommandModelPLS::NodeCommandModelPLS(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PLS"), parent)
{
    declareModelParms(table());
}

NodeCommandModelPLS* NodeCommandModelPLS::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPLS(parent);
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PLS>(defaultKey()));
    return command;
}

bool NodeCommandModelPLS::setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                  int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                  const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, yWeights, center, scale);
}

NodeModel* NodeCommandModelPLS::createModelNode() const
{
    // The node is created empty and without a parent; the caller receives a raw pointer.
    return new NodeModelPLS();
}

} // namespace Interfaces
} // namespace KVB
