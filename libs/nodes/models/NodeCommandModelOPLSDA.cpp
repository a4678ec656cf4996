/*
 * Runs an orthogonal PLS discriminant analysis, with y holding the classes. The path is that of a
 * regression command: checked parameters, a prepared y, fit settings, the fit, then a new model
 * node. Default commands are filled from their own stored record, separate from the one of the
 * regression.
 */
#include "nodes/models/NodeCommandModelOPLSDA.h"

#include <memory>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelOPLS.h"

#include "nodes/models/CommandModel_OPLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelOPLSDA::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    // As the lower limit is 0, a command may ask for no orthogonal components at all; -1 is
    // refused.
    static const ParmTable t = ownTable(
        "NodeCommandModelOPLSDA", 2, 1, QVector<ParmField>{F::field<&Parms::orthogonalPC>("OrthogonalPC", 0, most, 1)});
    return t;
}

NodeCommandModelOPLSDA::NodeCommandModelOPLSDA(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("OPLS-DA"), parent, table())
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
    // There is no argument for the Y weights, so the present ones are passed back in; an empty
    // vector here would replace them. The number of orthogonal components is not passed either.
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, getYWeights(), center,
                         scale);
}

int NodeCommandModelOPLSDA::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    arma::vec y;
    QString title, error;
    LatentModelParameters params;
    // If prepare fails, the second call is skipped, so neither an unfilled y nor an unchecked
    // matrix is used.
    if (!prepare(x, yNames, true, y, title, error) || !latentParameters(x->getMat()->n_rows, y, control, params, error))
        return fail(ResultError, error);
    OPLS::OplsDaResult result;
    const Result status = OPLS::fitOplsDa(*x->getMat(), y, params, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // The flag sits in the nested OPLS part of the result and is read only after the status has
    // shown a completed fit.
    if (!result.opls.representable)
        return refuseOutOfRange();
    return keepNewModel(std::make_unique<NodeModelOPLSDA>(),
                        [&](NodeModelOPLSDA& m) { m.setOplsDaModel(result, *x, title, ownBatch()); });
}

} // namespace Interfaces
} // namespace KVB
