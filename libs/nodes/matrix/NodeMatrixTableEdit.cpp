/*
 * Carries out the edits a table view asks for on a matrix's content: inserting, deleting, sorting,
 * emptying cells and moving columns between the values and Y. A selection is first reduced to
 * positions, and an edit left with none returns false before anything is touched. The content is
 * then changed in place, structureChanged runs, and the GUIDs of lines that left go out by signal.
 * Those GUIDs are collected before the erase, because afterwards the same positions mean other
 * lines. Fixed columns are numbered names first, then Y; fixed rows labels first, then X.
 */
#include "nodes/matrix/NodeMatrixTableEdit.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

#include "nodes/matrix/MatrixLines.h"

namespace KVB {
namespace Interfaces {

// m_c refers to the node's own content and is no copy, so edits take effect at once and this
// object must not be used after the node is gone.
NodeMatrixTableEdit::NodeMatrixTableEdit(NodeMatrix& node)
    : m_node(node), m_c(node.m_c)
{
}

// Callers pass one key list and a null pointer for the other. An order equal to 0, 1, 2, ... means
// the rows are sorted already: nothing is permuted or announced, yet the result is still true.
bool NodeMatrixTableEdit::sortRows(const QVector<double>* numbers, const QStringList* texts, bool increasing)
{
    const QVector<int> order = MatrixLines::stableOrder(m_node.rowCount(), numbers, texts, increasing);
    bool identity = true;
    for (int i = 0; i < order.size() && identity; ++i)
        identity = order[i] == i;
    if (!identity) {
        m_c.permuteRows(order);
        m_node.structureChanged();
    }
    return true;
}

// Moves value columns to the end of Y. Data, titles and GUIDs are read at the old positions, so
// eraseCols has to come after them. Titles and GUIDs are appended in the order of picks, as the
// joined columns are, which keeps each new Y column paired with its own title.
bool NodeMatrixTableEdit::cTableConvertY(const QList<int>& cols)
{
    const QVector<int> picks = MatrixLines::sortedDistinct(QVector<int>(cols.begin(), cols.end()), m_node.colCount());
    if (picks.isEmpty())
        return false;
    const QStringList moved = MatrixLines::picked(m_c.colGUIDs, picks);
    // Counted before the join: with 2 Y columns present, a column without a usable name starts out
    // as y_3 and then goes through uniqueTitle.
    const int q = int(m_c.y.n_cols);
    m_c.y = arma::join_rows(m_c.y, MatrixLines::pickCols(m_c.data, MatrixLines::toPositions(picks)));
    for (int j : picks) {
        QString title;
        // The first label that is not blank wins, looking down the label rows; next comes the
        // value in the first X row, then the numbered fallback. Label rows must be as long as the
        // data is wide, since at(j) does not pad.
        for (const QStringList& l : m_c.colNames)
            if (!l.at(j).trimmed().isEmpty()) {
                title = l.at(j).trimmed();
                break;
            }
        if (title.isEmpty() && m_c.x.n_rows > 0)
            title = NodeMatrix::numberText(m_c.x.at(0, arma::uword(j)));
        if (title.isEmpty())
            title = QStringLiteral("y_%1").arg(q + 1);
        m_c.yTitles.append(m_c.uniqueTitle(title));
        m_c.yColGUIDs.append(m_c.colGUIDs.at(j));
    }
    m_c.eraseCols(picks);
    m_node.structureChanged();
    emit m_node.signal_deletedGUIDs(moved, false);
    return true;
}

// Whole rows win over whole columns, and both win over single cells. On a 3 x 2 matrix, cells
// (1,0) and (1,1) give perRow[1] = 2 = m, so row 1 is deleted. Selecting all six cells deletes the
// three rows and keeps the column definitions. Once a whole row or column is found, stray cells
// outside it are left as they are.
bool NodeMatrixTableEdit::cTableDelete(const QModelIndexList& selection)
{
    const int n = m_node.rowCount(), m = m_node.colCount();
    // A cell is packed with its row in the upper 32 bits and its column in the lower: (2, 3)
    // becomes 0x0000000200000003. Sorting thus goes by row, then by column.
    std::vector<quint64> cells;
    cells.reserve(size_t(selection.size()));
    for (const QModelIndex& i : selection)
        if (i.isValid() && i.row() < n && i.column() < m)
            cells.push_back((quint64(quint32(i.row())) << 32) | quint32(i.column()));
    if (cells.empty())
        return false;
    std::sort(cells.begin(), cells.end());
    // Duplicates must go before the counting, or a cell listed twice could make an incomplete row
    // reach m.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    QHash<int, int> perRow, perCol;
    for (quint64 cell : cells) {
        ++perRow[int(cell >> 32)];
        ++perCol[int(cell & 0xffffffffu)];
    }
    QVector<int> wholeRows, wholeCols;
    for (auto it = perRow.begin(); it != perRow.end(); ++it)
        if (it.value() == m)
            wholeRows.append(it.key());
    for (auto it = perCol.begin(); it != perCol.end(); ++it)
        if (it.value() == n)
            wholeCols.append(it.key());
    // QHash yields its keys in no particular order, so the positions are sorted before they are
    // used.
    std::sort(wholeRows.begin(), wholeRows.end());
    std::sort(wholeCols.begin(), wholeCols.end());

    if (!wholeRows.isEmpty()) {
        const QStringList gone = MatrixLines::picked(m_c.rowGUIDs, wholeRows);
        m_c.eraseRows(wholeRows);
        m_node.structureChanged();
        // The flag tells rows (true) from columns (false).
        emit m_node.signal_deletedGUIDs(gone, true);
        return true;
    }
    if (!wholeCols.isEmpty()) {
        const QStringList gone = MatrixLines::picked(m_c.colGUIDs, wholeCols);
        m_c.eraseCols(wholeCols);
        m_node.structureChanged();
        emit m_node.signal_deletedGUIDs(gone, false);
        return true;
    }
    // Neither whole rows nor whole columns: the cells are emptied.
    QStringList rowGUIDs, colGUIDs;
    // The shape stays, so the change is announced as modified values and not through
    // structureChanged. The two GUID lists run in parallel with one entry per cell, so a row's
    // GUID repeats for each of its emptied cells.
    for (quint64 cell : cells) {
        const int r = int(cell >> 32), c = int(cell & 0xffffffffu);
        m_c.data.at(arma::uword(r), arma::uword(c)) = MatrixLines::kNaN;
        rowGUIDs.append(m_c.rowGUIDs.at(r));
        colGUIDs.append(m_c.colGUIDs.at(c));
    }
    emit m_node.valuesModified(rowGUIDs, colGUIDs);
    emit m_node.updataModel(&m_node);
    return true;
}

bool NodeMatrixTableEdit::cTableInsert(int position, int count, bool rows)
{
    // A position equal to the limit is allowed and adds at the end, which cTableAppend relies on.
    const int limit = rows ? m_node.rowCount() : m_node.colCount();
    if (count < 1 || position < 0 || position > limit)
        return false;
    if (rows)
        m_c.insertRows(position, count);
    else
        m_c.insertCols(position, count);
    m_node.structureChanged();
    return true;
}

// Needs at least one completely selected row or column, and rows go first. New lines are placed at
// the lowest whole line, and a count of 0 or less means as many as are whole: with rows 2 and 4
// whole and count 0, two rows are inserted at 2. The sets make a repeated index count once.
bool NodeMatrixTableEdit::cTableInsert(const QModelIndexList& selection, int count)
{
    const int n = m_node.rowCount(), m = m_node.colCount();
    QHash<int, QSet<int>> rowCols, colRows;
    for (const QModelIndex& i : selection) {
        if (!i.isValid() || i.row() >= n || i.column() >= m)
            continue;
        rowCols[i.row()].insert(i.column());
        colRows[i.column()].insert(i.row());
    }
    QVector<int> wholeRows, wholeCols;
    for (auto it = rowCols.begin(); it != rowCols.end(); ++it)
        if (it.value().size() == m)
            wholeRows.append(it.key());
    for (auto it = colRows.begin(); it != colRows.end(); ++it)
        if (it.value().size() == n)
            wholeCols.append(it.key());
    if (!wholeRows.isEmpty()) {
        const int at = *std::min_element(wholeRows.begin(), wholeRows.end());
        return m_node.cTableInsert(at, count > 0 ? count : wholeRows.size(), true);
    }
    if (!wholeCols.isEmpty()) {
        const int at = *std::min_element(wholeCols.begin(), wholeCols.end());
        return m_node.cTableInsert(at, count > 0 ? count : wholeCols.size(), false);
    }
    return false;
}

bool NodeMatrixTableEdit::cTableAppend(int count, bool rows)
{
    return m_node.cTableInsert(rows ? m_node.rowCount() : m_node.colCount(), count, rows);
}

bool NodeMatrixTableEdit::sortByColumn(int col, bool increasing)
{
    if (col < 0 || col >= m_node.colCount())
        return false;
    const arma::vec k = m_c.data.col(arma::uword(col));
    const QVector<double> keys(k.begin(), k.end());
    return sortRows(&keys, nullptr, increasing);
}

bool NodeMatrixTableEdit::cTableSortInc(int col)
{
    return sortByColumn(col, true);
}

bool NodeMatrixTableEdit::cTableSortDec(int col)
{
    return sortByColumn(col, false);
}

// ---------------------------------------------------------------- fixed columns (names, Y)

bool NodeMatrixTableEdit::fixColYConvertData(const QList<int>& yCols)
{
    const QVector<int> picks = MatrixLines::sortedDistinct(QVector<int>(yCols.begin(), yCols.end()), int(m_c.y.n_cols));
    if (picks.isEmpty())
        return false;
    // m is the width before the join and so the position of the first new column.
    const int m = m_node.colCount(), added = picks.size();
    const QStringList moved = MatrixLines::picked(m_c.yColGUIDs, picks);
    m_c.data = arma::join_rows(m_c.data, MatrixLines::pickCols(m_c.y, MatrixLines::toPositions(picks)));
    // X has to stay as wide as the data. The moved columns have no X value, so theirs become NaN:
    // with m = 5 and added = 2, columns 5 and 6 are filled.
    m_c.x.insert_cols(arma::uword(m), arma::uword(added));
    m_c.x.cols(arma::uword(m), arma::uword(m + added - 1)).fill(MatrixLines::kNaN);
    // The first label row takes over the Y titles and further ones get empty names, so the label
    // rows grow with the data. Without a label row the titles are not carried over.
    for (int i = 0; i < m_c.colNames.size(); ++i)
        m_c.colNames[i] += i == 0 ? MatrixLines::toStringList(MatrixLines::picked(m_c.yTitles, picks))
                                  : MatrixLines::emptyNames(added);
    // The columns keep their GUIDs in the new place. What the signal below reports as deleted has
    // left Y, not the matrix.
    m_c.colGUIDs += moved;
    m_c.eraseYCols(picks);
    m_node.structureChanged();
    emit m_node.singal_deletedFixColGUIDs(moved);
    return true;
}

bool NodeMatrixTableEdit::fixColTableDelete(const QModelIndexList& selection)
{
    const int k = m_c.rowNames.size();
    const QVector<int> picks =
        MatrixLines::sortedDistinct(MatrixLines::selectedCols(selection), m_node.getFixedColNum());
    if (picks.isEmpty())
        return false;
    // With k = 2, picks 1 and 3 give name column 1 and Y column 1, since Y positions are counted
    // from k.
    QVector<int> nameCols, yCols;
    for (int c : picks)
        (c < k ? nameCols : yCols).append(c < k ? c : c - k);
    QStringList gone = MatrixLines::picked(m_c.rowNamesGUIDs, nameCols) + MatrixLines::picked(m_c.yColGUIDs, yCols);
    if (!nameCols.isEmpty()) {
        // Names, titles and GUIDs of the name columns are parallel lists and must be cut with the
        // same keep list.
        const QVector<int> keep = MatrixLines::keptPositions(k, nameCols);
        m_c.rowNames = MatrixLines::picked(m_c.rowNames, keep);
        m_c.rowNamesTitles = MatrixLines::picked(m_c.rowNamesTitles, keep);
        m_c.rowNamesGUIDs = MatrixLines::picked(m_c.rowNamesGUIDs, keep);
    }
    m_c.eraseYCols(yCols);
    m_node.structureChanged();
    emit m_node.singal_deletedFixColGUIDs(gone);
    return true;
}

bool NodeMatrixTableEdit::fixColTableInsertFixCol(const QModelIndexList& selection)
{
    const QVector<int> picks =
        MatrixLines::sortedDistinct(MatrixLines::selectedCols(selection), m_node.getFixedColNum());
    if (picks.isEmpty())
        return false;
    // Adds as many name columns as fixed columns are selected. A selection that begins among the Y
    // columns is held back to the end of the names: with 2 name columns, a first pick of 3 inserts
    // at 2.
    m_c.insertNameCols(qMin(picks.first(), m_c.rowNames.size()), picks.size());
    m_node.structureChanged();
    return true;
}

bool NodeMatrixTableEdit::fixColTableAppendFixCol()
{
    m_c.insertNameCols(m_c.rowNames.size(), 1);
    m_node.structureChanged();
    return true;
}

bool NodeMatrixTableEdit::fixColTableInsertY(const QModelIndexList& selection)
{
    const QVector<int> picks =
        MatrixLines::sortedDistinct(MatrixLines::selectedCols(selection), m_node.getFixedColNum());
    if (picks.isEmpty())
        return false;
    // A selection that begins among the name columns gives a negative offset, which is raised to
    // 0: with 2 name columns, a first pick of 0 inserts before the first Y column and a first pick
    // of 3 inserts at Y position 1.
    const int at = qBound(0, picks.first() - m_c.rowNames.size(), int(m_c.y.n_cols));
    m_c.insertYCols(at, picks.size());
    m_node.structureChanged();
    return true;
}

bool NodeMatrixTableEdit::fixColTableAppendY()
{
    m_c.insertYCols(int(m_c.y.n_cols), 1);
    m_node.structureChanged();
    return true;
}

bool NodeMatrixTableEdit::sortByFixedColumn(int fixedCol, bool increasing)
{
    if (fixedCol < 0 || fixedCol >= m_node.getFixedColNum())
        return false;
    // Name columns are sorted as text, Y columns as numbers.
    if (fixedCol < m_c.rowNames.size())
        return sortRows(nullptr, &m_c.rowNames.at(fixedCol), increasing);
    const arma::vec k = m_c.y.col(arma::uword(fixedCol - m_c.rowNames.size()));
    const QVector<double> keys(k.begin(), k.end());
    return sortRows(&keys, nullptr, increasing);
}

bool NodeMatrixTableEdit::fixColTableSortInc(int fixedCol)
{
    return sortByFixedColumn(fixedCol, true);
}

bool NodeMatrixTableEdit::fixColTableSortDec(int fixedCol)
{
    return sortByFixedColumn(fixedCol, false);
}

// ---------------------------------------------------------------- fixed rows (labels, X)

bool NodeMatrixTableEdit::fixRowTableInsertFixRow(const QModelIndexList& selection, int count)
{
    const QVector<int> picks =
        MatrixLines::sortedDistinct(MatrixLines::selectedRows(selection), m_node.getFixedRowNum());
    if (picks.isEmpty())
        return false;
    // A count of 0 or less means one label row for each selected fixed row. A first pick among the
    // X rows is held back to the end of the labels.
    m_c.insertLabelRows(qMin(picks.first(), m_c.colNames.size()), count > 0 ? count : picks.size());
    m_node.structureChanged();
    return true;
}

bool NodeMatrixTableEdit::fixRowTableAppendFixRow()
{
    m_c.insertLabelRows(m_c.colNames.size(), 1);
    m_node.structureChanged();
    return true;
}

bool NodeMatrixTableEdit::fixRowTableInsertX(const QModelIndexList& selection, int count)
{
    const QVector<int> picks =
        MatrixLines::sortedDistinct(MatrixLines::selectedRows(selection), m_node.getFixedRowNum());
    if (picks.isEmpty())
        return false;
    // A first pick among the label rows falls below 0 and is raised to it, so the new X rows go
    // before the first one.
    const int at = qBound(0, picks.first() - m_c.colNames.size(), int(m_c.x.n_rows));
    m_c.insertXRows(at, count > 0 ? count : picks.size());
    m_node.structureChanged();
    return true;
}

bool NodeMatrixTableEdit::fixRowTableAppendX()
{
    m_c.insertXRows(int(m_c.x.n_rows), 1);
    m_node.structureChanged();
    return true;
}

bool NodeMatrixTableEdit::fixRowTableDelete(const QModelIndexList& selection)
{
    const int l = m_c.colNames.size();
    const QVector<int> picks =
        MatrixLines::sortedDistinct(MatrixLines::selectedRows(selection), m_node.getFixedRowNum());
    if (picks.isEmpty())
        return false;
    // With l = 1, picks 0 and 2 give label row 0 and X row 1.
    QVector<int> labelRows, xRows;
    for (int r : picks)
        (r < l ? labelRows : xRows).append(r < l ? r : r - l);
    const QStringList gone =
        MatrixLines::picked(m_c.colNamesGUIDs, labelRows) + MatrixLines::picked(m_c.xRowGUIDs, xRows);
    if (!labelRows.isEmpty()) {
        const QVector<int> keep = MatrixLines::keptPositions(l, labelRows);
        m_c.colNames = MatrixLines::picked(m_c.colNames, keep);
        m_c.colNamesTitles = MatrixLines::picked(m_c.colNamesTitles, keep);
        m_c.colNamesGUIDs = MatrixLines::picked(m_c.colNamesGUIDs, keep);
    }
    if (!xRows.isEmpty()) {
        // The X values, titles and GUIDs are cut with one keep list, or the titles and GUIDs would
        // end up at other rows.
        const QVector<int> keep = MatrixLines::keptPositions(int(m_c.x.n_rows), xRows);
        m_c.x = MatrixLines::pickRows(m_c.x, MatrixLines::toPositions(keep));
        m_c.xTitles = MatrixLines::picked(m_c.xTitles, keep);
        m_c.xRowGUIDs = MatrixLines::picked(m_c.xRowGUIDs, keep);
    }
    m_node.structureChanged();
    emit m_node.singal_deletedFixRowGUIDs(gone);
    return true;
}

} // namespace Interfaces
} // namespace KVB
