/*
 * Supplies the parts in which PLS2-DA differs from its family: name, parameter table, default
 * record, fitting routine and model node. The inherited run prepares the data, calls fit, and asks
 * newModel for a node only once the fit is accepted. Both hooks are const and leave the command's
 * parameters alone.
 */
#include "nodes/models/NodeCommandModelPLS2DA.h"

#include "nodes/models/NodeModelDiscriminant.h"

#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPLS2DA::table()
{
    // The empty list means that no fields are added to the common ones.
    static const ParmTable t = ownTable("NodeCommandModelPLS2DA", 2, 1, {});
    return t;
}

// The table goes to the base constructor, so the body has nothing left to declare; table() is
// static and can therefore be called before the object exists.
NodeCommandModelPLS2DA::NodeCommandModelPLS2DA(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("PLS2-DA"), parent, table())
{
}

NodeCommandModelPLS2DA* NodeCommandModelPLS2DA::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPLS2DA(parent);
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PLSDA>(defaultKey()));
    return command;
}

bool NodeCommandModelPLS2DA::setParm(PLS2::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                     int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                     const arma::rowvec& xWeights, CDataPretreat::CenterMethod center,
                                     CDataPretreat::ScaleMethod scale)
{
    // The signature has no Y weights, so the current ones are handed back unchanged to complete
    // the common set.
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, getYWeights(), center,
                         scale);
}

Result NodeCommandModelPLS2DA::fit(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params,
                                   PLSDA::PlsDaResult& result) const
{
    return PLSDA::fitPls2Da(X, y, params, result);
}

NodeModelPlsDaBase* NodeCommandModelPLS2DA::newModel() const
{
    return new NodeModelPLS2DA();
}

} // namespace Interfaces
} // namespace KVB
