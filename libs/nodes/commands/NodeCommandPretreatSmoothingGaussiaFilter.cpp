/*
 * Smooths the rows of a matrix with a Gaussian window and writes the result back in the same
 * shape. The parameters are declared in one table, which gives their keys, ranges and defaults,
 * plus a cross check for what a range cannot express. A run copies them into the structure of the
 * computation and stores nothing fitted.
 */
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

QString crossCheck(const NodeCommandPretreatSmoothingGaussiaFilter::Parms& p)
{
    // The range in the table includes 0, which is no usable width for a Gaussian, so it is
    // excluded here. The negated comparison also rejects NaN, which std <= 0.0 would let through.
    if (!(p.std > 0.0))
        return NodeCommandPretreatSmoothingGaussiaFilter::tr("The standard deviation must lie in (0, 10000000].");
    return QString();
}

} // namespace

const ParmTable& NodeCommandPretreatSmoothingGaussiaFilter::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // By default the window covers 3 points before and 3 after, 7 with the point itself, at a
    // standard deviation of 1.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatSmoothingGaussiaFilter"),
                             {F::field<&P::leftWnd>("LeftWnd", 0, 10000000, 3),
                              F::field<&P::rightWnd>("RightWnd", 0, 10000000, 3),
                              F::field<&P::std>("Std", 0, 10000000, 1.0)},
                             F::crossCheck<crossCheck>);
    return t;
}

NodeCommandPretreatSmoothingGaussiaFilter::NodeCommandPretreatSmoothingGaussiaFilter(const QString& name, NodeBase* parent)
    : NodeCommandPretreatSmoothing(name.isEmpty() ? tr("Gaussian Filter") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatSmoothingGaussiaFilter::NodeCommandPretreatSmoothingGaussiaFilter(NodeBase* parent)
    : NodeCommandPretreatSmoothingGaussiaFilter(QString(), parent)
{
}

bool NodeCommandPretreatSmoothingGaussiaFilter::setParm(int leftWnd, int rightWnd, double std)
{
    // All three values are set on a copy and offered together, so a refused one leaves none of the
    // others changed.
    Parms p = m_parms;
    p.leftWnd = leftWnd;
    p.rightWnd = rightWnd;
    p.std = std;
    return setParms(p);
}

NodeCommandPretreatSmoothingGaussiaFilter* NodeCommandPretreatSmoothingGaussiaFilter::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingGaussiaFilter>(defaultKey());
}

Result NodeCommandPretreatSmoothingGaussiaFilter::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::GaussianFilterParameters p;
    p.leftWindow = m_parms.leftWnd;
    p.rightWindow = m_parms.rightWnd;
    p.standardDeviation = m_parms.std;
    const Result r = CDataPretreat::Smoothing_Gaussian(*matrix->getMat(), p, out, ctx);
    // On failure the matrix has not been written to, and the code of the computation is handed on
    // as it is.
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
