/*
 * Shrinks a matrix by averaging groups of adjacent samples or variables and rebuilds the labels,
 * GUIDs and the Y or X values that go with them. A run averages the data first, takes the number
 * of groups from the result, prepares matching copies of the descriptions, and replaces the matrix
 * content in a single call at the end. Only the side being reduced changes its descriptions; the
 * other side keeps its own.
 */
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Reshape.h"
#include <algorithm>

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatReduceAverage::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // The factor starts at 2, since groups of one would change nothing.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatReduceAverage"),
                             {F::field<&P::type>("Type", Variable, Sample, Variable),
                              F::field<&P::factor>("Factor", 2, 10000000, 2)});
    return t;
}

NodeCommandPretreatReduceAverage::NodeCommandPretreatReduceAverage(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Reduce Average") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatReduceAverage::NodeCommandPretreatReduceAverage(NodeBase* parent)
    : NodeCommandPretreatReduceAverage(QString(), parent)
{
}

bool NodeCommandPretreatReduceAverage::setParm(ReduceRowColType type, int factor)
{
    Parms p = m_parms;
    p.type = type;
    p.factor = factor;
    return setParms(p);
}

NodeCommandPretreatReduceAverage* NodeCommandPretreatReduceAverage::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatReduceAverage>(defaultKey());
}

Result NodeCommandPretreatReduceAverage::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    const bool samples = m_parms.type == Sample;
    CDataPretreat::ReduceAverageParameters p;
    // Translates the node's own enum, whose numbers are stored in files, into the one of the
    // computation, so the two need not share values.
    p.direction = samples ? CDataPretreat::ReduceSamples : CDataPretreat::ReduceVariables;
    p.factor = m_parms.factor;
    arma::mat out;
    const Result r = CDataPretreat::ReduceAverage(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    const arma::uword f = arma::uword(m_parms.factor);
    QVector<QStringList> rowNames = matrix->getRowNames();
    QVector<QStringList> colNames = matrix->getColNames();
    QStringList rowGUIDs = matrix->getRowGUIDs();
    QStringList colGUIDs = matrix->getColGUIDs();
    arma::mat Y = *matrix->getY();
    arma::mat X = *matrix->getX();
    // Names of the first member of each group; fresh GUIDs; means of the members' Y (X).
    auto firsts = [f](QVector<QStringList>& lines, arma::uword groups) {
        for (QStringList& line : lines) {
            QStringList kept;
            for (arma::uword g = 0; g < groups; ++g)
                kept.append(line.value(int(g * f)));
            line = kept;
        }
    };
    auto freshGUIDs = [](arma::uword groups) {
        QStringList guids;
        for (arma::uword g = 0; g < groups; ++g)
            guids.append(NodeBase::NewGUID());
        return guids;
    };
    // Averaged samples need new row labels, row GUIDs and Y values; X has one column per variable
    // and is passed on unchanged.
    if (samples) {
        const arma::uword n = Y.n_rows, groups = out.n_rows;
        firsts(rowNames, groups);
        rowGUIDs = freshGUIDs(groups);
        arma::mat newY(groups, Y.n_cols);
        // The min cuts the last group at the final row: with n = 5 and f = 2, groups 0 and 1
        // average rows 0-1 and 2-3, and group 2 only row 4. Without Y columns the loop is skipped,
        // leaving newY with the new number of rows and no values.
        for (arma::uword g = 0; g < groups && Y.n_cols; ++g)
            newY.row(g) = arma::mean(Y.rows(g * f, std::min((g + 1) * f, n) - 1), 0);
        Y = newY;
    } else {
        const arma::uword m = X.n_cols, groups = out.n_cols;
        firsts(colNames, groups);
        colGUIDs = freshGUIDs(groups);
        arma::mat newX(X.n_rows, groups);
        // The same grouping along the columns of X, averaged across each row (dimension 1);
        // skipped when X has no rows.
        for (arma::uword g = 0; g < groups && X.n_rows; ++g)
            newX.col(g) = arma::mean(X.cols(g * f, std::min((g + 1) * f, m) - 1), 1);
        X = newX;
    }
    // The data, labels, GUIDs, Y and X go in together, because their sizes must agree with the new
    // number of groups.
    if (!matrix->resetData(QString(), out, rowNames, colNames, matrix->getRowNamesTitles(), matrix->getColNamesTitles(),
                           matrix->getRowNamesGUIDs(), matrix->getColNamesGUIDs(), rowGUIDs, colGUIDs,
                           matrix->getSampleClassTables(), Y, matrix->getY_Title(), matrix->getYcolGUIDs(),
                           X, matrix->getX_Title(), matrix->getXrowGUIDs(), nullptr, true))
        return ctx.fail(tr("the result could not be stored in the matrix."));
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
