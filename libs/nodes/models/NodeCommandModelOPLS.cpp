#include "nodes/models/NodeCommandModelOPLS.h"

#include "nodes/models/CommandModel_OPLS.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelOPLS::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t = plannedTable(
        "NodeCommandModelOPLS", 2, 1, QVector<ParmField>{F::field<&Parms::orthogonalPC>("OrthogonalPC", 0, most, 1)});
    return t;
}

NodeCommandModelOPLS::NodeCommandModelOPLS(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("OPLS"), parent, table())
{
}

NodeCommandModelOPLS* NodeCommandModelOPLS::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelOPLS(parent);
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_OPLS>(defaultKey()));
    return command;
}

bool NodeCommandModelOPLS::setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                   int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                   const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                   CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, yWeights, center, scale);
}

} // namespace Interfaces
} // namespace KVB
