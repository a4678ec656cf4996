/*
 * Resamples every row of a matrix onto a new, evenly stepped X axis and rebuilds the matrix around
 * the result. run() first finds the old axis among the X rows, then makes the new axis,
 * interpolates, and finally hands data, labels and GUIDs to the matrix in one call. Because the
 * number of columns may change, everything tied to columns is made anew, while what belongs to the
 * samples is passed on as it was.
 */
#include "nodes/commands/NodeCommandPretreatInterpolate.h"

#include <limits>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Reshape.h"

namespace KVB {
namespace Interfaces {

namespace {

// A name of 1000 characters passes and one of 1001 does not. The comparison of the end points is
// strict, so 1000 to 1000 is refused, and so is a NaN at either end, since comparing with NaN
// yields false.
QString crossCheck(const NodeCommandPretreatInterpolate::Parms& p)
{
    if (p.xOldName.size() > 1000)
        return NodeCommandPretreatInterpolate::tr("The axis name is too long.");
    if (!NodeCommandPretreatInterpolate::runsForward(p.xNewStart, p.xNewEnd))
        return NodeCommandPretreatInterpolate::tr("The end point must be greater than the starting point.");
    return QString();
}

} // namespace

const ParmTable& NodeCommandPretreatInterpolate::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // The axis points are any finite numbers.
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The lower bound of 1e-8 keeps the interval above zero, so the axis advances from start to
    // end. The defaults describe 1000, 1001, 1002 and so on up to 1600.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatInterpolate"),
                             {F::text<&P::xOldName>("xOldName"),
                              F::field<&P::xNewStart>("xNewStart", -inf, inf, 1000.0),
                              F::field<&P::xNewInterval>("xNewInterval", 1e-8, inf, 1.0),
                              F::field<&P::xNewEnd>("xNewEnd", -inf, inf, 1600.0)},
                             F::crossCheck<crossCheck>);
    return t;
}

NodeCommandPretreatInterpolate::NodeCommandPretreatInterpolate(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Interpolation") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatInterpolate::NodeCommandPretreatInterpolate(NodeBase* parent)
    : NodeCommandPretreatInterpolate(QString(), parent)
{
}

bool NodeCommandPretreatInterpolate::setParm(QString xOldName, double xNewStart, double xNewInterval, double xNewEnd)
{
    Parms p = m_parms;
    p.xOldName = xOldName;
    p.xNewStart = xNewStart;
    p.xNewInterval = xNewInterval;
    p.xNewEnd = xNewEnd;
    return setParms(p);
}

NodeCommandPretreatInterpolate* NodeCommandPretreatInterpolate::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatInterpolate>(defaultKey());
}

Result NodeCommandPretreatInterpolate::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    const QVector<QString>& titles = matrix->getX_Title();
    // Both ways of missing an axis end in -1: no titles at all when the name is empty, or indexOf
    // finding no match. The match is exact and case-sensitive, and the first of several equal
    // titles wins.
    const int xRow = m_parms.xOldName.isEmpty() ? (titles.isEmpty() ? -1 : 0) : titles.indexOf(m_parms.xOldName);
    if (xRow < 0)
        return ctx.fail(m_parms.xOldName.isEmpty() ? tr("the data have no X axis.")
                                                    : tr("the data have no X axis \"%1\".").arg(m_parms.xOldName));
    const arma::vec xOld = matrix->getX()->row(arma::uword(xRow)).t();
    arma::vec xNew;
    Result r = CDataPretreat::MakeAxis(m_parms.xNewStart, m_parms.xNewInterval, m_parms.xNewEnd, xNew, ctx);
    if (r != ResultOk)
        return r;
    arma::mat out;
    r = CDataPretreat::Interpolate(*matrix->getMat(), xOld, xNew, out, ctx);
    if (r != ResultOk)
        return r;
    const int k = int(out.n_cols);
    // Works on a copy of the labels. The number of label lines stays the same, so it still agrees
    // with the line titles and GUIDs passed on below; each line just gets k empty entries, one per
    // new column.
    QVector<QStringList> colNames = matrix->getColNames();
    for (QStringList& line : colNames) {
        line.clear();
        for (int j = 0; j < k; ++j)
            line.append(QString());
    }
    // The new columns are not the old variables, so they must not share their GUIDs.
    QStringList colGUIDs;
    for (int j = 0; j < k; ++j)
        colGUIDs.append(NodeBase::NewGUID());
    // The axis comes as a column vector, while the matrix keeps X values in rows with one entry
    // per variable, hence the transpose to 1 x k.
    const arma::mat X = xNew.t();
    // Rows are neither added nor reordered, so row names, row GUIDs, class tables and Y still fit.
    // Title and GUID of the axis are both taken at xRow and so stay a pair.
    if (!matrix->resetData(QString(), out, matrix->getRowNames(), colNames, matrix->getRowNamesTitles(),
                           matrix->getColNamesTitles(), matrix->getRowNamesGUIDs(), matrix->getColNamesGUIDs(),
                           matrix->getRowGUIDs(), colGUIDs, matrix->getSampleClassTables(), *matrix->getY(),
                           matrix->getY_Title(), matrix->getYcolGUIDs(), X, QVector<QString>{titles.at(xRow)},
                           QStringList{matrix->getXrowGUIDs().at(xRow)}, nullptr, true))
        return ctx.fail(tr("the result could not be stored in the matrix."));
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
