#pragma once

namespace QXlsx {

// A rectangle of cells, 1-based and inclusive. The default range is empty:
// it is not valid and its last row and column are 0, so that "rows 1 to
// lastRow" of a sheet without cells is no row at all.
class CellRange
{
public:
    CellRange() = default;
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn);

    bool isValid() const;
    int firstRow() const { return m_firstRow; }
    int firstColumn() const { return m_firstColumn; }
    int lastRow() const { return m_lastRow; }
    int lastColumn() const { return m_lastColumn; }
    int rowCount() const;
    int columnCount() const;

    // Grows the range so that it holds (row, column).
    void include(int row, int column);

    bool operator==(const CellRange &other) const;
    bool operator!=(const CellRange &other) const { return !(*this == other); }

private:
    int m_firstRow = 0;
    int m_firstColumn = 0;
    int m_lastRow = 0;
    int m_lastColumn = 0;
};

} // namespace QXlsx
