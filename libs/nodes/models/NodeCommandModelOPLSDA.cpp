#include "nodes/models/NodeCommandModelOPLSDA.h"

#include "nodes/models/CommandModel_OPLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelOPLSDA::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t = plannedTable(
        "NodeCommandModelOPLSDA", 2, 1, QVector<ParmField>{F::field<&Parms::orthogonalPC>("OrthogonalPC", 0, most, 1)});
    return t;
}

NodeCommandModelOPLSDA::NodeCommandModelOPLSDA(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("OPLS-DA"), parent, table())
{
}

NodeCommandModelOPLSDA* NodeCommandModelOPLSDA::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelOPLSDA(parent);
    command->applyRecord(NodeDefultValue::Instance()->getDefault<CommandModel_OPLSDA>(defaultKey()));
    return command;
}

bool NodeCommandModelOPLSDA::setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                     int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                     const arma::rowvec& xWeights, CDataPretreat::CenterMethod center,
                                     CDataPretreat::ScaleMethod scale)
{
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, getYWeights(), center,
                         scale);
}

} // namespace Interfaces
} // namespace KVB
