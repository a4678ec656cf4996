/*
 * Serves the names and Y values that stand beside the rows of a result table, name columns on the
 * left and value columns on the right. The fillers work between clear() and finish(), which open
 * and close one model reset. Those whose rows are whole matrices go through stack(); the others
 * gather single lines or two blocks themselves. Row order has to follow AlgorithmPlotModel, since
 * row i here describes row i there, and m_guids keeps the same order.
 */
#include "tables/models/AlgorithmFixVModel.h"

#include <QBrush>
#include <QColor>

#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;
using namespace ResultLines;

AlgorithmFixVModel::AlgorithmFixVModel(QObject* parent) : FlatTableModel(parent)
{
}

int AlgorithmFixVModel::rowCount(const QModelIndex& parent) const
{
    // The count is stored apart from the two blocks, so rows exist even when the matrices have no
    // Y columns.
    return parent.isValid() ? 0 : m_rows;
}

int AlgorithmFixVModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_texts.size() + int(m_values.n_cols);
}

QVariant AlgorithmFixVModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    const int r = index.row(), c = index.column();
    const bool text = c < m_texts.size();
    if (role == Qt::DisplayRole) {
        // Texts are stored by column and then row, the reverse of AlgorithmFixHModel. With 2 name
        // columns, column 3 shows value column 1.
        if (text)
            return NodeText::shown(m_texts.at(c).value(r));
        if (arma::uword(r) < m_values.n_rows)
            return m_values(arma::uword(r), arma::uword(c - m_texts.size()));
        return QVariant();
    }
    if (role == Qt::BackgroundRole)
        return QBrush(text ? QColor(238, 232, 170) : QColor(192, 220, 192));
    return QVariant();
}

