/*
 * Runs an orthogonal PLS regression of one y column. New default commands take their parameters
 * from a stored record, while the table sets the limits that values must meet. A run prepares y,
 * turns the parameters into fit settings, fits, and passes the result to a new model node only
 * when the fit succeeded and its numbers can be represented.
 */
#include "nodes/models/NodeCommandModelOPLS.h"

#include <memory>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelOPLS.h"

#include "nodes/models/CommandModel_OPLS.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelOPLS::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    // The algorithm code may go up to 2 and starts at 1 (NIPALS). Zero orthogonal components are
    // accepted; the starting value is 1.
    static const ParmTable t = ownTable(
        "NodeCommandModelOPLS", 2, 1, QVector<ParmField>{F::field<&Parms::orthogonalPC>("OrthogonalPC", 0, most, 1)});
    return t;
}

NodeCommandModelOPLS::NodeCommandModelOPLS(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("OPLS"), parent, table())
{
}

NodeCommandModelOPLS* NodeCommandModelOPLS::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelOPLS(parent);
    // The constructor has already set the table's starting values; the record is applied over
    // them.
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

int NodeCommandModelOPLS::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    arma::vec y;
    QString title, error;
    LatentModelParameters params;
    // The order matters: the settings need the y that prepare fills, and the matrix is read only
    // once prepare has succeeded. Whichever step fails leaves its text in error.
    if (!prepare(x, yNames, true, y, title, error) || !latentParameters(x->getMat()->n_rows, y, control, params, error))
        return fail(ResultError, error);
    OPLS::OplsResult result;
    const Result status = OPLS::fitOpls(*x->getMat(), arma::mat(y), params, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // A successful status is not enough: a result outside the representable range is refused and
    // no model is kept.
    if (!result.representable)
        return refuseOutOfRange();
    return keepNewModel(std::make_unique<NodeModelOPLS>(),
                        [&](NodeModelOPLS& m) { m.setOplsModel(result, *x, title, ownBatch()); });
}

} // namespace Interfaces
} // namespace KVB
