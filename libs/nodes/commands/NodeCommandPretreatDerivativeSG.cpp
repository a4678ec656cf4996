/*
 * Runs the Savitzky-Golay derivative on a matrix and declares the four parameters that steer it.
 * The table gives each parameter its own range, and the cross-check then ties them together, since
 * the windows limit the polynomial order and that order limits the derivative order. The
 * constructor binds the table to m_parms, so run() reads its settings from there. The matrix is
 * written only after the computation has succeeded.
 */
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

// Returns an empty string when the set is consistent, else the message for the first limit broken.
// With windows 7 and 7 the message's formula allows orders up to 13; with polynomial order 2, a
// derivative order of 3 is refused.
QString crossCheck(const NodeCommandPretreatDerivativeSG::Parms& p)
{
    const int mostPoly = NodeCommandPretreatDerivativeSG::maxPolyOrder(p.leftWnd, p.rightWnd);
    if (p.polyOrder > mostPoly)
        return NodeCommandPretreatDerivativeSG::tr("The polynomial order must lie in [1, %1] (left + right window - 1).").arg(mostPoly);
    const int mostDeriv = NodeCommandPretreatDerivativeSG::maxDerivOrder(p.polyOrder);
    if (p.derivOrder > mostDeriv)
        return NodeCommandPretreatDerivativeSG::tr("The derivative order must lie in [1, %1] (the polynomial order).").arg(mostDeriv);
    return QString();
}

} // namespace

const ParmTable& NodeCommandPretreatDerivativeSG::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // The order limits of 20000000 equal the sum of the two largest windows, so they are only a
    // coarse bound; crossCheck narrows them for the windows actually set.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatDerivativeSG"),
                             {F::field<&P::leftWnd>("LeftWnd", 1, 10000000, 7),
                              F::field<&P::rightWnd>("RightWnd", 1, 10000000, 7),
                              F::field<&P::polyOrder>("PolyOrder", 1, 20000000, 2),
                              F::field<&P::derivOrder>("DerivOrder", 1, 20000000, 1)},
                             F::crossCheck<crossCheck>);
    return t;
}

NodeCommandPretreatDerivativeSG::NodeCommandPretreatDerivativeSG(const QString& name, NodeBase* parent)
    : NodeCommandPretreatDerivative(name.isEmpty() ? tr("Savitzky-Golay Derivative") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatDerivativeSG::NodeCommandPretreatDerivativeSG(NodeBase* parent)
    : NodeCommandPretreatDerivativeSG(QString(), parent)
{
}

bool NodeCommandPretreatDerivativeSG::setParm(int leftWnd, int rightWnd, int polyOrder, int derivOrder)
{
    // All four values are judged as one set. Going from orders 2 and 1 to 4 and 3 field by field
    // could fail halfway, as derivative order 3 exceeds polynomial order 2.
    Parms p = m_parms;
    p.leftWnd = leftWnd;
    p.rightWnd = rightWnd;
    p.polyOrder = polyOrder;
    p.derivOrder = derivOrder;
    return setParms(p);
}

NodeCommandPretreatDerivativeSG* NodeCommandPretreatDerivativeSG::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDerivativeSG>(defaultKey());
}

Result NodeCommandPretreatDerivativeSG::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::SavitzkyGolayParameters p;
    p.leftWindow = m_parms.leftWnd;
    p.rightWindow = m_parms.rightWnd;
    p.polynomialOrder = m_parms.polyOrder;
    p.derivativeOrder = m_parms.derivOrder;
    const Result r = CDataPretreat::SavitzkyGolay(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
