#pragma once

#include <QList>
#include <QModelIndexList>
#include <armadillo>

#include <functional>

class QAbstractItemModel;

// Gathers the selected cells of a table as rows for the sample database:
// the distinct rows by the distinct columns (both ascending), values read
// from the table's display data, with the X values of the columns on top
// when the table has an X axis.
class SampleRowsCollector
{
public:
    struct Result
    {
        arma::mat data;     // (X row +) one row per selected row
        QList<int> rows;    // the selected rows, ascending
        QList<int> cols;    // the selected columns, ascending
    };
    // xOf gives the X value of a column; leave it empty for a table
    // without X.
    static Result collect(const QAbstractItemModel& model, const QModelIndexList& cells,
                          const std::function<double(int)>& xOf);
};
