/*
 * Maps the samples of a matrix onto a common reference distribution. A run computes the reference
 * from the data it treats, writes the result back and keeps the reference as fitted state; the
 * fitted run applies that stored reference to other data instead of deriving a new one. Neither
 * uses the Y names.
 */
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatQuantileNorm::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // The method is limited to 1 and 2 and defaults to the mean.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatQuantileNorm"),
                             {F::field<&P::method>("Method", 1, 2, CDataPretreat::QuantileNormMean)});
    return t;
}

NodeCommandPretreatQuantileNorm::NodeCommandPretreatQuantileNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Quantile Normalization") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatQuantileNorm::NodeCommandPretreatQuantileNorm(NodeBase* parent)
    : NodeCommandPretreatQuantileNorm(QString(), parent)
{
}

bool NodeCommandPretreatQuantileNorm::setParm(CDataPretreat::QuantileNormMethod method)
{
    // Works on a copy, so m_parms stays as it was if setParms refuses the value.
    Parms p = m_parms;
    p.method = method;
    return setParms(p);
}

NodeCommandPretreatQuantileNorm* NodeCommandPretreatQuantileNorm::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatQuantileNorm>(defaultKey());
}

Result NodeCommandPretreatQuantileNorm::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    arma::vec reference;
    Result r = CDataPretreat::QuantileNorm(*matrix->getMat(), m_parms, out, ctx, &reference);
    if (r == ResultOk)
        r = writeSameShape(matrix, std::move(out), ctx);
    // The reference is a column vector but is stored as a single row, and only after the result
    // was written; a failed run leaves the earlier reference in place.
    if (r == ResultOk)
        setFitted(QStringLiteral("Reference"), reference.t());
    return r;
}

Result NodeCommandPretreatQuantileNorm::runFitted(NodeMatrix* matrix, const QStringList& yNames,
                                                  const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    // Transposes the stored row back into the column vector that the computation takes, undoing
    // the transposition made in run.
    const arma::vec reference = fittedRow(QStringLiteral("Reference")).t();
    arma::mat out;
    const Result r = CDataPretreat::QuantileNormApply(*matrix->getMat(), reference, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
