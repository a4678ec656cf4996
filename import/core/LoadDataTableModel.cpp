/*
 * Presents a cell grid to Qt views and shows the role of each row and column as a background
 * colour and a header word. Size, reading and writing all go through m_transposed, which swaps the
 * indexes, while the role lists are compared with view positions directly. Setters and list
 * assignments emit nothing, so the owner calls announceReset after them.
 */
#include "import/core/LoadDataTableModel.h"

#include <QColor>

namespace QXlsx {

LoadDataTableModel::LoadDataTableModel(CellGrid* grid, bool transposed, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_transposed(transposed)
{
}

bool LoadDataTableModel::isEmptyCell(const QVariant& v)
{
    if (v.isNull())
        return true;
    if (v.type() == QVariant::String)
        return v.toString().trimmed().isEmpty();
    // A shortcut for the common number types: a zero is a value, not an empty cell.
    if (v.type() == QVariant::Double || v.type() == QVariant::Int || v.type() == QVariant::LongLong)
        return false;
    return v.toString().trimmed().isEmpty();
}

const QVariant& LoadDataTableModel::cell(int row, int column) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const QVariant none;
    if (!m_grid)
        return none;
    return m_transposed ? m_grid->at(column, row) : m_grid->at(row, column);
}

int LoadDataTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: Qt asks with a valid parent for the children of a cell, and there are
    // none.
    if (parent.isValid() || !m_grid)
        return 0;
    return m_transposed ? m_grid->columnCount() : m_grid->rowCount();
}

int LoadDataTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_grid)
        return 0;
    return m_transposed ? m_grid->rowCount() : m_grid->columnCount();
}

QVariant LoadDataTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_grid || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const int r = index.row();
    const int c = index.column();
    if (role == Qt::DisplayRole)
        return cell(r, c);
    if (role != Qt::BackgroundRole)
        return QVariant();
    // The order of the tests sets the priority: exclusion hides every other role of the cell.
    if (excludedCols.contains(c) || excludedRows.contains(r))
        return QColor(192, 192, 192);
    // Empty cells are tested before the roles so that a gap in a name or axis line stands out.
    // Where a name or axis row crosses a name or Y column, an empty cell is normal and stays grey.
    if (isEmptyCell(cell(r, c))) {
        if ((nameRows.contains(r) || axisRows.contains(r)) && (yCols.contains(c) || nameCols.contains(c)))
            return QColor(192, 192, 192);
        return QColor(255, 149, 217);
    }
    if (nameRows.contains(r) || nameCols.contains(c))
        return QColor(238, 232, 170);
    if (axisRows.contains(r) || yCols.contains(c))
        return QColor(192, 220, 192);
    return QVariant();
}

bool LoadDataTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_grid || index.row() >= rowCount()
        || index.column() >= columnCount())
        return false;
    // The same swap as in cell, so an edit lands in the grid cell that is displayed at this
    // position.
    if (m_transposed)
        m_grid->set(index.column(), index.row(), value);
    else
        m_grid->set(index.row(), index.column(), value);
    return true;
}

QVariant LoadDataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    QString word;
    if (orientation == Qt::Horizontal) {
        // Exclusion is tested first here too, so header and background agree on an excluded line.
        if (excludedCols.contains(section))
            word = tr("Exclude");
        else if (nameCols.contains(section))
            word = tr("Name");
        else if (yCols.contains(section))
            word = tr("Y");
        else
            word = tr("X");
    } else {
        if (excludedRows.contains(section))
            word = tr("Exclude");
        else if (axisRows.contains(section))
            word = tr("Axis");
        else if (nameRows.contains(section))
            word = tr("Name");
        else
            word = tr("Sample");
    }
    // Sections count from 0 but are shown from 1: a name column at section 0 reads "1: Name".
    return QString(QString::number(section + 1) + QStringLiteral(": ") + word);
}

Qt::ItemFlags LoadDataTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

} // namespace QXlsx
