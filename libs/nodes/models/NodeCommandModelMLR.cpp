/*
 * Fits a multiple linear regression of the selected y columns and keeps the outcome as a new model
 * node. Parameters live in m_parms, which the constructor registers together with the table, and
 * setParm replaces them through a checked copy. A run checks the matrix first, then selects Y,
 * builds the settings and segments, and fits; each step uses what the one before it has
 * established.
 */
#include "nodes/models/NodeCommandModelMLR.h"

#include <QCoreApplication>

#include "algorithms/models/Mlr.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelMLR.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelMLR::table()
{
    using F = ParmsOf<Parms>;
    // Static because the second table receives its address, which must stay valid as long as that
    // table exists.
    static const ParmTable own(QStringLiteral("NodeCommandModelMLR"), ParmTable::TypedElement, QStringLiteral("MLR"),
                               {F::field<&Parms::withIntercept>("withIntercept", 0, 1, 1)});
    static const ParmTable t = modelParmTable<Parms>("NodeCommandModelMLR", 0, 0, &own);
    return t;
}

NodeCommandModelMLR::NodeCommandModelMLR(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("MLR"), parent)
{
    // Done in the body because m_parms is constructed only after the base class constructor has
    // finished.
    declareModelParms(table(), &m_parms);
}

NodeCommandModelMLR* NodeCommandModelMLR::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelMLR(parent);
}

bool NodeCommandModelMLR::setParm(bool withIntercept, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                                  const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                  const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                                  CDataPretreat::ScaleMethod scale)
{
    Parms p = m_parms;
    p.withIntercept = withIntercept;
    p.setCrossValidation(cvType, yOrder, fold, start, cvIndex);
    p.xWeights = xWeights;
    p.yWeights = yWeights;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

bool NodeCommandModelMLR::fitsEveryCrossValidationRun(int samples, int variables, int largestSegment)
{
    // Widened to 64 bits so that the subtraction cannot overflow. With 20 samples and a largest
    // segment of 2, the limit is 17: 16 variables pass (17 coefficients with the intercept, 18
    // samples left), 17 do not.
    return qint64(variables) < qint64(samples) - qint64(largestSegment) - 1;
}

NodeModel* NodeCommandModelMLR::createModelNode() const
{
    return new NodeModelMLR();
}

int NodeCommandModelMLR::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    if (const QString why = inputProblem(x); !why.isEmpty())
        return fail(ResultError, why);
    arma::mat Y;
    QStringList yTitles;
    QString error;
    if (!selectY(*x, yNames, Y, yTitles, error))
        return fail(ResultError, error);
    MlrParameters params;
    params.withIntercept = m_parms.withIntercept;
    // The centring code is not handed on; withIntercept takes its place.
    params.scale = CDataPretreat::ScaleMethod(getScaleMethod());
    params.xWeights = getXWeights();
    params.control = &control;
    // Only the first y column takes part in the division, so all responses share the same
    // segments.
    if (!segments(x->getMat()->n_rows, Y.col(0), params.cvIndex, error))
        return fail(ResultError, error);

    MlrResult result;
    const Result status = MLR::fitMlr(*x->getMat(), Y, params, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    auto* model = new NodeModelMLR();
    // Until m_pending takes the pointer, this method alone owns the model, so an exception while
    // it is filled must delete it before passing on.
    try {
        model->SetName(GetName());
        model->setMlrModel(result, m_parms.withIntercept, *x, yTitles, ownBatch());
    } catch (...) {
        delete model;
        throw;
    }
    m_pending = model;
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
