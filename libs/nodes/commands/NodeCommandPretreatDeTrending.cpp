/*
 * Subtracts a fitted polynomial from the rows of a matrix and writes the result back in the same
 * shape. The order travels from setParm through takeParms into m_parms, which run hands straight
 * to the algorithm. Nothing is kept from one run for the next.
 */
#include "nodes/commands/NodeCommandPretreatDeTrending.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatDeTrending::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // Order 0 fits a constant, which is the row's mean; the default 1 fits a straight line.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatDeTrending"),
                             {F::field<&P::polynomialOrder>("PolyOrder", 0, 10000000, 1)});
    return t;
}

NodeCommandPretreatDeTrending::NodeCommandPretreatDeTrending(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("DeTrending") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatDeTrending::NodeCommandPretreatDeTrending(NodeBase* parent)
    : NodeCommandPretreatDeTrending(QString(), parent)
{
}

bool NodeCommandPretreatDeTrending::setParm(int polyOrder)
{
    Parms p = m_parms;
    p.polynomialOrder = polyOrder;
    return setParms(p);
}

NodeCommandPretreatDeTrending* NodeCommandPretreatDeTrending::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDeTrending>(defaultKey());
}

Result NodeCommandPretreatDeTrending::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    const Result r = CDataPretreat::DeTrending(*matrix->getMat(), m_parms, out, ctx);
    // Leaving here on failure means writeSameShape is not called with an incomplete result.
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
