/*
 * Lists find hits in a table widget with 1-based positions, and turns selected lines back into
 * 0-based cell positions by reading columns 1 and 2 again.
 */
#include "tables/FindResultsTable.h"

#include <QStandardItemModel>
#include <QTableWidget>

#include <set>

void FindResultsTable::fill(QTableWidget* table, const QStringList& titles, const QModelIndexList& hits,
                            QStandardItemModel* model, const QString& dataName)
{
    if (hits.isEmpty())
        return;
    table->clear();
    table->show();
    table->setRowCount(hits.size());
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels(titles);
    for (int i = 0; i < hits.size(); ++i) {
        const QModelIndex& h = hits.at(i);
        bool ok = false;
        // A missing model or a value that is not a number shows as 0. Six significant digits are
        // kept, so 1234567 reads 1.23457e+06.
        double v = model ? model->data(model->index(h.row(), h.column())).toDouble(&ok) : 0.0;
        if (!ok)
            v = 0.0;
        table->setItem(i, 0, new QTableWidgetItem(dataName));
        table->setItem(i, 1, new QTableWidgetItem(QStringLiteral("%1").arg(h.row() + 1)));
        table->setItem(i, 2, new QTableWidgetItem(QStringLiteral("%1").arg(h.column() + 1)));
        table->setItem(i, 3, new QTableWidgetItem(QStringLiteral("%1").arg(v, 0, 'g', 6)));
    }
}

void FindResultsTable::chosenCells(QTableWidget* table, QList<int>& rows, QList<int>& columns)
{
    // The set sorts the lines and drops repeats. Results are appended, so the caller should pass
    // empty lists.
    std::set<int> chosen;
    for (const QModelIndex& i : table->selectionModel()->selectedRows())
        chosen.insert(i.row());
    for (int r : chosen) {
        if (!table->item(r, 1) || !table->item(r, 2))
            continue;
        rows.append(table->item(r, 1)->text().toInt() - 1);
        columns.append(table->item(r, 2)->text().toInt() - 1);
    }
}
