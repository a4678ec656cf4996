/*
 * Replaces a matrix by the differences between its variables. The order is checked on its way into
 * m_parms, run copies it into the algorithm's own parameter struct, and the algorithm returns both
 * the values and the input column where they start. writeColumnRange then needs both to keep
 * labels, GUIDs and X in step with the narrower result.
 */
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

} // namespace

const ParmTable& NodeCommandPretreatDerivativeDiff::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // A static local is built on the first call and lives on, so the returned reference stays
    // valid.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatDerivativeDiff"),
                             {F::field<&P::order>("Order", 1, 10000000, 1)});
    return t;
}

NodeCommandPretreatDerivativeDiff::NodeCommandPretreatDerivativeDiff(const QString& name, NodeBase* parent)
    : NodeCommandPretreatDerivative(name.isEmpty() ? tr("Difference Derivative") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatDerivativeDiff::NodeCommandPretreatDerivativeDiff(NodeBase* parent)
    : NodeCommandPretreatDerivativeDiff(QString(), parent)
{
}

bool NodeCommandPretreatDerivativeDiff::setParm(int order)
{
    Parms p = m_parms;
    p.order = order;
    return setParms(p);
}

NodeCommandPretreatDerivativeDiff* NodeCommandPretreatDerivativeDiff::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDerivativeDiff>(defaultKey());
}

Result NodeCommandPretreatDerivativeDiff::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    int first = 0;
    CDataPretreat::DifferenceParameters p;
    p.order = m_parms.order;
    // Order 2 on 10 variables leaves 8; first tells which input column the first of them belongs
    // to.
    const Result r = CDataPretreat::Derivative_Difference(*matrix->getMat(), p, out, &first, ctx);
    if (r != ResultOk)
        return r;
    return writeColumnRange(matrix, std::move(out), first, ctx);
}


} // namespace Interfaces
} // namespace KVB
