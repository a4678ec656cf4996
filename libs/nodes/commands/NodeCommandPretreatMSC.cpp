/*
 * Corrects spectra for scatter against a reference spectrum, in a fitting and an applying form.
 * run() takes the mean spectrum of the given data as the reference and stores it under "Reference"
 * once the result is written. runFitted() reads that stored row back, so new samples are corrected
 * against the spectrum of the fitted data and not against their own mean. fittedStateProblem()
 * tells whether a stored reference can serve the chosen method.
 */
#include "nodes/commands/NodeCommandPretreatMSC.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Normalization.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatMSC::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    static const ParmTable t(QStringLiteral("NodeCommandPretreatMSC"),
                             {F::field<&P::method>("Method", 0, 2, CDataPretreat::MSCFull)});
    return t;
}

NodeCommandPretreatMSC::NodeCommandPretreatMSC(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("MSC") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatMSC::NodeCommandPretreatMSC(NodeBase* parent)
    : NodeCommandPretreatMSC(QString(), parent)
{
}

bool NodeCommandPretreatMSC::setParm(CDataPretreat::MSCMethod method)
{
    Parms p = m_parms;
    p.method = method;
    return setParms(p);
}

NodeCommandPretreatMSC* NodeCommandPretreatMSC::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatMSC>(defaultKey());
}

// The base class's findings come first; the checks here concern only the values of the reference.
// An empty string means no problem was found.
QString NodeCommandPretreatMSC::fittedStateProblem(int width) const
{
    const QString why = NodeCommandPretreat::fittedStateProblem(width);
    if (!why.isEmpty())
        return why;
    // The common offset subtracts the reference's mean alone: any reference
    // serves it.
    const arma::rowvec reference = fittedRow(QStringLiteral("Reference"));
    // An empty reference must leave here, because reference(0) below needs at least one element.
    if (reference.is_empty() || m_parms.method == CDataPretreat::MSCCommonOffset)
        return QString();
    if (!arma::any(reference != 0.0))
        return tr("its fitted \"Reference\" is all zeros, which is no reference spectrum MSC fits");
    // A flat reference such as 0.5, 0.5, 0.5 has no variation to fit a slope against. The refusal
    // is limited to the full correction.
    if (m_parms.method == CDataPretreat::MSCFull && arma::all(reference == reference(0)))
        return tr("its fitted \"Reference\" is constant, which is no reference spectrum MSC fits");
    return QString();
}

Result NodeCommandPretreatMSC::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    // The reference is the mean spectrum of these data; it is kept for new samples.
    arma::mat out;
    CDataPretreat::MSCParameters p;
    p.method = m_parms.method;
    // Dimension 0 averages down the columns, giving one value per variable: rows (1, 3) and (3, 5)
    // give (2, 4).
    p.reference = arma::mean(*matrix->getMat(), 0);
    Result r = CDataPretreat::MSC(*matrix->getMat(), p, out, ctx);
    if (r == ResultOk)
        r = writeSameShape(matrix, std::move(out), ctx);
    // Stored last, so a failed computation or write leaves the reference of the previous fit in
    // place.
    if (r == ResultOk)
        setFitted(QStringLiteral("Reference"), p.reference);
    return r;
}

Result NodeCommandPretreatMSC::runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    CDataPretreat::MSCParameters p;
    p.method = m_parms.method;
    p.reference = fittedRow(QStringLiteral("Reference"));
    // Without a stored reference the run fails here, before the matrix is touched.
    if (p.reference.is_empty())
        return ctx.fail(tr("the stored reference spectrum is not valid."));
    arma::mat out;
    const Result r = CDataPretreat::MSC(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
