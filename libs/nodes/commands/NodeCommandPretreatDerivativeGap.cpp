/*
 * Computes a gap derivative and stores it over the input matrix. Gap and order are held in
 * m_parms, limited by the table, and copied by run into the algorithm's parameters. The result
 * loses the columns where the stencil does not fit, so its start column is passed on to
 * writeColumnRange.
 */
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

} // namespace

const ParmTable& NodeCommandPretreatDerivativeGap::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // A new parameter has to be added here, in Parms, in setParm and in the copy made by run.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatDerivativeGap"),
                             {F::field<&P::gap>("Gap", 1, 10000000, 5),
                              F::field<&P::order>("Order", 1, 4, 1)});
    return t;
}

NodeCommandPretreatDerivativeGap::NodeCommandPretreatDerivativeGap(const QString& name, NodeBase* parent)
    : NodeCommandPretreatDerivative(name.isEmpty() ? tr("Gap Derivative") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatDerivativeGap::NodeCommandPretreatDerivativeGap(NodeBase* parent)
    : NodeCommandPretreatDerivativeGap(QString(), parent)
{
}

bool NodeCommandPretreatDerivativeGap::setParm(int gap, int order)
{
    Parms p = m_parms;
    p.gap = gap;
    p.order = order;
    // Both values are taken or neither: gap 7 with order 5 is refused because order ends at 4, and
    // the old gap stays too.
    return setParms(p);
}

NodeCommandPretreatDerivativeGap* NodeCommandPretreatDerivativeGap::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDerivativeGap>(defaultKey());
}

Result NodeCommandPretreatDerivativeGap::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    int first = 0;
    CDataPretreat::GapParameters p;
    p.gap = m_parms.gap;
    // The algorithm's struct names this field differently, so the two structs are matched by hand.
    p.derivativeOrder = m_parms.order;
    const Result r = CDataPretreat::Derivative_Gap(*matrix->getMat(), p, out, &first, ctx);
    if (r != ResultOk)
        return r;
    return writeColumnRange(matrix, std::move(out), first, ctx);
}


} // namespace Interfaces
} // namespace KVB
