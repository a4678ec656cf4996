/*
 * Smooths a matrix by penalised least squares, with a penalty weight and a difference order as its
 * parameters. The static table declares key, range and default of each and is handed to the base
 * class together with the address of m_parms. setParm sends new values through setParms, while run
 * copies the accepted ones into the algorithm's own structure and stores the result only if the
 * algorithm succeeds.
 */
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

QString crossCheck(const NodeCommandPretreatSmoothingPLS::Parms& p)
{
    // The table's range for Lambda starts at 0 inclusive, so this check is what shuts zero out.
    // Written as a negated comparison it also refuses NaN, for which lambda <= 0.0 would be false.
    if (!(p.lambda > 0.0))
        return NodeCommandPretreatSmoothingPLS::tr("Lambda must lie in (0, 1e12].");
    return QString();
}

} // namespace

const ParmTable& NodeCommandPretreatSmoothingPLS::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    static const ParmTable t(QStringLiteral("NodeCommandPretreatSmoothingPLS"),
                             {F::field<&P::lambda>("Lambda", 0, 1e12, 100.0),
                              F::field<&P::orderDiff>("OrderDiff", 1, 10000000, 2)},
                             F::crossCheck<crossCheck>);
    return t;
}

NodeCommandPretreatSmoothingPLS::NodeCommandPretreatSmoothingPLS(const QString& name, NodeBase* parent)
    : NodeCommandPretreatSmoothing(name.isEmpty() ? tr("PLS Smoothing") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatSmoothingPLS::NodeCommandPretreatSmoothingPLS(NodeBase* parent)
    : NodeCommandPretreatSmoothingPLS(QString(), parent)
{
}

bool NodeCommandPretreatSmoothingPLS::setParm(double lambda, int orderDiff)
{
    // Works on a copy so that a refused pair leaves m_parms whole, never with one new value and
    // one old.
    Parms p = m_parms;
    p.lambda = lambda;
    p.orderDiff = orderDiff;
    return setParms(p);
}

NodeCommandPretreatSmoothingPLS* NodeCommandPretreatSmoothingPLS::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingPLS>(defaultKey());
}

Result NodeCommandPretreatSmoothingPLS::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::WhittakerParameters p;
    p.lambda = m_parms.lambda;
    p.differenceOrder = m_parms.orderDiff;
    const Result r = CDataPretreat::Smoothing_Whittaker(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
