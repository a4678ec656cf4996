#pragma once

#include <QVariant>
#include <QVector>

// A rectangular grid of cell values read from a table file: empty (null)
// variants, numbers (double or integer) and texts. Rows and columns are
// 0-based and stored row by row in one block.
class CellGrid
{
public:
    CellGrid() = default;
    CellGrid(int rows, int cols) { resize(rows, cols); }

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_cols; }
    bool isEmpty() const { return m_rows == 0 || m_cols == 0; }

    // Every cell becomes empty.
    void resize(int rows, int cols);
    // Takes rows x cols cells, row by row; a count that does not match
    // leaves the grid empty.
    void assign(int rows, int cols, QVector<QVariant>&& cells);
    void clear() { resize(0, 0); }

    // Out-of-range reads give an empty value; out-of-range writes are ignored.
    const QVariant& at(int row, int col) const;
    void set(int row, int col, const QVariant& value);
    QVariant* rowData(int row) { return m_cells.data() + qsizetype(row) * m_cols; }

    // Inserts n empty rows (columns) before position p (clamped to the grid).
    void insertRows(int p, int n);
    void insertColumns(int p, int n);
    // Removes the listed rows (columns); duplicates and out-of-range entries
    // are ignored.
    void removeRows(const QVector<int>& rows);
    void removeColumns(const QVector<int>& cols);
    void swapRows(int a, int b);
    void swapColumns(int a, int b);
    // Row j of the result is old row order[j]; order holds each row once.
    void reorderRows(const QVector<int>& order);
    void reorderColumns(const QVector<int>& order);

    bool operator==(const CellGrid& o) const
    {
        return m_rows == o.m_rows && m_cols == o.m_cols && m_cells == o.m_cells;
    }

private:
    int m_rows = 0;
    int m_cols = 0;
    QVector<QVariant> m_cells;
};
