/*
 * Reads runs of cells in a model row as numbers, works out the decimals they need and collects
 * each row's minimum and maximum as text.
 */
#include "sampledb/ImportRowValues.h"

#include "import/core/LoadModeMatrixBuilder.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <cmath>

arma::rowvec ImportRowValues::values(const QAbstractItemModel* model, int row, int col0, int n)
{
    arma::rowvec v(std::max(0, n), arma::fill::zeros);
    if (!model || row < 0 || row >= model->rowCount())
        return v;
    const int cols = model->columnCount();
    for (int k = 0; k < n; ++k) {
        const int c = col0 + k;
        // A cell outside the model, like one without a finite number, leaves its 0 in place, so
        // v[k] still belongs to column col0 + k.
        if (c < 0 || c >= cols)
            continue;
        double x = 0;
        if (LoadModeMatrixBuilder::cellNumber(model->data(model->index(row, c), Qt::DisplayRole), x)
            && std::isfinite(x))
            v[k] = x;
    }
    return v;
}

int ImportRowValues::decimalsOf(double v)
{
    if (!std::isfinite(v))
        return 0;
    double scaled = v;
    // The tolerance absorbs binary rounding. 0.25 goes 0.25, 2.5, 25 and gives 2, if maxDecimals
    // allows it.
    for (int d = 0; d < maxDecimals; ++d, scaled *= 10.0)
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
            return d;
    return maxDecimals;
}

int ImportRowValues::decimalsOf(const arma::rowvec& v, int atLeast)
{
    int decimals = atLeast;
    // Stops early once maxDecimals is reached.
    for (arma::uword k = 0; k < v.n_elem && decimals < maxDecimals; ++k)
        decimals = std::max(decimals, decimalsOf(v[k]));
    return decimals;
}

QString ImportRowValues::numberText(double v)
{
    return QStringLiteral("%1").arg(v);
}

ImportRowValues::Extremes ImportRowValues::extremes(const QAbstractItemModel* model, int first, int count, int col0,
                                                    int n, int skip, bool digits)
{
    Extremes out;
    for (int r = 0; r < count; ++r) {
        // skip counts from first, not from the model's top row.
        if (r == skip)
            continue;
        const arma::rowvec y = values(model, first + r, col0, n);
        // With n at 0 or below there is no minimum to take.
        if (y.n_elem == 0)
            continue;
        out.mins << numberText(y.min());
        out.maxs << numberText(y.max());
        if (digits)
            out.decimals = decimalsOf(y, out.decimals);
    }
    return out;
}
