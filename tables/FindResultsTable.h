#pragma once

#include <QList>
#include <QModelIndexList>
#include <QStringList>

class QStandardItemModel;
class QTableWidget;

// The results list of the find dialogs: one line per hit with the data
// name, the 1-based row and column, and the value of the cell.
class FindResultsTable
{
public:
    // Shows the hits in table under the given four column titles; no hits
    // leave the table as it is.
    static void fill(QTableWidget* table, const QStringList& titles, const QModelIndexList& hits,
                     QStandardItemModel* model, const QString& dataName);
    // The 0-based rows and columns of the lines selected in table, in line
    // order, each line once.
    static void chosenCells(QTableWidget* table, QList<int>& rows, QList<int>& columns);
};
