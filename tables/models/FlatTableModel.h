#pragma once

#include <QStandardItemModel>

#include <functional>

// Base of the table models of matrices and subsets: a flat table whose
// cells are read from a node on every request.
//
// The base item model keeps no items and no counts: a table of 20,000 x
// 2,000 cells would otherwise cost a pointer per cell in QStandardItemModel.
// Indexes are made inside the counts that the subclass reports; header
// texts come from headerTitles (vertical, horizontal) or are the 1-based
// section numbers.
class FlatTableModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit FlatTableModel(QObject* parent = nullptr);
    using QObject::parent;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& idx) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The item-based operations of the base would look for items that do
    // not exist: cells are written through setData of the subclass only.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // True when index is a cell of this table.
    bool isCell(const QModelIndex& index) const;

    // Puts the copy text of the selection on the clipboard; false for an
    // empty selection.
    bool copySelection(const QModelIndexList& selection);
    // The first cell, in wrap order from start, whose text begins with
    // text; findAll gives every such cell.
    QModelIndex findNext(const QModelIndex& start, const QString& text) const;
    QModelIndexList findAll(const QModelIndex& start, const QString& text) const;

protected:
    // Titles of the header sections of one orientation; an empty list (or a
    // section beyond it) shows the section number counted from 1.
    virtual QStringList headerTitles(Qt::Orientation orientation) const;
    // Ends a reset begun by the subclass's binding.
    void rebind();
    // Writes pasted lines through setData, cell by cell from (topRow,
    // leftColumn) on, clipped to the table; the empty line a final line
    // break leaves is dropped. `written` is told each cell written.
    void writeLines(QStringList lines, int topRow, int leftColumn,
                    const std::function<void(int row, int col)>& written = {});
};
