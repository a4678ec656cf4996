/*
 * Smooths a matrix with a Savitzky-Golay filter, set by two window sizes and a polynomial order.
 * The table bounds each value alone and crossCheck bounds the order by the windows, so the three
 * are accepted or refused together. run hands them to the general Savitzky-Golay routine and
 * writes its output back only on success.
 */
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

QString crossCheck(const NodeCommandPretreatSmoothingSG::Parms& p)
{
    // The default windows 7 and 7 give 13, so the default order 2 passes. Windows 1 and 1 allow
    // order 1 only; windows 0 and 1 give 0, which refuses even the lowest order the table takes.
    const int most = NodeCommandPretreatSmoothingSG::maxPolyOrder(p.leftWnd, p.rightWnd);
    if (p.polyOrder > most)
        return NodeCommandPretreatSmoothingSG::tr("The polynomial order must lie in [1, %1] (left + right window - 1).").arg(most);
    return QString();
}

} // namespace

const ParmTable& NodeCommandPretreatSmoothingSG::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    static const ParmTable t(QStringLiteral("NodeCommandPretreatSmoothingSG"),
                             {F::field<&P::leftWnd>("LeftWnd", 0, 10000000, 7),
                              F::field<&P::rightWnd>("RightWnd", 0, 10000000, 7),
                              F::field<&P::polyOrder>("PolyOrder", 1, 20000000, 2)},
                             F::crossCheck<crossCheck>);
    return t;
}

NodeCommandPretreatSmoothingSG::NodeCommandPretreatSmoothingSG(const QString& name, NodeBase* parent)
    : NodeCommandPretreatSmoothing(name.isEmpty() ? tr("Savitzky-Golay Smoothing") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatSmoothingSG::NodeCommandPretreatSmoothingSG(NodeBase* parent)
    : NodeCommandPretreatSmoothingSG(QString(), parent)
{
}

bool NodeCommandPretreatSmoothingSG::setParm(int leftWnd, int rightWnd, int polyOrder)
{
    // All three values change in one step: set one at a time, an order could be checked against
    // windows that are about to change.
    Parms p = m_parms;
    p.leftWnd = leftWnd;
    p.rightWnd = rightWnd;
    p.polyOrder = polyOrder;
    return setParms(p);
}

NodeCommandPretreatSmoothingSG* NodeCommandPretreatSmoothingSG::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingSG>(defaultKey());
}

Result NodeCommandPretreatSmoothingSG::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::SavitzkyGolayParameters p;
    p.leftWindow = m_parms.leftWnd;
    p.rightWindow = m_parms.rightWnd;
    p.polynomialOrder = m_parms.polyOrder;
    // Order 0 asks for the fitted polynomial's value itself; a higher order would return a
    // derivative instead of smoothed data.
    p.derivativeOrder = 0;
    const Result r = CDataPretreat::SavitzkyGolay(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
