#pragma once

#include <QPointer>

#include "FlatTableModel.h"

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// The fixed columns left of a matrix's values: its name columns (texts),
// then its Y columns (numbers), one row per sample. Column headers are the
// name-column titles then the Y titles. An edit rebinds the table and tells
// every view of the node (updataModel).
class MatrixFixedVTableViewModel : public FlatTableModel
{
    Q_OBJECT
public:
    explicit MatrixFixedVTableViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setNodeMatrix(KVB::Interfaces::NodeMatrix* node);
    KVB::Interfaces::NodeMatrix* nodeMatrix() const;
    // True for a column that holds names (texts), false for a Y column.
    bool isNameColumn(int column) const;

    bool copySelection(const QModelIndexList& selection);
    bool cutSelection(const QModelIndexList& selection);
    // A first line holding "*" (a copy with headers) pastes nothing.
    bool paste(QStringList lines, const QModelIndexList& selection);
    bool pasteBlock(QStringList lines, int topRow, int leftColumn);

    bool insertLabelColumns(const QModelIndexList& selection);
    bool insertYColumns(const QModelIndexList& selection);
    bool appendLabelColumn();
    bool appendYColumn();
    bool deleteColumns(const QModelIndexList& selection);
    bool convertYToData(const QModelIndexList& selection);
    // Writes the source cell's text into the source's column of every row
    // of the selection.
    bool brush(const QModelIndexList& selection, const QModelIndex& source);

    bool findIllegalCells(QModelIndexList& out) const;
    bool setTextAt(const QModelIndexList& cells, const QString& text);

    QModelIndex findNext(const QModelIndex& start, const QString& text) const;
    QModelIndexList findAll(const QModelIndex& start, const QString& text) const;
    QModelIndex rangeFindNext(const QModelIndex& start, double min, double max) const;
    bool replaceAt(const QModelIndex& index, const QStringList& texts);
    bool replaceAll(const QStringList& texts);
    bool sortIncreasing(int column);
    bool sortDecreasing(int column);

protected:
    QStringList headerTitles(Qt::Orientation orientation) const override;

private:
    void announce();

    QPointer<KVB::Interfaces::NodeMatrix> m_node;
    bool m_bulk = false;
};