Qt::ItemFlags AlgorithmFixVModel::flags(const QModelIndex& index) const
{
    return isCell(index) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QStringList AlgorithmFixVModel::headerTitles(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_titles : QStringList();
}

// Leaves the model reset open, so a filler that stops early still has to call finish(0).
void AlgorithmFixVModel::clear()
{
    beginResetModel();
    m_texts.clear();
    m_values.reset();
    m_titles.clear();
    m_guids.clear();
    m_rows = 0;
}

void AlgorithmFixVModel::finish(int rows)
{
    m_rows = rows;
    endResetModel();
}

// Puts p's rows on top and q's directly below: with 3 and 2 rows, q starts at row 3 of 5. It must
// run between clear() and finish(), and leaves the total in m_rows for the caller to pass on.
void AlgorithmFixVModel::stack(NodeMatrix* p, NodeMatrix* q)
{
    const int np = lineCount(p, true), nq = lineCount(q, true);
    // Gives the references below something to bind to when a matrix is null.
    const QVector<QStringList> none;
    const QVector<QStringList>& pn = p ? p->getRowNames() : none;
    const QVector<QStringList>& qn = q ? q->getRowNames() : none;
    // The matrices may have different numbers of name lists; a missing one becomes empty and is
    // filled up to np or nq. Without that filling, q's names would slide up beside p's rows.
    for (int k = 0; k < std::max(pn.size(), qn.size()); ++k)
        m_texts.append(fittedNames(pn.value(k), np) + fittedNames(qn.value(k), nq));
    const arma::mat py = p ? *p->getY() : arma::mat();
    const arma::mat qy = q ? *q->getY() : arma::mat();
    // A Y counts only when its row count equals that of its matrix. Otherwise it is left out
    // entirely, not cut, and its rows keep NaN.
    const arma::uword w = std::max(py.n_rows == arma::uword(np) ? py.n_cols : 0,
                                   qy.n_rows == arma::uword(nq) ? qy.n_cols : 0);
    m_values.set_size(arma::uword(np + nq), w);
    m_values.fill(nan());
    if (w > 0) {
        // np > 0 is required because np - 1 is computed unsigned and would wrap round.
        if (np > 0 && py.n_rows == arma::uword(np) && py.n_cols > 0)
            m_values.submat(0, 0, arma::uword(np) - 1, py.n_cols - 1) = py;
        if (nq > 0 && qy.n_rows == arma::uword(nq) && qy.n_cols > 0)
            m_values.submat(arma::uword(np), 0, arma::uword(np + nq) - 1, qy.n_cols - 1) = qy;
    }
    m_guids = fittedNames(guids(p, true), np) + fittedNames(guids(q, true), nq);
    m_rows = np + nq;
}

void AlgorithmFixVModel::setTwoSeriesColumns(NodeMatrix* p1, int c1, NodeMatrix* q1, int d1, NodeMatrix* p2, int c2,
                                             NodeMatrix* q2, int d2)
{
    clear();
    if (!valid(p1, c1, false) || !valid(q1, d1, false) || !valid(p2, c2, false) || !valid(q2, d2, false))
        return finish(0);
    // Whole matrices are stacked, since a table row stands for a sample whichever columns are
    // plotted. The column numbers serve only the validity check.
    stack(p1, p2);
    finish(m_rows);
}

void AlgorithmFixVModel::setOneSeriesColumns(NodeMatrix* p, int c, NodeMatrix* q, int d)
{
    clear();
    if (!valid(p, c, false) || !valid(q, d, false))
        return finish(0);
    // The table is as long as p's column and q's values are fitted to it, so p alone describes the
    // rows.
    stack(p, nullptr);
    finish(m_rows);
}

void AlgorithmFixVModel::setTwoSeriesColumnPairs(NodeMatrix* p1, int c1, int d1, NodeMatrix* p2, int c2, int d2)
{
    setTwoSeriesColumns(p1, c1, p1, d1, p2, c2, p2, d2);
}

// By columns, the table rows are m1's rows and stack() does the work. By rows, each valid line is
// one table row with its own name, Y values and GUID.
void AlgorithmFixVModel::setSeriesRowsOrColumns(bool byRows, NodeMatrix* m1, int i1, NodeMatrix* m2, int i2,
                                                NodeMatrix* m3, int i3, NodeMatrix* m4, int i4)
{
    clear();
    if (!valid(m1, i1, byRows))
        return finish(0);
    m_titles = titles(m1->getRowNamesTitles(), m1->getY_Title());
    if (!byRows) {
        // The lines share m1's rows: its names and Y columns as they are.
        stack(m1, nullptr);
        return finish(m_rows);
    }
    QVector<std::pair<NodeMatrix*, int>> lines{{m1, i1}};
    // Here the fourth line does not depend on m3, which agrees with how AlgorithmPlotModel treats
    // row lines.
    for (auto l : {std::pair<NodeMatrix*, int>{m2, i2}, {m3, i3}, {m4, i4}})
        if (valid(l.first, l.second, true))
            lines.append(l);
    const int n = lines.size();
    // Each pass builds one text column holding name k of every line, because m_texts is a list of
    // columns.
    for (int k = 0; k < m1->getRowNames().size(); ++k) {
        QStringList column;
        for (const auto& l : lines)
            column.append(name(l.first->getRowNames(), k, l.second));
        m_texts.append(column);
    }
    arma::uword w = 0;
    for (const auto& l : lines)
        w = std::max(w, l.first->getY()->n_cols);
    m_values.set_size(arma::uword(n), w);
    m_values.fill(nan());
    for (int j = 0; j < n; ++j) {
        const arma::mat& y = *lines.at(j).first->getY();
        // A line without usable Y values keeps a row of NaN, so the rows below it do not shift.
        if (y.n_cols > 0 && arma::uword(lines.at(j).second) < y.n_rows)
            m_values.row(arma::uword(j)).head(y.n_cols) = y.row(arma::uword(lines.at(j).second));
        m_guids.append(guids(lines.at(j).first, true).value(lines.at(j).second));
    }
    finish(n);
}

// Column lines form the upper block, described by the rows of the first column matrix. Row lines
// form the lower one, described by the columns of the first row matrix. Both m1 and m2 must be
// valid; m3 and m4 may be absent.
void AlgorithmFixVModel::setBiPlotRowsOrColumns(bool r1, NodeMatrix* m1, int i1, bool r2, NodeMatrix* m2, int i2,
                                                bool r3, NodeMatrix* m3, int i3, bool r4, NodeMatrix* m4, int i4)
{
    clear();
    if (!valid(m1, i1, r1) || !valid(m2, i2, r2))
        return finish(0);
    const bool rows[4] = {r1, r2, r3, r4};
    NodeMatrix* ms[4] = {m1, m2, m3, m4};
    const int is[4] = {i1, i2, i3, i4};
    NodeMatrix* columnMatrix = nullptr;   // first column line's: its samples on top
    NodeMatrix* rowMatrix = nullptr;      // first row line's: its variables below
    int top = 0, bottom = 0;
    for (int k = 0; k < 4; ++k) {
        if (!valid(ms[k], is[k], rows[k]))
            continue;
        const int length = lineLength(ms[k], rows[k]);
        if (rows[k]) {
            // The longest line sets the block's height, though only the first matrix names it.
            // With column lines of 4 and 6 values and the shorter one first, top is 6 and the last
            // two rows have empty names and NaN.
            bottom = std::max(bottom, length);
            if (!rowMatrix)
                rowMatrix = ms[k];
        } else {
            top = std::max(top, length);
            if (!columnMatrix)
                columnMatrix = ms[k];
        }
    }
    m_titles = titles(m2->getRowNamesTitles(), m2->getY_Title());
    const QVector<QStringList> none;
    const QVector<QStringList>& upper = columnMatrix ? columnMatrix->getRowNames() : none;
    const QVector<QStringList>& lower = rowMatrix ? rowMatrix->getColNames() : none;
    for (int k = 0; k < std::max(upper.size(), lower.size()); ++k)
        m_texts.append(fittedNames(upper.value(k), top) + fittedNames(lower.value(k), bottom));
    const arma::mat y = columnMatrix ? *columnMatrix->getY() : arma::mat();
    // The lower block lists columns of the matrix, so X is transposed to give each of them a row.
    // The explicit arma::mat gives both branches the same type.
    const arma::mat x = rowMatrix ? arma::mat(rowMatrix->getX()->t()) : arma::mat();
    const arma::uword w = std::max(y.n_cols, x.n_cols);
    m_values.set_size(arma::uword(top + bottom), w);
    m_values.fill(nan());
    // Y is cut to the block's height or fills only part of it. The tests for zero below keep yr -
    // 1 and xr - 1 from wrapping round.
    const arma::uword yr = std::min<arma::uword>(y.n_rows, arma::uword(top));
    if (yr > 0 && y.n_cols > 0)
        m_values.submat(0, 0, yr - 1, y.n_cols - 1) = y.rows(0, yr - 1);
    const arma::uword xr = std::min<arma::uword>(x.n_rows, arma::uword(bottom));
    if (xr > 0 && x.n_cols > 0)
        m_values.submat(arma::uword(top), 0, arma::uword(top) + xr - 1, x.n_cols - 1) = x.rows(0, xr - 1);
    // Upper GUIDs belong to rows and lower ones to columns, each padded to its block so that the
    // list matches the table row by row.
    m_guids = fittedNames(guids(columnMatrix, true), top) + fittedNames(guids(rowMatrix, false), bottom);
    finish(top + bottom);
}
