#include "FlatTableModel.h"

FlatTableModel::FlatTableModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

QModelIndex FlatTableModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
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
    if (!titles.isEmpty()) {
        if (section < titles.size())
            return titles.at(section);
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

bool FlatTableModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

QMap<int, QVariant> FlatTableModel::itemData(const QModelIndex& index) const
{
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
