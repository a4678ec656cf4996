#pragma once

#include <QAbstractTableModel>
#include <QItemSelection>
#include <QList>
#include <QPointer>
#include <QString>

#include "MdiChild.h"
#include "NodeMatrix.h"

class QTableView;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Read-only view of a data matrix for picking lines: one cell per value,
// the row numbers with the first name column as row headers, the column
// numbers with the first label (or X value) as column headers.
class MatrixPickModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit MatrixPickModel(KVB::Interfaces::NodeMatrix* matrix, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QPointer<KVB::Interfaces::NodeMatrix> m_matrix;
};

// The picking table of the range dialogs (Part 3.112): a matrix window whose
// table is locked down for picking (no editing, no context menus), where the
// user selects whole rows (rows mode) or whole columns, and which keeps the
// picked line numbers as text: 1-based, ascending, each once, joined by ","
// ("1,2,5").
class DataTableForSelect : public MdiChild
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
    MatrixPickModel* m_model = nullptr;
};
