/*
 * Fits a baseline to each spectrum and subtracts it. The six parameters are declared in table(),
 * whose ranges are completed by crossCheck, and setParm goes through setParms so that a refused
 * set changes nothing. run hands the accepted values to the airPLS routine and writes the
 * difference back into the matrix.
 */
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

// The two bounds the inclusive ranges cannot state: lambda above 0, WEP below 0.5.
QString crossCheck(const NodeCommandPretreatBaseLineRemoveAirPLS::Parms& p)
{
    // Written as a negated comparison so that NaN is refused too: NaN > 0.0 is false.
    if (!(p.lambda > 0.0))
        return NodeCommandPretreatBaseLineRemoveAirPLS::tr("Lambda must lie in (0, 1e12].");
    // The range in table() still admits 0.5, which is refused here; 0.49 passes. NaN is refused as
    // above.
    if (!(p.wep < 0.5))
        return NodeCommandPretreatBaseLineRemoveAirPLS::tr("WEP must lie in [0, 0.5).");
    return QString();
}

} // namespace

const ParmTable& NodeCommandPretreatBaseLineRemoveAirPLS::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // Built at the first call and shared by all nodes of this class. Each field gives key, lowest
    // value, highest value and default, so Lambda starts at 100.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatBaseLineRemoveAirPLS"),
                             {F::field<&P::lambda>("Lambda", 0, 1e12, 100.0),
                              F::field<&P::wep>("WEP", 0, 0.5, 0.1),
                              F::field<&P::dp>("DP", 0, 1, 0.05),
                              F::field<&P::orderDiff>("OrderDiff", 1, 9, 2),
                              F::field<&P::noise>("Noise", 0, 1, 0.001),
                              F::field<&P::maxIter>("MaxIter", 1, 10000000, 15)},
                             F::crossCheck<crossCheck>);
    return t;
}

NodeCommandPretreatBaseLineRemoveAirPLS::NodeCommandPretreatBaseLineRemoveAirPLS(const QString& name, NodeBase* parent)
    : NodeCommandPretreatBaseLineRemove(name.isEmpty() ? tr("airPLS") : name, parent)
{
    // Needs m_parms to exist already, hence the constructor body and not the base initializer.
    declareParms(table(), &m_parms);
}

NodeCommandPretreatBaseLineRemoveAirPLS::NodeCommandPretreatBaseLineRemoveAirPLS(NodeBase* parent)
    : NodeCommandPretreatBaseLineRemoveAirPLS(QString(), parent)
{
}

bool NodeCommandPretreatBaseLineRemoveAirPLS::setParm(double lambda, double wep, double dp, int orderDiff, double noise, int maxIter)
{
    // All six values are changed in a copy and judged together, so one bad value leaves the whole
    // old set in force.
    Parms p = m_parms;
    p.lambda = lambda;
    p.wep = wep;
    p.dp = dp;
    p.orderDiff = orderDiff;
    p.noise = noise;
    p.maxIter = maxIter;
    return setParms(p);
}

NodeCommandPretreatBaseLineRemoveAirPLS* NodeCommandPretreatBaseLineRemoveAirPLS::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatBaseLineRemoveAirPLS>(defaultKey());
}

Result NodeCommandPretreatBaseLineRemoveAirPLS::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    const arma::mat& X = *matrix->getMat();
    arma::mat baseline;
    // One spectrum per row (dimension 1); the result is x - z.
    const Parms& p = m_parms;
    const Result r = CDataPretreat::BaseLine_airPls(X, baseline, p.lambda, p.wep, p.dp, p.orderDiff, p.noise,
                                                    p.maxIter, 1, ctx);
    // Returning before the write leaves the spectra as they were when the fit fails.
    if (r != ResultOk)
        return r;
    // The subtraction is element by element, so the baseline must have the size of X. The result
    // goes into a new matrix because X refers to the node's own data.
    arma::mat out = X - baseline;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
