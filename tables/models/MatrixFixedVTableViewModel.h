#pragma once

#include "tables/models/MatrixFixedHeaderTableModel.h"

// The fixed columns left of a matrix's values: its name columns (texts),
// then its Y columns (numbers), one row per sample. Column headers are the
// name-column titles then the Y titles. An edit rebinds the table and tells
// every view of the node (updataModel). A pasted block whose first line
// holds "*" (a copy with headers) pastes nothing.
class MatrixFixedVTableViewModel : public MatrixFixedHeaderTableModel
{
    Q_OBJECT
public:
    explicit MatrixFixedVTableViewModel(QObject* parent = nullptr);

    // True for a column that holds names (texts), false for a Y column.
    bool isNameColumn(int column) const;

    bool insertLabelColumns(const QModelIndexList& selection);
    bool insertYColumns(const QModelIndexList& selection);
    bool appendLabelColumn();
    bool appendYColumn();
    bool deleteColumns(const QModelIndexList& selection);
    bool convertYToData(const QModelIndexList& selection);
    // Writes the source cell's text into the source's column of every row
    // of the selection.
    bool brush(const QModelIndexList& selection, const QModelIndex& source);
    bool sortIncreasing(int column);
    bool sortDecreasing(int column);

protected:
    bool refusesPaste(const QStringList& lines) const override;
};
