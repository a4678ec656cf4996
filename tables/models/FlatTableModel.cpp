/*
 * Turns QStandardItemModel into a flat table without items: index and cell checks rest on the
 * rowCount and columnCount of the subclass, and the item-based edits of the base are refused. Copy
 * and find hand the model to TableTextOps, while pasted text goes out cell by cell through the
 * virtual setData. A subclass that overrides setData therefore gains pasting through writeLines,
 * and one that doesn't stays read-only.
 */
#include "tables/models/FlatTableModel.h"

#include <QClipboard>
#include <QGuiApplication>

#include "nodes/core/NodeText.h"
#include "tables/models/TableTextOps.h"

FlatTableModel::FlatTableModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

QModelIndex FlatTableModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    // The index carries a position and no item pointer, so one kept across a change of the counts
    // can point outside the table; isCell tests it afresh.
    return createIndex(row, column);
}

QModelIndex FlatTableModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QModelIndex FlatTableModel::sibling(int row, int column, const QModelIndex& idx) const
{
    return idx.isValid() ? index(row, column) : QModelIndex();
}

bool FlatTableModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}

QVariant FlatTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    const QStringList titles = headerTitles(orientation);
    // A non-empty list is taken as complete: with 3 titles, section 3 stays blank, whereas with an
    // empty list section 3 reads 4.
    if (!titles.isEmpty()) {
        // Titles the program gave ("Sam. Name", "PC 1") show translated.
        if (section < titles.size())
            return KVB::Interfaces::NodeText::shown(titles.at(section));
        return QVariant();
    }
    return section + 1;
}

bool FlatTableModel::isCell(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.column() >= 0
           && index.row() < rowCount() && index.column() < columnCount();
}

QStringList FlatTableModel::headerTitles(Qt::Orientation) const
{
    return QStringList();
}

void FlatTableModel::rebind()
{
    beginResetModel();
    endResetModel();
}

bool FlatTableModel::copySelection(const QModelIndexList& selection)
{
    const QString text = TableTextOps::copyText(this, selection);
    // Null, not empty, is the sign of nothing to copy: an empty but non-null text still replaces
    // the clipboard.
    if (text.isNull())
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

QModelIndex FlatTableModel::findNext(const QModelIndex& start, const QString& text) const
{
    return TableTextOps::findFirst(this, start, [&](int r, int c) {
        // A case-sensitive prefix test on the cell's text: "1.2" finds 1.25 but not 11.2.
        return TableTextOps::cellText(this, r, c).startsWith(text);
    });
}

QModelIndexList FlatTableModel::findAll(const QModelIndex& start, const QString& text) const
{
    return TableTextOps::findEvery(this, start, [&](int r, int c) {
        return TableTextOps::cellText(this, r, c).startsWith(text);
    });
}

void FlatTableModel::writeLines(QStringList lines, int topRow, int leftColumn,
                                const std::function<void(int row, int col)>& written)
{
    // A lone empty line is kept, so it still counts as a line to write.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const int R = rowCount(), C = columnCount();
    for (int k = 0; k < lines.size(); ++k) {
        const int r = topRow + k;
        // Rows only grow from here, so the first one outside ends the paste: in a table of 5 rows,
        // 4 lines from row 3 fill rows 3 and 4.
        if (r < 0 || r >= R)
            break;
        const QStringList cells = TableTextOps::splitCells(lines.at(k));
        for (int j = 0; j < cells.size(); ++j) {
            const int c = leftColumn + j;
            if (c < 0 || c >= C)
                break;
            setData(index(r, c), cells.at(j), Qt::EditRole);
            if (written)
                written(r, c);
        }
    }
}

bool FlatTableModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

QMap<int, QVariant> FlatTableModel::itemData(const QModelIndex& index) const
{
    // Goes past QStandardItemModel to the version that gathers the roles through data(), which the
    // subclass answers.
    return QAbstractItemModel::itemData(index);
}

bool FlatTableModel::setItemData(const QModelIndex&, const QMap<int, QVariant>&)
{
    return false;
}

bool FlatTableModel::insertRows(int, int, const QModelIndex&)
{
    return false;
}

bool FlatTableModel::insertColumns(int, int, const QModelIndex&)
{
    return false;
}

bool FlatTableModel::removeRows(int, int, const QModelIndex&)
{
    return false;
}

bool FlatTableModel::removeColumns(int, int, const QModelIndex&)
{
    return false;
}

void FlatTableModel::sort(int, Qt::SortOrder) {}
