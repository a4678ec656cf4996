/*
 * Computes a gap-segment derivative, which has a segment length besides the gap and order. The
 * three settings enter m_parms together through setParm, and run copies them into the algorithm's
 * parameter struct. On success the values and their first input column go to writeColumnRange,
 * which narrows the matrix to the columns that remain.
 */
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

} // namespace

const ParmTable& NodeCommandPretreatDerivativeGapSeg::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // Segment and gap start at 1, so zero is outside the range; order is limited to 1 to 4.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatDerivativeGapSeg"),
                             {F::field<&P::segment>("Segment", 1, 10000000, 5),
                              F::field<&P::gap>("Gap", 1, 10000000, 5),
                              F::field<&P::order>("Order", 1, 4, 1)});
    return t;
}

NodeCommandPretreatDerivativeGapSeg::NodeCommandPretreatDerivativeGapSeg(const QString& name, NodeBase* parent)
    : NodeCommandPretreatDerivative(name.isEmpty() ? tr("Gap-Segment Derivative") : name, parent)
{
    // Registration waits for the constructor body, since m_parms does not exist yet while the base
    // is being constructed.
    declareParms(table(), &m_parms);
}

NodeCommandPretreatDerivativeGapSeg::NodeCommandPretreatDerivativeGapSeg(NodeBase* parent)
    : NodeCommandPretreatDerivativeGapSeg(QString(), parent)
{
}

bool NodeCommandPretreatDerivativeGapSeg::setParm(int segment, int gap, int order)
{
    // Starting from the current values and submitting one copy avoids a mix of old and new
    // settings when one is refused.
    Parms p = m_parms;
    p.segment = segment;
    p.gap = gap;
    p.order = order;
    return setParms(p);
}

NodeCommandPretreatDerivativeGapSeg* NodeCommandPretreatDerivativeGapSeg::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDerivativeGapSeg>(defaultKey());
}

Result NodeCommandPretreatDerivativeGapSeg::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    int first = 0;
    CDataPretreat::GapSegmentParameters p;
    p.segment = m_parms.segment;
    p.gap = m_parms.gap;
    p.derivativeOrder = m_parms.order;
    const Result r = CDataPretreat::Derivative_GapSegment(*matrix->getMat(), p, out, &first, ctx);
    // On failure the matrix is not rewritten, and the algorithm's result code goes to the caller
    // unchanged.
    if (r != ResultOk)
        return r;
    return writeColumnRange(matrix, std::move(out), first, ctx);
}


} // namespace Interfaces
} // namespace KVB
