#pragma once

#include "tables/models/MatrixTableModel.h"

// The centre table of a data matrix: one row per sample, one column per
// variable, each cell the value read live from the node. Edits go straight
// to the node; the table follows the node's value announcements, so every
// table of the same matrix shows an edit at once.
//
// Cells that hold no number hold NaN: an empty text or a text that is no
// number stores NaN.
class MatrixFixedCTableViewModel : public MatrixTableModel
{
    Q_OBJECT
public:
    explicit MatrixFixedCTableViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Binds the model to a node (null unbinds) and resets it.
    void setNodeMatrix(KVB::Interfaces::NodeMatrix* node);

    // Clipboard
    // Adds the label and X rows above and the name and Y columns on the
    // left of the block, each header cell marked with "!*".
    bool copySelectionWithHeaders(const QModelIndexList& selection);
    bool cutSelection(const QModelIndexList& selection);
    bool paste(QStringList lines, const QModelIndexList& selection);
    bool pasteBlock(QStringList lines, int topRow, int leftColumn);
    bool pasteWithHeaders(QStringList lines, const QModelIndexList& selection);

    // Structure
    bool insertLines(int position, int count, bool rows);
    bool appendLines(int count, bool rows);
    bool deleteSelection(const QModelIndexList& selection);
    bool convertColumnsToY(const QList<int>& columns);

    // Check data
    bool findIllegalCells(QModelIndexList& out) const;
    bool setValueAt(const QModelIndexList& cells, double value);

    // Find, replace, sort
    QModelIndex rangeFindNext(const QModelIndex& start, double min, double max) const;
    QModelIndexList rangeFindAll(const QModelIndex& start, double min, double max) const;
    bool replaceValueAt(const QModelIndex& index, double value);
    bool replaceAt(const QModelIndex& index, const QStringList& texts);
    // Every value within 1e-4 of the find text's number takes the
    // replacement; a find text that is no number matches nothing.
    bool replaceAll(const QStringList& texts);
    bool sortIncreasing(int column);
    bool sortDecreasing(int column);

private:
    void onValuesModified();

    QMetaObject::Connection m_valuesConnection;
};
