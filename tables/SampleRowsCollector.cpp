/*
 * Turns a loose selection into a full matrix by collecting its distinct rows and columns, sorting
 * them and reading the model at each crossing, selected or not.
 */
#include "tables/SampleRowsCollector.h"

#include <QAbstractItemModel>

#include <algorithm>

SampleRowsCollector::Result SampleRowsCollector::collect(const QAbstractItemModel& model, const QModelIndexList& cells,
                                                         const std::function<double(int)>& xOf)
{
    Result r;
    for (const QModelIndex& i : cells) {
        if (!r.rows.contains(i.row()))
            r.rows << i.row();
        if (!r.cols.contains(i.column()))
            r.cols << i.column();
    }
    std::sort(r.rows.begin(), r.rows.end());
    std::sort(r.cols.begin(), r.cols.end());
    const arma::uword top = xOf ? 1 : 0;
    // Selected cells (2,1) and (0,3) give rows 0, 2 and columns 1, 3: a 2 by 2 matrix, or 3 by 2
    // with X. Display data that is not a number is read as 0.
    r.data.zeros(arma::uword(r.rows.size()) + top, arma::uword(r.cols.size()));
    for (int j = 0; j < r.cols.size(); ++j) {
        if (xOf)
            r.data(0, arma::uword(j)) = xOf(r.cols.at(j));
        for (int i = 0; i < r.rows.size(); ++i)
            r.data(arma::uword(i) + top, arma::uword(j)) =
                model.data(model.index(r.rows.at(i), r.cols.at(j)), Qt::DisplayRole).toDouble();
    }
    return r;
}
