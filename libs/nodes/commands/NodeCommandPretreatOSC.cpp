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

Result NodeCommandPretreatOSC::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    if (yNames.isEmpty())
        return ctx.fail(tr("no dependent variable y chosen."));
    const QVector<QString>& titles = matrix->getY_Title();
    const arma::mat& Yall = *matrix->getY();
    arma::uvec cols(arma::uword(yNames.size()));
    for (int i = 0; i < yNames.size(); ++i) {
        const int c = titles.indexOf(yNames.at(i));
        if (c < 0)
            return ctx.fail(tr("the data hold no dependent variable \"%1\".").arg(yNames.at(i)));
        cols(arma::uword(i)) = arma::uword(c);
    }
    const arma::mat Y = Yall.cols(cols);
    arma::uword badRow = 0, badCol = 0;
    if (CDataPretreat::detail::findNonFinite(Y, badRow, badCol))
        return ctx.fail(tr("row %1 of the dependent variable \"%2\" is %3; only finite values can be processed.")
                            .arg(badRow + 1)
                            .arg(yNames.at(int(badCol)), CDataPretreat::detail::nonFiniteName(Y(badRow, badCol))));
    arma::mat out;
    CDataPretreat::OSCFit fit;
    Result r = CDataPretreat::OSC(*matrix->getMat(), Y, m_parms, out, ctx, &fit);
    if (r == ResultOk)
        r = writeSameShape(matrix, std::move(out), ctx);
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
