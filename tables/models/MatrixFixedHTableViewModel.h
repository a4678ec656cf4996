#pragma once

#include "tables/models/MatrixFixedHeaderTableModel.h"

// The fixed rows above a matrix's values: its label rows (texts), then its
// X rows (numbers), one column per variable. Row headers are the label-row
// titles then the X titles. An edit rebinds the table and tells every view
// of the node (updataModel).
class MatrixFixedHTableViewModel : public MatrixFixedHeaderTableModel
{
    Q_OBJECT
public:
    explicit MatrixFixedHTableViewModel(QObject* parent = nullptr);

    // True for a row that holds labels (texts), false for an X row.
    bool isLabelRow(int row) const;

    bool insertLabelRows(const QModelIndexList& selection);
    bool insertXRows(const QModelIndexList& selection);
    bool appendLabelRow();
    bool appendXRow();
    bool deleteRows(const QModelIndexList& selection);
};
