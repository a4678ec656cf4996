/*
 * Shows a worksheet to Qt views, with rows and columns swapped when transposed. Views count from 0
 * and the sheet from 1, so data and setData map a position in the same way, and the row and column
 * counts swap along with them. The mark lists are public fields looked up whenever a view asks;
 * they hold view positions, so they are compared with the view's row and column, not the sheet's.
 */
#include "import/core/SheetModelExt.h"

#include "xlsx/Cell.h"
#include "xlsx/Format.h"
#include "import/core/LoadDataTableModel.h"
#include "import/core/SheetModel.h"
#include "xlsx/Worksheet.h"

#include <QColor>

namespace QXlsx {

SheetModelExt::SheetModelExt(Worksheet* sheet, bool transposed, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(sheet), m_transposed(transposed)
{
}

int SheetModelExt::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_sheet || !m_sheet->dimension().isValid())
        return 0;
    // The counts run from the sheet's first row and column, not from where its data start: cells
    // in B3:D10 give 10 rows and 4 columns, or 4 rows and 10 columns when transposed.
    return m_transposed ? m_sheet->dimension().lastColumn() : m_sheet->dimension().lastRow();
}

int SheetModelExt::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_sheet || !m_sheet->dimension().isValid())
        return 0;
    return m_transposed ? m_sheet->dimension().lastRow() : m_sheet->dimension().lastColumn();
}

QVariant SheetModelExt::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_sheet)
        return QVariant();
    const int r = index.row();
    const int c = index.column();
    // Transposed, view row 2 and column 0 mean sheet row 1 and column 3.
    const int row = (m_transposed ? c : r) + 1;
    const int column = (m_transposed ? r : c) + 1;
    const Cell* cell = m_sheet->cellAt(row, column);
    if (!cell)
        return QVariant();
    // The first test that matches sets the colour, so an empty cell keeps its own colour even in
    // an excluded column, and exclusion hides the other marks. An unmarked cell falls through to
    // cellRole.
    if (role == Qt::BackgroundRole) {
        if (LoadDataTableModel::isEmptyCell(m_sheet->read(row, column)))
            return QColor(255, 149, 217);
        if (excludedCols.contains(c) || excludedRows.contains(r))
            return QColor(192, 192, 192);
        if (nameRows.contains(r) || nameCols.contains(c))
            return QColor(238, 232, 170);
        if (axisRows.contains(r) || yCols.contains(c))
            return QColor(192, 220, 192);
    }
    return SheetModel::cellRole(*m_sheet, *cell, row, column, role);
}

bool SheetModelExt::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_sheet)
        return false;
    const int row = (m_transposed ? index.column() : index.row()) + 1;
    const int column = (m_transposed ? index.row() : index.column()) + 1;
    return m_sheet->write(row, column, value, Format());
}

QVariant SheetModelExt::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    QString word;
    if (orientation == Qt::Horizontal)
        word = excludedCols.contains(section) ? tr("Exclude")
               : nameCols.contains(section)   ? tr("Name")
               : yCols.contains(section)      ? tr("Y")
                                              : tr("X");
    else
        word = excludedRows.contains(section) ? tr("Exclude")
               : axisRows.contains(section)   ? tr("Axis")
               : nameRows.contains(section)   ? tr("Name")
                                              : tr("Sample");
    // Section 0 listed only in yCols reads "1: Y".
    return QString(QString::number(section + 1) + QStringLiteral(": ") + word);
}

Qt::ItemFlags SheetModelExt::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

} // namespace QXlsx
