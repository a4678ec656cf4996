/*
 * Sorts a two-column table and keeps the header arrows in step with the order. Each column
 * remembers its own last direction, so a click reverses that column's previous sort, even if the
 * other column was sorted in between.
 */
#include "varsel/dialogs/TwoColumnSort.h"

#include <QIcon>
#include <QTableWidget>

void TwoColumnSort::changeSort(QTableWidget* table, int column)
{
    if (!table || column < 0 || column > 1 || table->columnCount() < 2)
        return;
    if (m_ascending[column]) {
        table->sortItems(column, Qt::DescendingOrder);
        table->horizontalHeaderItem(column)->setIcon(QIcon(QStringLiteral(":/res/down.png")));
        m_ascending[column] = false;
    } else {
        table->sortItems(column, Qt::AscendingOrder);
        table->horizontalHeaderItem(column)->setIcon(QIcon(QStringLiteral(":/res/up.png")));
        m_ascending[column] = true;
    }
    // 1 - column is the other header, and the null icon clears its arrow.
    table->horizontalHeaderItem(1 - column)->setIcon(QIcon());
}

void TwoColumnSort::reset(QTableWidget* table)
{
    if (!table || table->columnCount() < 2)
        return;
    table->sortItems(0, Qt::AscendingOrder);
    table->horizontalHeaderItem(0)->setIcon(QIcon(QStringLiteral(":/res/up.png")));
    m_ascending[0] = true;
    table->horizontalHeaderItem(1)->setIcon(QIcon());
}
