#pragma once

#include <QPointer>

#include "FlatTableModel.h"

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// The fixed rows above a matrix's values: its label rows (texts), then its
// X rows (numbers), one column per variable. Row headers are the label-row
// titles then the X titles. An edit rebinds the table and tells every view
// of the node (updataModel).
class MatrixFixedHTableViewModel : public FlatTableModel
{
    Q_OBJECT
public:
    explicit MatrixFixedHTableViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setNodeMatrix(KVB::Interfaces::NodeMatrix* node);
    KVB::Interfaces::NodeMatrix* nodeMatrix() const;
    // True for a row that holds labels (texts), false for an X row.
    bool isLabelRow(int row) const;

    bool copySelection(const QModelIndexList& selection);
    bool cutSelection(const QModelIndexList& selection);
    bool paste(QStringList lines, const QModelIndexList& selection);
    bool pasteBlock(QStringList lines, int topRow, int leftColumn);

    bool insertLabelRows(const QModelIndexList& selection);
    bool insertXRows(const QModelIndexList& selection);
    bool appendLabelRow();
    bool appendXRow();
    bool deleteRows(const QModelIndexList& selection);

    bool findIllegalCells(QModelIndexList& out) const;
    bool setTextAt(const QModelIndexList& cells, const QString& text);

    QModelIndex findNext(const QModelIndex& start, const QString& text) const;
    QModelIndexList findAll(const QModelIndex& start, const QString& text) const;
    QModelIndex rangeFindNext(const QModelIndex& start, double min, double max) const;
    bool replaceAt(const QModelIndex& index, const QStringList& texts);
    bool replaceAll(const QStringList& texts);

protected:
    QStringList headerTitles(Qt::Orientation orientation) const override;

private:
    // Rebinds and tells the other views of the node.
    void announce();

    QPointer<KVB::Interfaces::NodeMatrix> m_node;
    bool m_bulk = false;
};
