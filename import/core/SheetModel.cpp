/*
 * Maps a view's 0-based indexes onto the 1-based rows and columns of a worksheet, reading and
 * writing the sheet directly without a copy in between. data() looks up the stored cell and leaves
 * it to cellRole() to choose what a role gets from its value and format. The model does not delete
 * the sheet and is not told when it goes, so the sheet has to outlive it; a null sheet gives an
 * empty table.
 */
#include "import/core/SheetModel.h"

#include "xlsx/Cell.h"
#include "xlsx/Format.h"
#include "xlsx/Worksheet.h"

#include <QBrush>

namespace QXlsx {

SheetModel::SheetModel(Worksheet* sheet, QObject* parent) : QAbstractTableModel(parent), m_sheet(sheet) {}

int SheetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_sheet || !m_sheet->dimension().isValid())
        return 0;
    // This is the last used row, not the number of used rows: cells in C5:D8 alone give 8 rows and
    // 4 columns. Blank leading rows are therefore shown, and a view row plus 1 is the sheet row.
    return m_sheet->dimension().lastRow();
}

int SheetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_sheet || !m_sheet->dimension().isValid())
        return 0;
    return m_sheet->dimension().lastColumn();
}

QVariant SheetModel::cellRole(const Worksheet& sheet, const Cell& cell, int row, int column, int role)
{
    const QVariant read = sheet.read(row, column);
    const Format fmt = cell.format();
    switch (role) {
    case Qt::DisplayRole:
        // A date is stored as a serial number, so the converted value is shown for it instead of
        // the raw one.
        return cell.isDateTime() ? read : cell.value();
    case Qt::EditRole:
        return read;
    case Qt::FontRole:
        return fmt.hasFontData() ? QVariant(fmt.font()) : QVariant();
    case Qt::TextAlignmentRole: {
        // The two directions are combined into one set of flags; an alignment not listed adds
        // nothing, so a cell with neither gives 0.
        int a = 0;
        switch (fmt.horizontalAlignment()) {
        case Format::AlignLeft: a |= Qt::AlignLeft; break;
        case Format::AlignHCenter: a |= Qt::AlignHCenter; break;
        case Format::AlignRight: a |= Qt::AlignRight; break;
        case Format::AlignHJustify: a |= Qt::AlignJustify; break;
        default: break;
        }
        switch (fmt.verticalAlignment()) {
        case Format::AlignTop: a |= Qt::AlignTop; break;
        case Format::AlignVCenter: a |= Qt::AlignVCenter; break;
        case Format::AlignBottom: a |= Qt::AlignBottom; break;
        default: break;
        }
        return a;
    }
    case Qt::ForegroundRole:
        // Without a valid colour the answer is empty, which leaves the view to its own palette.
        return fmt.fontColor().isValid() ? QVariant(QBrush(fmt.fontColor())) : QVariant();
    case Qt::BackgroundRole:
        return fmt.patternBackgroundColor().isValid() ? QVariant(QBrush(fmt.patternBackgroundColor())) : QVariant();
    default:
        return QVariant();
    }
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_sheet)
        return QVariant();
    const Cell* cell = m_sheet->cellAt(index.row() + 1, index.column() + 1);
    if (!cell)
        return QVariant();
    return cellRole(*m_sheet, *cell, index.row() + 1, index.column() + 1, role);
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_sheet)
        return false;
    return m_sheet->write(index.row() + 1, index.column() + 1, value, Format());
}

QString SheetModel::columnLetters(int position)
{
    QString out;
    int n = position + 1;
    while (n > 0) {
        // The letters have no zero digit, so 1 is taken off before each division. Position 27
        // starts with n = 28: d = 1 gives B and n becomes 1, then d = 0 gives A, so the result is
        // AB. Position 25 gives Z alone, and a negative position gives an empty string.
        const int d = (n - 1) % 26;
        out.prepend(QChar('A' + d));
        n = (n - 1) / 26;
    }
    return out;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return columnLetters(section);
    return section + 1;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Positions without a stored cell are editable too, so setData() can be asked to write to a
    // blank one.
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

} // namespace QXlsx
