#include "nodes/models/NodeCommandModelPLSDA.h"

#include <QCoreApplication>

#include <memory>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelDiscriminant.h"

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

int NodeCommandModelPLSDA::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    arma::vec y;
    QString title, error;
    LatentModelParameters params;
    if (!prepare(x, yNames, true, y, title, error) || !latentParameters(x->getMat()->n_rows, y, control, params, error))
        return fail(ResultError, error);
    PLSDA::PlsDaResult result;
    const Result status = PLSDA::fitPlsDa(*x->getMat(), y, params, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    if (!result.pls.representable)
        return refuseOutOfRange();
    std::unique_ptr<NodeModelPLSDA> model(new NodeModelPLSDA());
    model->SetName(GetName().isEmpty() ? model->GetName() : GetName());
    model->setPlsDaModel(result, *x, title, qobject_cast<const NodeBatchTreatment*>(GetParent()));
    return keepModel(model.release());
}

} // namespace Interfaces
} // namespace KVB
