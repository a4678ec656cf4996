/*
 * Gives the PLS2 command its parameter table, name, default record and model node, while storing
 * and checking of values stay in the base class. Construction declares the fields from the table,
 * which must come before a record is applied or setParm is called.
 */
#include "nodes/models/NodeCommandModelPLS2.h"

#include "nodes/models/CommandModel_PLS.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/models/NodeModelPLS2.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPLS2::table()
{
    // The algorithm codes come from PLS1, as setParm takes that enum too; the owner name is this
    // class's own.
    static const ParmTable t = modelParmTable<ModelParms>("NodeCommandModelPLS2", PLS1::PLS_Kernel, PLS1::PLS_NIPALS);
    return t;
}

NodeCommandModelPLS2::NodeCommandModelPLS2(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PLS2"), parent)
{
    declareModelParms(table());
}

NodeCommandModelPLS2* NodeCommandModelPLS2::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPLS2(parent);
    // The record type is CommandModel_PLS, the same as for the one-y command, but the key differs,
    // so each command looks up its own defaults.
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PLS>(defaultKey()));
    return command;
}

bool NodeCommandModelPLS2::setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                  int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                  const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, yWeights, center, scale);
}

NodeModel* NodeCommandModelPLS2::createModelNode() const
{
    return new NodeModelPLS2();
}

} // namespace Interfaces
} // namespace KVB
