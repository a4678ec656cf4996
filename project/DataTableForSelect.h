#pragma once

#include <QItemSelection>
#include <QList>
#include <QString>

#include "tables/MdiChildMatrix.h"

class QTableView;

// The picking table of the range dialogs: a matrix window
// (frozen label and X rows, frozen name and Y columns) locked down for
// picking: no editing, no context menus, no editing keys, no fixed lines
// added by double-clicking a header. The user selects whole rows (rows mode)
// or whole columns in the centre table, and the window keeps the picked
// line numbers as text: 1-based, ascending, each once, joined by ","
// ("1,2,5").
class DataTableForSelect : public MdiChildMatrix
{
    Q_OBJECT
public:
    // matrix: a data matrix (0x200) or result matrix (0x207); any other node
    // gives an empty table.
    DataTableForSelect(KVB::Interfaces::NodeBase* matrix, bool rows);

    QString rowsText() const { return m_rowsText; }
    QString columnsText() const { return m_colsText; }
    // Select the rows (columns) of 1-based numbers; numbers outside the
    // matrix select nothing. The selection made here does not rewrite the
    // texts; the next change made by the user does.
    bool selectRowsByNumbers(const QList<int>& numbers);
    bool selectColumnsByNumbers(const QList<int>& numbers);
    // Rows mode (true) picks whole rows, columns mode whole columns.
    void setRowsMode(bool rows);
    bool isRowsMode() const { return m_rowsMode; }

signals:
    void updateLineEditContents();

public slots:
    void getUserSelectedRows(const QItemSelection& selected, const QItemSelection& deselected);
    void getUserSelectedCols(const QItemSelection& selected, const QItemSelection& deselected);
    // The centre table (an empty one for a node without a matrix editor).
    QTableView* getTableView();

private:
    bool selectLines(const QList<int>& numbers, bool rows);
    void connectSelection(bool on);

    QString m_rowsText;
    bool m_rowsGuard = false;
    QString m_colsText;
    bool m_colsGuard = false;
    bool m_rowsMode = true;
    QTableView* m_table = nullptr;
};
