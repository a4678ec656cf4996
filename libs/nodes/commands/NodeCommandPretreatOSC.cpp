/*
 * Runs orthogonal signal correction on a matrix and keeps what is needed to repeat it on other
 * data. A run picks the named Y columns, corrects the matrix, writes the result back and then
 * stores the mean, weights and loadings under three keys. The fitted run rebuilds the correction
 * from those keys without any Y, so a successful run must come first; fittedStateProblem tells
 * whether the stored pieces are present and fit together.
 */
#include "nodes/commands/NodeCommandPretreatOSC.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/PretreatCommon.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatOSC::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    static const ParmTable t(QStringLiteral("NodeCommandPretreatOSC"),
                             {F::field<&P::components>("Comp", 1, 10000000, 1),
                              F::field<&P::method>("Method", 0, 1, CDataPretreat::OSCWold)});
    return t;
}

NodeCommandPretreatOSC::NodeCommandPretreatOSC(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("OSC") : name, parent)
{
    // Called in the constructor body because m_parms is constructed only after the base class, so
    // the base constructor could not yet use it.
    declareParms(table(), &m_parms);
}

NodeCommandPretreatOSC::NodeCommandPretreatOSC(NodeBase* parent)
    : NodeCommandPretreatOSC(QString(), parent)
{
}

bool NodeCommandPretreatOSC::setParm(int comp, CDataPretreat::OSCMethod method)
{
    Parms p = m_parms;
    p.components = comp;
    p.method = method;
    return setParms(p);
}

NodeCommandPretreatOSC* NodeCommandPretreatOSC::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatOSC>(defaultKey());
}

// Returns an empty string when the stored fit is usable, else the first problem found: missing
// keys, then shapes that disagree, then a wrong width. A negative width skips the last check.
QString NodeCommandPretreatOSC::fittedStateProblem(int width) const
{
    QStringList missing;
    for (const QString& key : fittedKeys())
        if (fitted(key).is_empty())
            missing << key;
    if (!missing.isEmpty())
        return tr("the state it fitted to the calibration data is not stored (%1)")
            .arg(missing.join(QStringLiteral(", ")));
    const arma::mat mean = fitted(QStringLiteral("Mean"));
    const arma::mat W = fitted(QStringLiteral("Weights"));
    const arma::mat P = fitted(QStringLiteral("Loadings"));
    // One mean value and one row of weights and loadings per variable, one column per component: a
    // 1 x 100 mean goes with 100 x 2 weights and 100 x 2 loadings, but not with 100 x 3 loadings.
    if (mean.n_rows != 1 || W.n_rows != mean.n_cols || P.n_rows != mean.n_cols || W.n_cols != P.n_cols)
        return tr("its fitted components do not agree: a mean of %1 x %2 values, %3 x %4 weights, %5 x %6 "
                  "loadings")
            .arg(mean.n_rows).arg(mean.n_cols).arg(W.n_rows).arg(W.n_cols).arg(P.n_rows).arg(P.n_cols);
    if (width >= 0 && mean.n_cols != arma::uword(width))
        return tr("its fitted \"Mean\" holds %1 values; the data it treats have %2 variables")
            .arg(mean.n_cols).arg(width);
    return QString();
}

Result NodeCommandPretreatOSC::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    if (yNames.isEmpty())
        return ctx.fail(tr("no dependent variable y chosen."));
    const QVector<QString>& titles = matrix->getY_Title();
    const arma::mat& Yall = *matrix->getY();
    // Column numbers in the order of yNames, so column i of Y below belongs to yNames.at(i); the
    // error message for non-finite values relies on that.
    arma::uvec cols(arma::uword(yNames.size()));
    for (int i = 0; i < yNames.size(); ++i) {
        const int c = titles.indexOf(yNames.at(i));
        if (c < 0)
            return ctx.fail(tr("the data hold no dependent variable \"%1\".").arg(yNames.at(i)));
        cols(arma::uword(i)) = arma::uword(c);
    }
    const arma::mat Y = Yall.cols(cols);
    arma::uword badRow = 0, badCol = 0;
    // badCol counts within the chosen columns, not within the matrix's Y, hence the lookup in
    // yNames. The row is reported 1-based.
    if (CDataPretreat::detail::findNonFinite(Y, badRow, badCol))
        return ctx.fail(tr("row %1 of the dependent variable \"%2\" is %3; only finite values can be processed.")
                            .arg(badRow + 1)
                            .arg(yNames.at(int(badCol)), CDataPretreat::detail::nonFiniteName(Y(badRow, badCol))));
    arma::mat out;
    CDataPretreat::OSCFit fit;
    Result r = CDataPretreat::OSC(*matrix->getMat(), Y, m_parms, out, ctx, &fit);
    if (r == ResultOk)
        r = writeSameShape(matrix, std::move(out), ctx);
    // Stored only once the corrected data are in the matrix, so a failed run does not replace an
    // earlier fit.
    if (r == ResultOk) {
        setFitted(QStringLiteral("Mean"), fit.mean);
        setFitted(QStringLiteral("Weights"), fit.W);
        setFitted(QStringLiteral("Loadings"), fit.P);
    }
    return r;
}

Result NodeCommandPretreatOSC::runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    // The components were fitted with y; new samples need none.
    Q_UNUSED(yNames);
    CDataPretreat::OSCFit fit;
    // The method is not among the fitted keys; it comes from the current parameters, which
    // therefore have to match those used for the fit.
    fit.method = m_parms.method;
    fit.mean = fittedRow(QStringLiteral("Mean"));
    fit.W = fitted(QStringLiteral("Weights"));
    fit.P = fitted(QStringLiteral("Loadings"));
    arma::mat out;
    const Result r = CDataPretreat::OSCApply(*matrix->getMat(), fit, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
