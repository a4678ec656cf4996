/*
 * Fills the result table with the selected variables and keeps it sorted, with an arrow icon on
 * the sorted column. Both fill methods rebuild the rows from the command's selected indices,
 * update the OK button and finish with a reset to ascending variable number. changeSort then flips
 * the direction of a column using the remembered m_sortAscending flags. fillResultTable takes its
 * states from the frame's variableStates, so the plot marks must be drawn first, whereas
 * fillResultTableNoValue works the states out itself.
 */
#include "varsel/frame/VarSelectResultTable.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

#include "nodes/varsel/NodeCommandVarSel.h"
#include "varsel/frame/VarSelectFrameCore.h"

using namespace KVB::Interfaces;

namespace {

// Reads a whole table cell that holds a number stored as such.
QTableWidgetItem* numberItem(double value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

// Stored as a number and not as text, so that sorting puts variable 9 before variable 10.
QTableWidgetItem* unsignedItem(unsigned int value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

} // namespace

void VarSelectResultTable::enableOkFromFlags()
{
    // OK needs a result and an unlocked project, and any text left in notFoundLineEdit still
    // blocks it.
    bool enable = (m_frame.resultShown || m_frame.secondResult) && !m_frame.isLockedProject();
    if (enable && m_frame.notFoundLineEdit && !m_frame.notFoundLineEdit->text().isEmpty())
        enable = false;
    m_frame.okBtn->setEnabled(enable);
}

void VarSelectResultTable::fillResultTable(const arma::mat& values, NodeCommandVarSel* command)
{
    if (!command)
        return;
    // With sorting on, the table could move a row as soon as one cell is set, and the row's other
    // cells would land elsewhere.
    m_frame.resultTable->setSortingEnabled(false);
    m_frame.resultTable->clearContents();
    m_frame.resultTable->setRowCount(0);
    const arma::Col<unsigned int>& selected = command->getSelectedIndex();
    m_frame.resultTable->setRowCount(int(selected.n_elem));
    for (arma::uword i = 0; i < selected.n_elem; ++i) {
        const unsigned int s = selected(i);
        m_frame.resultTable->setItem(int(i), 0, unsignedItem(s + 1));
        // Without a value the cell stays missing, and sortTable places such rows last.
        if (values.n_rows > 0 && s < values.n_cols)
            m_frame.resultTable->setItem(int(i), 1, numberItem(values(0, s)));
        const auto it = m_frame.variableStates.constFind(int(s) + 1);
        if (it != m_frame.variableStates.constEnd())
            m_frame.resultTable->setItem(int(i), 2, new QTableWidgetItem(it.value()));
    }
    enableOkFromFlags();
    // Called through the frame because the method is virtual there and a twin may override it.
    m_frame.resetResultSort();
}

void VarSelectResultTable::fillResultTableNoValue(NodeCommandVarSel* command)
{
    if (!command)
        return;
    m_frame.resultTable->setSortingEnabled(false);
    m_frame.resultTable->clearContents();
    m_frame.resultTable->setRowCount(0);
    const bool pane = m_frame.isPaneFrame();
    QMap<int, QString> states;
    for (unsigned int s : command->getSelectedIndex())
        states.insert(int(s) + 1, pane ? QStringLiteral("Selected") : tr("Selected"));
    // The typed numbers are already 1-based, so unlike the selected indices they get no + 1. For
    // "3, 7" the keys are 3 and 7, and they overwrite "Selected". A listed number that the command
    // did not select gets no row, since the rows come from the selection alone.
    for (const QString& part : m_frame.includeLineEdit->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        states.insert(int(part.trimmed().toDouble()), pane ? QStringLiteral("Included by Force") : tr("Included by Force"));
    const arma::Col<unsigned int>& selected = command->getSelectedIndex();
    m_frame.resultTable->setRowCount(int(selected.n_elem));
    for (arma::uword i = 0; i < selected.n_elem; ++i) {
        const unsigned int s = selected(i);
        m_frame.resultTable->setItem(int(i), 0, unsignedItem(s + 1));
        m_frame.resultTable->setItem(int(i), 1, new QTableWidgetItem(states.value(int(s) + 1)));
    }
    enableOkFromFlags();
    m_frame.resetResultSort();
}

namespace {

// A stable sort of the table's rows by one column; empty cells last in
// either direction.
void sortTable(QTableWidget* table, int column, bool ascending)
{
    const int rows = table->rowCount();
    const int cols = table->columnCount();
    QVector<QVector<QTableWidgetItem*>> content(rows);
    for (int r = 0; r < rows; ++r) {
        content[r].resize(cols);
        // takeItem passes ownership to this function without deleting the item, so each one taken
        // must be set back into the table below.
        for (int c = 0; c < cols; ++c)
            content[r][c] = table->takeItem(r, c);
    }
    // A missing item and one with empty text both count as empty and give null.
    auto key = [column](const QVector<QTableWidgetItem*>& row) -> QTableWidgetItem* {
        QTableWidgetItem* item = row.value(column);
        return item && !item->data(Qt::DisplayRole).toString().isEmpty() ? item : nullptr;
    };
    auto less = [](QTableWidgetItem* a, QTableWidgetItem* b) {
        const QVariant va = a->data(Qt::DisplayRole), vb = b->data(Qt::DisplayRole);
        // Numbers compare by value, but a text on either side makes the comparison follow the
        // locale's text order.
        if (va.type() != QVariant::String && vb.type() != QVariant::String)
            return va.toDouble() < vb.toDouble();
        return QString::localeAwareCompare(va.toString(), vb.toString()) < 0;
    };
    std::stable_sort(content.begin(), content.end(),
                     [&](const QVector<QTableWidgetItem*>& x, const QVector<QTableWidgetItem*>& y) {
                         QTableWidgetItem* a = key(x);
                         QTableWidgetItem* b = key(y);
                         // A filled cell goes before an empty one whatever the direction, and two
                         // empty cells count as equal, which keeps the ordering valid for the
                         // sort.
                         if (!a || !b)
                             return a && !b;
                         // Descending swaps the arguments instead of negating the result, so equal
                         // cells stay equal and keep their previous order.
                         return ascending ? less(a, b) : less(b, a);
                     });
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (content[r][c])
                table->setItem(r, c, content[r][c]);
}

} // namespace

void VarSelectResultTable::dropValueColumn()
{
    // The state column moves from 2 to 1, where fillResultTableNoValue writes it. Call this once
    // per table, as a second call would remove the state column too.
    m_frame.resultTable->removeColumn(1);
    m_frame.resultTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

void VarSelectResultTable::changeSort(int column)
{
    const int cols = m_frame.resultTable->columnCount();
    // The check against cols covers the two-column table left by dropValueColumn, where column 2
    // no longer exists.
    if (column < 0 || column > 2 || column >= cols)
        return;
    // A column last sorted ascending is now sorted descending, and the reverse. After
    // resetResultSort the first change on column 0 therefore gives descending order.
    const bool descending = m_sortAscending[column];
    sortTable(m_frame.resultTable, column, !descending);
    m_frame.resultTable->horizontalHeaderItem(column)->setIcon(
        QIcon(descending ? QStringLiteral(":/res/down.png") : QStringLiteral(":/res/up.png")));
    m_sortAscending[column] = !descending;
    // Only the sorted column keeps an arrow; columns without a header item are skipped.
    for (int c = 0; c < cols; ++c)
        if (c != column && m_frame.resultTable->horizontalHeaderItem(c))
            m_frame.resultTable->horizontalHeaderItem(c)->setIcon(QIcon());
}

void VarSelectResultTable::resetResultSort()
{
    sortTable(m_frame.resultTable, 0, true);
    m_frame.resultTable->horizontalHeaderItem(0)->setIcon(QIcon(QStringLiteral(":/res/up.png")));
    // Records the order just made, so that the next changeSort on this column turns it round.
    m_sortAscending[0] = true;
    for (int c = 1; c < m_frame.resultTable->columnCount(); ++c)
        if (m_frame.resultTable->horizontalHeaderItem(c))
            m_frame.resultTable->horizontalHeaderItem(c)->setIcon(QIcon());
}
