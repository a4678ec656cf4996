#include "nodes/models/NodeCommandModelPLS2DA.h"

#include <QCoreApplication>

#include <memory>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelDiscriminant.h"

#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPLS2DA::table()
{
    static const ParmTable t = plannedTable("NodeCommandModelPLS2DA", 2, 1, {});
    return t;
}

NodeCommandModelPLS2DA::NodeCommandModelPLS2DA(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("PLS2-DA"), parent, table())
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
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, getYWeights(), center,
                         scale);
}

int NodeCommandModelPLS2DA::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    arma::vec y;
    QString title, error;
    LatentModelParameters params;
    if (!prepare(x, yNames, true, y, title, error) || !latentParameters(x->getMat()->n_rows, y, control, params, error))
        return fail(ResultError, error);
    PLSDA::PlsDaResult result;
    const Result status = PLSDA::fitPls2Da(*x->getMat(), y, params, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    if (!result.pls.representable)
        return refuseOutOfRange();
    std::unique_ptr<NodeModelPLS2DA> model(new NodeModelPLS2DA());
    model->SetName(GetName().isEmpty() ? model->GetName() : GetName());
    model->setPlsDaModel(result, *x, title, qobject_cast<const NodeBatchTreatment*>(GetParent()));
    return keepModel(model.release());
}

} // namespace Interfaces
} // namespace KVB
