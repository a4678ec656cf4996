/*
 * Supplies what PLS-DA adds to the shared discriminant run: its name, parameter table, default
 * record, fitting routine and model node. A command is built with the table's fields, optionally
 * filled from the default record or setParm, and then fitted through fit. The result status is
 * passed on untouched, so failures are handled by the caller of fit.
 */
#include "nodes/models/NodeCommandModelPLSDA.h"

#include "nodes/models/NodeModelDiscriminant.h"

#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPLSDA::table()
{
    static const ParmTable t = ownTable("NodeCommandModelPLSDA", 2, 1, {});
    return t;
}

NodeCommandModelPLSDA::NodeCommandModelPLSDA(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("PLS-DA"), parent, table())
{
}

NodeCommandModelPLSDA* NodeCommandModelPLSDA::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPLSDA(parent);
    // The record type is shared with PLS2-DA; the key selects which stored defaults are read. It
    // is applied after construction because the fields must already be declared.
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PLSDA>(defaultKey()));
    return command;
}

bool NodeCommandModelPLSDA::setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                    int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                    const arma::rowvec& xWeights, CDataPretreat::CenterMethod center,
                                    CDataPretreat::ScaleMethod scale)
{
    // Y weights are not a choice of this command, so the present ones are passed through and stay
    // as they were.
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, getYWeights(), center,
                         scale);
}

Result NodeCommandModelPLSDA::fit(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params,
                                   PLSDA::PlsDaResult& result) const
{
    return PLSDA::fitPlsDa(X, y, params, result);
}

NodeModelPlsDaBase* NodeCommandModelPLSDA::newModel() const
{
    return new NodeModelPLSDA();
}

} // namespace Interfaces
} // namespace KVB
