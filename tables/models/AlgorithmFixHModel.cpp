/*
 * Serves the names and X values of the plotted lines as a flat table: name rows first, value rows
 * below them. Each filler calls clear(), which opens a model reset, collects texts, values and
 * GUIDs, and ends in finish(), which sets the column count and closes the reset. Every return path
 * after clear() therefore has to go through finish(). The column layout has to follow the one
 * AlgorithmPlotModel builds from the same arguments.
 */
#include "tables/models/AlgorithmFixHModel.h"

#include <QBrush>
#include <QColor>

#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;
using namespace ResultLines;

AlgorithmFixHModel::AlgorithmFixHModel(QObject* parent) : FlatTableModel(parent)
{
}

int AlgorithmFixHModel::rowCount(const QModelIndex& parent) const
{
    // The rows of both blocks are added up; a valid parent gives 0 because cells of a flat table
    // have no children.
    return parent.isValid() ? 0 : m_texts.size() + int(m_values.n_rows);
}

int AlgorithmFixHModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant AlgorithmFixHModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    const int r = index.row(), c = index.column();
    const bool text = r < m_texts.size();
    if (role == Qt::DisplayRole) {
        if (text)
            return NodeText::shown(m_texts.at(r).value(c));
        // Rows after the texts index the value matrix from 0: with 2 name rows, row 3 shows value
        // row 1. Columns beyond the matrix give an empty cell.
        const arma::uword vr = arma::uword(r - m_texts.size());
        if (arma::uword(c) < m_values.n_cols)
            return m_values(vr, arma::uword(c));
        return QVariant();
    }
    if (role == Qt::BackgroundRole)
        return QBrush(text ? QColor(238, 232, 170) : QColor(192, 220, 192));
    return QVariant();
}

