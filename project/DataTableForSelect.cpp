/*
 * Turns a matrix window into a table in which lines can only be picked, and keeps the picked line
 * numbers as text. A selection by the user reaches the slot of the current mode, which rewrites
 * that mode's text and emits updateLineEditContents. A selection by number goes through
 * selectLines, which cuts this connection while it works, so the text stays and no signal comes
 * back to the caller.
 */
#include "project/DataTableForSelect.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "tables/FreezeTabeView.h"
#include "nodes/core/NodeBase.h"
#include "tables/tableView.h"

using KVB::Interfaces::NodeBase;

// ---------------------------------------------------------------- picker

namespace {
// Turns 0-based lines into 1-based text: 4,0,1,1 becomes "1,2,5". Sorting comes first because
// std::unique removes only neighbouring duplicates. No lines give an empty text.
QString joinNumbers(QList<int> lines)
{
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QStringList parts;
    for (int l : lines)
        parts << QString::number(l + 1);
    return parts.join(QLatin1Char(','));
}
} // namespace

DataTableForSelect::DataTableForSelect(NodeBase* matrix, bool rows)
    : MdiChildMatrix(matrix)
{
    // The picker lives inside its dialog.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Without an editor a bare table takes its place, so m_table is never null after construction.
    // It has no model and hence no selection model, which connectSelection and selectLines check
    // for.
    FreezeTabeView* e = editor();
    if (!e) {
        m_table = new QTableView(this);
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_table);
        setRowsMode(rows);
        return;
    }
    m_table = e->centreTable();
    QTableView* tables[] = {e->centreTable(), e->fixedColumnTable(), e->fixedRowTable()};
    // Double-clicking a header of the fixed tables adds no fixed line.
    disconnect(e->fixedColumnTable()->horizontalHeader(), &QHeaderView::sectionDoubleClicked, e, nullptr);
    disconnect(e->fixedRowTable()->verticalHeader(), &QHeaderView::sectionDoubleClicked, e, nullptr);
    for (QTableView* t : tables) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // No context menus, and the Control keys edit nothing (copying stays).
        for (QWidget* w : {static_cast<QWidget*>(t), static_cast<QWidget*>(t->horizontalHeader()),
                           static_cast<QWidget*>(t->verticalHeader())})
            w->setContextMenuPolicy(Qt::NoContextMenu);
        // Only these signals are cut, each from e alone, so whatever else the table sends still
        // arrives.
        if (auto* keys = qobject_cast<tableView*>(t)) {
            disconnect(keys, &tableView::signal_paste, e, nullptr);
            disconnect(keys, &tableView::signal_cut, e, nullptr);
            disconnect(keys, &tableView::signal_goto, e, nullptr);
            disconnect(keys, &tableView::signal_find, e, nullptr);
            disconnect(keys, &tableView::signal_rangeFind, e, nullptr);
            disconnect(keys, &tableView::signal_replace, e, nullptr);
            disconnect(keys, &tableView::signal_check, e, nullptr);
        }
    }
    if (auto* corner = e->centreTable()->findChild<QAbstractButton*>())
        corner->setContextMenuPolicy(Qt::NoContextMenu);
    e->cornerButton()->setContextMenuPolicy(Qt::NoContextMenu);
    // Only the centre table picks.
    e->fixedColumnTable()->setSelectionMode(QAbstractItemView::NoSelection);
    e->fixedRowTable()->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Comes last because it works on m_table and makes the first connection to its selection.
    setRowsMode(rows);
}

QTableView* DataTableForSelect::getTableView()
{
    return m_table;
}

// Listens to the selection with the slot of the current mode, or with none when on is false. Both
// slots are dropped first, so repeated calls never connect twice and a change of mode leaves no
// old slot behind.
void DataTableForSelect::connectSelection(bool on)
{
    QItemSelectionModel* sm = m_table->selectionModel();
    if (!sm)
        return;
    disconnect(sm, &QItemSelectionModel::selectionChanged, this, &DataTableForSelect::getUserSelectedRows);
    disconnect(sm, &QItemSelectionModel::selectionChanged, this, &DataTableForSelect::getUserSelectedCols);
    if (!on)
        return;
    if (m_rowsMode)
        connect(sm, &QItemSelectionModel::selectionChanged, this, &DataTableForSelect::getUserSelectedRows);
    else
        connect(sm, &QItemSelectionModel::selectionChanged, this, &DataTableForSelect::getUserSelectedCols);
}

void DataTableForSelect::setRowsMode(bool rows)
{
    // Must be set before connectSelection, which chooses the slot by it.
    m_rowsMode = rows;
    m_table->setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectColumns);
    connectSelection(true);
}

void DataTableForSelect::getUserSelectedRows(const QItemSelection&, const QItemSelection&)
{
    if (m_rowsGuard) {
        m_rowsGuard = false;
        return;
    }
    QList<int> lines;
    // selectedRows returns only rows selected across all columns, as one index each in column 0,
    // so a row is not listed once per cell.
    for (const QModelIndex& i : m_table->selectionModel()->selectedRows(0))
        lines << i.row();
    m_rowsText = joinNumbers(lines);
    emit updateLineEditContents();
}

void DataTableForSelect::getUserSelectedCols(const QItemSelection&, const QItemSelection&)
{
    if (m_colsGuard) {
        m_colsGuard = false;
        return;
    }
    QList<int> lines;
    for (const QModelIndex& i : m_table->selectionModel()->selectedColumns(0))
        lines << i.column();
    m_colsText = joinNumbers(lines);
    emit updateLineEditContents();
}

// Replaces the selection with the lines of the given 1-based numbers. An empty list, or a matrix
// without cells, just clears it.
bool DataTableForSelect::selectLines(const QList<int>& numbers, bool rows)
{
    // The program's own selection does not rewrite the texts: the table is
    // not listened to meanwhile (the guards stay clear for the user).
    QItemSelectionModel* sm = m_table->selectionModel();
    if (!sm)
        return true;
    // Has to come before clearSelection, which would otherwise reach the slot and empty the text
    // the user is typing.
    connectSelection(false);
    sm->clearSelection();
    QAbstractItemModel* model = m_table->model();
    const int count = !model ? 0 : rows ? model->rowCount() : model->columnCount();
    const int other = !model ? 0 : rows ? model->columnCount() : model->rowCount();
    QItemSelection selection;
    if (other > 0) {
        for (int n : numbers) {
            if (n < 1 || n > count)
                continue;
            // The two corners span the whole line: number 3 in a matrix of 4 columns runs from
            // cell (2,0) to (2,3) in rows mode.
            const QModelIndex first = rows ? model->index(n - 1, 0) : model->index(0, n - 1);
            const QModelIndex last = rows ? model->index(n - 1, other - 1) : model->index(other - 1, n - 1);
            selection.select(first, last);
        }
    }
    sm->select(selection, QItemSelectionModel::Select);
    // No path may return between the disconnection and this line, or the user's picks would go
    // unnoticed.
    connectSelection(true);
    return true;
}

// Does not switch the mode; the user's next pick is still read by the mode set before.
bool DataTableForSelect::selectRowsByNumbers(const QList<int>& numbers)
{
    return selectLines(numbers, true);
}

bool DataTableForSelect::selectColumnsByNumbers(const QList<int>& numbers)
{
    return selectLines(numbers, false);
}
