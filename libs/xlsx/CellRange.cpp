/*
 * Keeps a rectangle of cells that can grow cell by cell; an invalid range counts no rows and no
 * columns.
 */
#include "xlsx/CellRange.h"

#include <algorithm>

namespace QXlsx {

CellRange::CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
    : m_firstRow(firstRow), m_firstColumn(firstColumn), m_lastRow(lastRow), m_lastColumn(lastColumn)
{
}

bool CellRange::isValid() const
{
    return m_firstRow >= 1 && m_firstColumn >= 1 && m_lastRow >= m_firstRow
           && m_lastColumn >= m_firstColumn;
}

int CellRange::rowCount() const
{
    return isValid() ? m_lastRow - m_firstRow + 1 : 0;
}

int CellRange::columnCount() const
{
    return isValid() ? m_lastColumn - m_firstColumn + 1 : 0;
}

void CellRange::include(int row, int column)
{
    // An invalid range must be replaced and not widened: the minimum of 0 and any row stays 0, so
    // it would never become valid. Including (3, 2) and then (1, 5) gives rows 1 to 3 and columns
    // 2 to 5.
    if (!isValid()) {
        *this = CellRange(row, column, row, column);
        return;
    }
    m_firstRow = std::min(m_firstRow, row);
    m_lastRow = std::max(m_lastRow, row);
    m_firstColumn = std::min(m_firstColumn, column);
    m_lastColumn = std::max(m_lastColumn, column);
}

bool CellRange::operator==(const CellRange &other) const
{
    return m_firstRow == other.m_firstRow && m_firstColumn == other.m_firstColumn
           && m_lastRow == other.m_lastRow && m_lastColumn == other.m_lastColumn;
}

} // namespace QXlsx
