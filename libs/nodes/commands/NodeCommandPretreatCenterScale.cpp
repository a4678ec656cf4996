/*
 * Centres and scales a matrix, either by fitting it or by reusing an earlier fit. run computes the
 * result together with one centre and spread row, writes the result back and keeps the two rows
 * under the keys "Center" and "Spread". runFitted reads those rows again and applies them to
 * another matrix without a new fit, so it needs a successful run or restored state first.
 */
#include "nodes/commands/NodeCommandPretreatCenterScale.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatCenterScale::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // The bounds follow the method codes, so a new centre or scale method needs a higher upper
    // bound here before it can be selected.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatCenterScale"),
                             {F::field<&P::center>("Center", -1, 2, CDataPretreat::CenterMean),
                              F::field<&P::scale>("Scale", -1, 4, CDataPretreat::ScaleNone)});
    return t;
}

NodeCommandPretreatCenterScale::NodeCommandPretreatCenterScale(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Center and Scale") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatCenterScale::NodeCommandPretreatCenterScale(NodeBase* parent)
    : NodeCommandPretreatCenterScale(QString(), parent)
{
}

bool NodeCommandPretreatCenterScale::setParm(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    Parms p = m_parms;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

NodeCommandPretreatCenterScale* NodeCommandPretreatCenterScale::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatCenterScale>(defaultKey());
}

QString NodeCommandPretreatCenterScale::fittedStateProblem(int width) const
{
    const QString why = NodeCommandPretreat::fittedStateProblem(width);
    // The base check goes first, and its message wins; an empty string means the state is usable.
    if (!why.isEmpty())
        return why;
    const arma::mat spread = fitted(QStringLiteral("Spread"));
    // One bad entry is enough: a spread of 2, 0, 1 is refused because 0 is not above zero.
    if (arma::any(arma::vectorise(spread) <= 0.0))
        return tr("its fitted spread holds a value that is not positive");
    return QString();
}

Result NodeCommandPretreatCenterScale::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::CenterScaleFit fit;
    Result r = CDataPretreat::CenterScale(*matrix->getMat(), m_parms, out, ctx, &fit);
    if (r == ResultOk)
        r = writeSameShape(matrix, std::move(out), ctx);
    // The fit is stored only after the matrix was written, so a failed run does not replace the
    // centre and spread kept before.
    if (r == ResultOk) {
        setFitted(QStringLiteral("Center"), fit.center);
        setFitted(QStringLiteral("Spread"), fit.spread);
    }
    return r;
}

Result NodeCommandPretreatCenterScale::runFitted(NodeMatrix* matrix, const QStringList& yNames,
                                                 const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    CDataPretreat::CenterScaleFit fit;
    // The keys must match those used in run and listed by fittedKeys().
    fit.center = fittedRow(QStringLiteral("Center"));
    fit.spread = fittedRow(QStringLiteral("Spread"));
    arma::mat out;
    const Result r = CDataPretreat::CenterScaleApply(*matrix->getMat(), fit, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
