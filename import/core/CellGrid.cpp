/*
 * Keeps a table in one flat vector, where the cell at (row, col) has the index row * columns +
 * col. Each change of shape must therefore keep the vector's size equal to rows times columns.
 * Inserting columns and reordering build a new vector and swap it in, and removals are expressed
 * as a reordering of the lines that stay. Products are computed as qsizetype so that large grids
 * do not overflow int.
 */
#include "import/core/CellGrid.h"

#include "import/core/HugePageHint.h"

#include <algorithm>
#include <utility>

namespace {
const QVariant& emptyCell()
{
    static const QVariant v;
    return v;
}

// Marks the listed lines in a mask, which makes duplicates harmless and drops entries outside 0 to
// count - 1.
QVector<bool> lineMask(const QVector<int>& lines, int count)
{
    QVector<bool> mask(count, false);
    for (int l : lines)
        if (l >= 0 && l < count)
            mask[l] = true;
    return mask;
}
} // namespace

void CellGrid::resize(int rows, int cols)
{
    if (rows <= 0 || cols <= 0) {
        // A grid without cells still remembers its other dimension: resize(0, 5) gives no rows but
        // 5 columns, so rows inserted later are 5 cells wide.
        rows = std::max(rows, 0);
        cols = std::max(cols, 0);
        m_cells.clear();
    } else {
        const qsizetype count = qsizetype(rows) * cols;
        m_cells.clear();
        // The grid is touched cell by cell right after this allocation.
        m_cells.reserve(int(count));
        // The hint has to come between reserve() and fill(): the memory must exist, but filling it
        // is what first touches its pages.
        preferHugePages(m_cells.data(), count * qsizetype(sizeof(QVariant)));
        m_cells.fill(QVariant(), count);
    }
    m_rows = rows;
    m_cols = cols;
}

void CellGrid::assign(int rows, int cols, QVector<QVariant>&& cells)
{
    // On a mismatch the given cells are not taken over, and both dimensions become 0.
    if (rows <= 0 || cols <= 0 || qsizetype(rows) * cols != cells.size()) {
        resize(0, 0);
        return;
    }
    m_cells = std::move(cells);
    m_rows = rows;
    m_cols = cols;
}

const QVariant& CellGrid::at(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return emptyCell();
    // In a grid of 5 columns, row 2 and column 3 give index 13.
    return m_cells.at(qsizetype(row) * m_cols + col);
}

void CellGrid::set(int row, int col, const QVariant& value)
{
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return;
    m_cells[qsizetype(row) * m_cols + col] = value;
}

void CellGrid::insertRows(int p, int n)
{
    if (n <= 0)
        return;
    p = std::clamp(p, 0, m_rows);
    // Without columns there are no cells to insert, so only the row count grows.
    if (m_cols == 0) {
        m_rows += n;
        return;
    }
    m_cells.insert(qsizetype(p) * m_cols, qsizetype(n) * m_cols, QVariant());
    m_rows += n;
}

void CellGrid::insertColumns(int p, int n)
{
    if (n <= 0)
        return;
    p = std::clamp(p, 0, m_cols);
    const int cols = m_cols + n;
    // Every row gets wider, so all cells move. With 3 columns, p = 1 and n = 2, old column 0
    // stays, columns 1 and 2 become 3 and 4, and the new columns 1 and 2 keep their null variants.
    QVector<QVariant> cells(qsizetype(m_rows) * cols);
    for (int r = 0; r < m_rows; ++r) {
        const QVariant* src = m_cells.constData() + qsizetype(r) * m_cols;
        QVariant* dst = cells.data() + qsizetype(r) * cols;
        std::copy(src, src + p, dst);
        std::copy(src + p, src + m_cols, dst + p + n);
    }
    m_cells.swap(cells);
    m_cols = cols;
}

void CellGrid::removeRows(const QVector<int>& rows)
{
    // The listed numbers all refer to the grid before the removal: removing {1, 1, 9} from 4 rows
    // keeps {0, 2, 3}.
    const QVector<bool> drop = lineMask(rows, m_rows);
    QVector<int> keep;
    for (int r = 0; r < m_rows; ++r)
        if (!drop[r])
            keep.append(r);
    reorderRows(keep);
}

void CellGrid::removeColumns(const QVector<int>& cols)
{
    const QVector<bool> drop = lineMask(cols, m_cols);
    QVector<int> keep;
    for (int c = 0; c < m_cols; ++c)
        if (!drop[c])
            keep.append(c);
    reorderColumns(keep);
}

void CellGrid::swapRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_rows || b >= m_rows || a == b)
        return;
    for (int c = 0; c < m_cols; ++c)
        std::swap(m_cells[qsizetype(a) * m_cols + c], m_cells[qsizetype(b) * m_cols + c]);
}

void CellGrid::swapColumns(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_cols || b >= m_cols || a == b)
        return;
    for (int r = 0; r < m_rows; ++r)
        std::swap(m_cells[qsizetype(r) * m_cols + a], m_cells[qsizetype(r) * m_cols + b]);
}

void CellGrid::reorderRows(const QVector<int>& order)
{
    // Sized for the whole order first; invalid entries are skipped without leaving a gap, and the
    // surplus is cut off at the end.
    QVector<QVariant> cells(qsizetype(order.size()) * m_cols);
    int n = 0;
    for (int r : order) {
        if (r < 0 || r >= m_rows)
            continue;
        const QVariant* src = m_cells.constData() + qsizetype(r) * m_cols;
        std::copy(src, src + m_cols, cells.data() + qsizetype(n) * m_cols);
        ++n;
    }
    cells.resize(qsizetype(n) * m_cols);
    m_cells.swap(cells);
    m_rows = n;
    if (m_cols == 0)
        m_cells.clear();
}

void CellGrid::reorderColumns(const QVector<int>& order)
{
    // Filtered beforehand because the number of valid columns is the row width that every target
    // index depends on.
    QVector<int> valid;
    for (int c : order)
        if (c >= 0 && c < m_cols)
            valid.append(c);
    const int cols = valid.size();
    QVector<QVariant> cells(qsizetype(m_rows) * cols);
    for (int r = 0; r < m_rows; ++r)
        for (int j = 0; j < cols; ++j)
            cells[qsizetype(r) * cols + j] = m_cells.at(qsizetype(r) * m_cols + valid[j]);
    m_cells.swap(cells);
    m_cols = cols;
}
