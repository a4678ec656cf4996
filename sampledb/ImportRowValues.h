#pragma once

#include <QString>
#include <QStringList>

#include <armadillo>

class QAbstractItemModel;

// The numbers of the import preview's rows: the values a record takes from a
// row, the extremes the summary fields show, and the digits after the point
// the boxes of the X axis need.
class ImportRowValues
{
public:
    // Most digits after the point the X axis boxes show.
    static constexpr int maxDecimals = 6;

    // Values of model row `row`, columns col0 .. col0 + n - 1, as numbers
    // (no number, not finite, empty or missing: 0).
    static arma::rowvec values(const QAbstractItemModel* model, int row, int col0, int n);

    // Digits after the point that show v exactly (within rounding), 0 to 6.
    static int decimalsOf(double v);
    // The larger of atLeast and the digits the values need (at most 6).
    static int decimalsOf(const arma::rowvec& v, int atLeast);

    // The text a summary field shows for v.
    static QString numberText(double v);

    // Extremes of the rows first .. first + count - 1 (columns col0 ..
    // col0 + n - 1) but row `skip`, counted from first; with digits, the
    // digits after the point their values need.
    struct Extremes
    {
        QStringList mins;
        QStringList maxs;
        int decimals = 0;
    };
    static Extremes extremes(const QAbstractItemModel* model, int first, int count, int col0, int n, int skip,
                             bool digits);
};
