#include "Worksheet.h"

namespace QXlsx {

Worksheet::Worksheet(const QString &name) : AbstractSheet(name, ST_WorkSheet) {}

CellRange Worksheet::dimension() const
{
    return m_dimension;
}

quint64 Worksheet::key(int row, int column)
{
    return (static_cast<quint64>(row) << 16) | static_cast<quint64>(column);
}

const Cell *Worksheet::cellAt(int row, int column) const
{
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return nullptr;
    const auto it = m_cells.find(key(row, column));
    return it == m_cells.end() ? nullptr : &it->second;
}

QVariant Worksheet::read(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    if (!cell)
        return QVariant();
    if (cell->isDateTime()) {
        const QVariant dt = cell->dateTime();
        if (dt.isValid())
            return dt;
    }
    return cell->value();
}

bool Worksheet::insert(int row, int column, const Cell &cell)
{
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return false;
    const quint64 k = key(row, column);
    auto it = m_cells.find(k);
    if (it != m_cells.end()) {
        it->second = cell; // assignment keeps the cell's address
    } else {
        if (m_cells.size() >= static_cast<size_t>(MaxCells))
            return false;
        m_cells.emplace(k, cell);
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
        if (value.userType() == QMetaType::Float)
            return insert(row, column, Cell(value.toDouble(), Cell::NumberType, format));
        return insert(row, column, Cell(value, Cell::StringType, format));
    }
}

} // namespace QXlsx