Qt::ItemFlags AlgorithmFixHModel::flags(const QModelIndex& index) const
{
    return isCell(index) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QStringList AlgorithmFixHModel::headerTitles(Qt::Orientation orientation) const
{
    // Each row is one kind of name or X value, so the titles belong to the vertical header only.
    return orientation == Qt::Vertical ? m_titles : QStringList();
}

void AlgorithmFixHModel::clear()
{
    // The reset stays open on return and is closed by finish(); views must not read the model in
    // between.
    beginResetModel();
    m_texts.clear();
    m_values.reset();
    m_titles.clear();
    m_guids.clear();
    m_columns = 0;
}

void AlgorithmFixHModel::finish(int columns)
{
    m_columns = columns;
    endResetModel();
}

// Names and X values of column c of p and column d of q, side by side.
void AlgorithmFixHModel::pairColumns(NodeMatrix* p, int c, NodeMatrix* q, int d)
{
    const QVector<QStringList>& pn = p->getColNames();
    const QVector<QStringList>& qn = q->getColNames();
    // The number of name rows follows p; further name lists of q are not shown.
    for (int k = 0; k < pn.size(); ++k)
        m_texts.append({name(pn, k, c), name(qn, k, d)});
    const arma::mat& px = *p->getX();
    const arma::mat& qx = *q->getX();
    // X may be empty or narrower than the matrix, so the column is checked against X itself before
    // it is read.
    const bool pHas = px.n_rows > 0 && arma::uword(c) < px.n_cols;
    const bool qHas = qx.n_rows > 0 && arma::uword(d) < qx.n_cols;
    // The taller X sets the height and NaN fills the rest: with 3 and 1 rows, the second column
    // holds one value and two NaN.
    const arma::uword n = std::max(pHas ? px.n_rows : 0, qHas ? qx.n_rows : 0);
    m_values.set_size(n, 2);
    m_values.fill(nan());
    if (pHas)
        m_values.col(0).head(px.n_rows) = px.col(arma::uword(c));
    if (qHas)
        m_values.col(1).head(qx.n_rows) = qx.col(arma::uword(d));
    // value() gives an empty string past the end of a list, so there are two GUIDs, one for each
    // column, in any case.
    m_guids = QStringList{guids(p, false).value(c), guids(q, false).value(d)};
}

void AlgorithmFixHModel::setTwoSeriesColumns(NodeMatrix* p1, int c1, NodeMatrix* q1, int d1, NodeMatrix* p2, int c2,
                                             NodeMatrix* q2, int d2)
{
    clear();
    if (!valid(p1, c1, false) || !valid(q1, d1, false) || !valid(p2, c2, false) || !valid(q2, d2, false))
        return finish(0);
    // The second series lies below the first in the same two columns of the plot table, so one
    // pair of headings serves both; p2 and q2 only have to be valid.
    pairColumns(p1, c1, q1, d1);
    finish(2);
}

void AlgorithmFixHModel::setOneSeriesColumns(NodeMatrix* p, int c, NodeMatrix* q, int d)
{
    clear();
    if (!valid(p, c, false) || !valid(q, d, false))
        return finish(0);
    pairColumns(p, c, q, d);
    finish(2);
}

void AlgorithmFixHModel::setTwoSeriesColumnPairs(NodeMatrix* p1, int c1, int d1, NodeMatrix* p2, int c2, int d2)
{
    setTwoSeriesColumns(p1, c1, p1, d1, p2, c2, p2, d2);
}

// By rows, the table's columns are m1's columns and m1 alone supplies the headings. By columns,
// each valid line is a table column and brings its own name, X values and GUID.
void AlgorithmFixHModel::setSeriesRowsOrColumns(bool byRows, NodeMatrix* m1, int i1, NodeMatrix* m2, int i2,
                                                NodeMatrix* m3, int i3, NodeMatrix* m4, int i4)
{
    clear();
    if (!valid(m1, i1, byRows))
        return finish(0);
    m_titles = titles(m1->getColNamesTitles(), m1->getX_Title());
    if (byRows) {
        // The lines share m1's columns: its names and X rows as they are.
        const int n = lineLength(m1, true);
        for (const QStringList& list : m1->getColNames())
            m_texts.append(fittedNames(list, n));
        const arma::mat& x = *m1->getX();
        m_values.set_size(x.n_rows, arma::uword(n));
        m_values.fill(nan());
        const arma::uword w = std::min<arma::uword>(x.n_cols, arma::uword(n));
        // The indexes are unsigned, so w - 1 would wrap round to a huge number for w = 0.
        if (x.n_rows > 0 && w > 0)
            m_values.cols(0, w - 1) = x.cols(0, w - 1);
        m_guids = fittedNames(m1->getColGUIDs(), n);
        return finish(n);
    }
    // The same rule as in AlgorithmPlotModel: without m3 the fourth line is dropped. If the two
    // differed, this header would have one column more or less than the table.
    if (!m3)
        m4 = nullptr;
    QVector<std::pair<NodeMatrix*, int>> lines{{m1, i1}};
    // Invalid lines are skipped and later ones move left: if m2 is invalid and m3 valid, m3's line
    // becomes column 1.
    for (auto l : {std::pair<NodeMatrix*, int>{m2, i2}, {m3, i3}, {m4, i4}})
        if (valid(l.first, l.second, false))
            lines.append(l);
    const int n = lines.size();
    for (int k = 0; k < m1->getColNames().size(); ++k) {
        QStringList row;
        for (const auto& l : lines)
            row.append(name(l.first->getColNames(), k, l.second));
        m_texts.append(row);
    }
    arma::uword xRows = 0;
    for (const auto& l : lines)
        xRows = std::max(xRows, l.first->getX()->n_rows);
    m_values.set_size(xRows, arma::uword(n));
    m_values.fill(nan());
    for (int j = 0; j < n; ++j) {
        const arma::mat& x = *lines.at(j).first->getX();
        // A line whose X is empty or too narrow keeps its column of NaN, so the following lines
        // stay in place.
        if (x.n_rows > 0 && arma::uword(lines.at(j).second) < x.n_cols)
            m_values.col(arma::uword(j)).head(x.n_rows) = x.col(arma::uword(lines.at(j).second));
        m_guids.append(guids(lines.at(j).first, false).value(lines.at(j).second));
    }
    finish(n);
}

void AlgorithmFixHModel::setBiPlotRowsOrColumns(bool r1, NodeMatrix* m1, int i1, bool r2, NodeMatrix* m2, int i2,
                                                bool r3, NodeMatrix* m3, int i3, bool r4, NodeMatrix* m4, int i4)
{
    clear();
    if (!valid(m1, i1, r1) || !valid(m2, i2, r2))
        return finish(0);
    const bool rows[4] = {r1, r2, r3, r4};
    NodeMatrix* ms[4] = {m1, m2, m3, m4};
    const int is[4] = {i1, i2, i3, i4};
    // Only column lines supply names, X values and GUIDs here; row lines are merely counted,
    // because they can make the table wider.
    QVector<std::pair<NodeMatrix*, int>> columnLines;
    int rowLines = 0;
    for (int k = 0; k < 4; ++k) {
        if (!valid(ms[k], is[k], rows[k]))
            continue;
        if (rows[k])
            ++rowLines;
        else
            columnLines.append({ms[k], is[k]});
    }
    // As wide as the centre: the wider of the two blocks.
    const int width = std::max(columnLines.size(), rowLines);
    m_titles = titles(m2->getColNamesTitles(), m2->getX_Title());
    arma::uword xRows = 0;
    for (const auto& l : columnLines) {
        const int lists = l.first->getColNames().size();
        // Grows the texts to the largest number of name lists among the column lines; the empty
        // lists are placeholders that the next loop replaces.
        while (m_texts.size() < lists)
            m_texts.append(QStringList());
        xRows = std::max(xRows, l.first->getX()->n_rows);
    }
    for (int k = 0; k < m_texts.size(); ++k) {
        QStringList row;
        for (const auto& l : columnLines)
            row.append(name(l.first->getColNames(), k, l.second));
        m_texts[k] = fittedNames(row, width);
    }
    m_values.set_size(xRows, arma::uword(width));
    m_values.fill(nan());
    for (int j = 0; j < columnLines.size(); ++j) {
        const arma::mat& x = *columnLines.at(j).first->getX();
        if (x.n_rows > 0 && arma::uword(columnLines.at(j).second) < x.n_cols)
            m_values.col(arma::uword(j)).head(x.n_rows) = x.col(arma::uword(columnLines.at(j).second));
        m_guids.append(guids(columnLines.at(j).first, false).value(columnLines.at(j).second));
    }
    // So far there is one GUID per column line; padding keeps the list as long as the table is
    // wide.
    m_guids = fittedNames(m_guids, width);
    finish(width);
}
