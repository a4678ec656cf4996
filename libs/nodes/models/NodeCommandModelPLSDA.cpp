#include "nodes/models/NodeCommandModelPLSDA.h"

#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPLSDA::table()
{
    static const ParmTable t = plannedTable("NodeCommandModelPLSDA", 2, 1, {});
    return t;
}

NodeCommandModelPLSDA::NodeCommandModelPLSDA(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("PLS-DA"), parent, table())
{
}

NodeCommandModelPLSDA* NodeCommandModelPLSDA::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPLSDA(parent);
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_PLSDA>(defaultKey()));
    return command;
}

bool NodeCommandModelPLSDA::setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                    int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                    const arma::rowvec& xWeights, CDataPretreat::CenterMethod center,
                                    CDataPretreat::ScaleMethod scale)
{
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, getYWeights(), center,
                         scale);
}

} // namespace Interfaces
} // namespace KVB
