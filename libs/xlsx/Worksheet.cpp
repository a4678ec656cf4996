/*
 * Keeps cells in a deque in order of arrival and finds them through a vector of (position, cell
 * number) pairs searched by bisection. Bulk reading goes through append(), which leaves the index
 * unsorted, so finishReading() must run before cellAt(), read(), insert() or write() is used.
 * Positions outside the sheet are refused or read as no cell.
 */
#include "xlsx/Worksheet.h"

#include <algorithm>

namespace QXlsx {

Worksheet::Worksheet(const QString &name) : AbstractSheet(name, ST_WorkSheet) {}

CellRange Worksheet::dimension() const
{
    return m_dimension;
}

quint64 Worksheet::key(int row, int column)
{
    // Columns go up to 16384 and so fit in the low 16 bits; keys then sort by row first and by
    // column second. Row 2, column 3 gives 131075. The arguments must have passed inSheet().
    return (static_cast<quint64>(row) << 16) | static_cast<quint64>(column);
}

bool Worksheet::inSheet(int row, int column)
{
    return row >= 1 && row <= MaxRows && column >= 1 && column <= MaxColumns;
}

namespace {
bool byPosition(const std::pair<quint64, quint32> &a, quint64 k)
{
    return a.first < k;
}
} // namespace

const Cell *Worksheet::cellAt(int row, int column) const
{
    if (!inSheet(row, column))
        return nullptr;
    const quint64 k = key(row, column);
    const auto it = std::lower_bound(m_index.begin(), m_index.end(), k, byPosition);
    return it != m_index.end() && it->first == k ? &m_cells[it->second] : nullptr;
}

QVariant Worksheet::read(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    if (!cell)
        return QVariant();
    if (cell->isDateTime()) {
        // A date cell without a valid date-time falls through to its plain value.
        const QVariant dt = cell->dateTime();
        if (dt.isValid())
            return dt;
    }
    return cell->value();
}

bool Worksheet::append(int row, int column, Cell &&cell)
{
    if (!inSheet(row, column) || m_cells.size() >= static_cast<size_t>(MaxCells))
        return false;
    m_index.emplace_back(key(row, column), static_cast<quint32>(m_cells.size()));
    m_cells.push_back(std::move(cell));
    m_dimension.include(row, column);
    return true;
}

void Worksheet::finishReading()
{
    if (std::is_sorted(m_index.begin(), m_index.end()))
        return; // the usual case: rows and cells in order, none twice
    // Pairs compare by position, then by cell number, so within a run of equal positions the
    // highest cell number comes last and is the one the loop copies.
    std::sort(m_index.begin(), m_index.end());
    // Of cells at the same position keep the last one read.
    auto out = m_index.begin();
    for (auto it = m_index.begin(); it != m_index.end(); ++it) {
        if (it + 1 != m_index.end() && (it + 1)->first == it->first)
            continue;
        *out++ = *it;
    }
    m_index.erase(out, m_index.end());
}

bool Worksheet::insert(int row, int column, Cell &&cell)
{
    if (!inSheet(row, column))
        return false;
    const quint64 k = key(row, column);
    const auto it = std::lower_bound(m_index.begin(), m_index.end(), k, byPosition);
    if (it != m_index.end() && it->first == k) {
        m_cells[it->second] = std::move(cell); // the cell keeps its address
    } else {
        // The limit counts only here: a full sheet still lets an existing cell be replaced.
        if (m_cells.size() >= static_cast<size_t>(MaxCells))
            return false;
        m_index.insert(it, {k, static_cast<quint32>(m_cells.size())});
        m_cells.push_back(std::move(cell));
    }
    m_dimension.include(row, column);
    return true;
}

bool Worksheet::write(int row, int column, const QVariant &value, const Format &format)
{
    switch (value.type()) {
    case QVariant::Bool:
        return insert(row, column, Cell(value, Cell::BooleanType, format));
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        return insert(row, column, Cell(value.toDouble(), Cell::NumberType, format));
    default:
        // Float is tested here because QVariant::Type has no enumerator for it.
        if (value.userType() == QMetaType::Float)
            return insert(row, column, Cell(value.toDouble(), Cell::NumberType, format));
        return insert(row, column, Cell(value, Cell::StringType, format));
    }
}

} // namespace QXlsx
