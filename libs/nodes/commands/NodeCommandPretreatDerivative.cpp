/*
 * Base for the derivative nodes, whose results cover a narrower run of columns than their input.
 * Derived classes compute the values, then pass them with the first kept column to
 * writeColumnRange, which cuts the column data to match.
 */
#include "nodes/commands/NodeCommandPretreatDerivative.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatDerivative::NodeCommandPretreatDerivative(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Derivative") : name, parent)
{
}

NodeCommandPretreatDerivative::NodeCommandPretreatDerivative(NodeBase* parent)
    : NodeCommandPretreatDerivative(QString(), parent)
{
}

Result NodeCommandPretreatDerivative::writeColumnRange(NodeMatrix* m, arma::mat&& values, int firstColumn,
                                                     const ComputeContext& ctx)
{
    const int n = m->rowCount();
    const int k = int(values.n_cols);
    // With 10 columns, 6 results from column 2 fill 2 to 7 and pass; from column 5 they would need
    // 11 and fail.
    if (int(values.n_rows) != n || k < 1 || firstColumn < 0 || firstColumn + k > m->colCount())
        return ctx.fail(tr("the derivative does not fit the data's columns."));
    QVector<QStringList> colNames = m->getColNames();
    // Every line of column labels is cut to the same range, so labels stay aligned with the
    // values.
    for (QStringList& line : colNames)
        line = line.mid(firstColumn, k);
    const QStringList colGUIDs = m->getColGUIDs().mid(firstColumn, k);
    const arma::mat& X = *m->getX();
    // cols() includes both ends, hence the -1. An X without rows is replaced by an empty one of
    // width k instead of being sliced.
    const arma::mat newX = X.n_rows ? arma::mat(X.cols(arma::uword(firstColumn), arma::uword(firstColumn + k - 1)))
                                    : arma::mat(0, arma::uword(k));
    if (!m->resetData(QString(), values, m->getRowNames(), colNames, m->getRowNamesTitles(), m->getColNamesTitles(),
                      m->getRowNamesGUIDs(), m->getColNamesGUIDs(), m->getRowGUIDs(), colGUIDs,
                      m->getSampleClassTables(), *m->getY(), m->getY_Title(), m->getYcolGUIDs(),
                      newX, m->getX_Title(), m->getXrowGUIDs(), nullptr, true))
        return ctx.fail(tr("the result could not be stored in the matrix."));
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
