#include "import/spectra/readers/interpolateFolderData.h"

#include <algorithm>
#include <cmath>
#include <functional>

arma::mat interpolateFolderData(arma::mat data, arma::rowvec sourceAxis, arma::rowvec targetAxis)
{
    if (data.is_empty() || sourceAxis.n_elem != data.n_cols || targetAxis.is_empty())
        return arma::mat();
    // Columns without a usable X value take no part.
    const arma::uvec finite = arma::find_finite(sourceAxis);
    if (finite.is_empty())
        return arma::mat(data.n_rows, targetAxis.n_elem, arma::fill::zeros);
    if (finite.n_elem != sourceAxis.n_elem) {
        sourceAxis = sourceAxis.cols(finite);
        data = data.cols(finite);
    }
    // Interpolate along a rising source axis.
    if (!std::is_sorted(sourceAxis.begin(), sourceAxis.end())) {
        const arma::uvec order = arma::stable_sort_index(sourceAxis);
        sourceAxis = sourceAxis.cols(order);
        data = data.cols(order);
    }
    const arma::uword m = sourceAxis.n_elem, n = targetAxis.n_elem;
    const double lo = sourceAxis[0], hi = sourceAxis[m - 1];

    // Every target point is a weighted pair of source columns, the same for
    // every row; points beyond the measured range hold no value and stay 0,
    // as for a missing measurement.
    arma::mat result(data.n_rows, n, arma::fill::zeros);
    for (arma::uword j = 0; j < n; ++j) {
        const double t = targetAxis[j];
        if (!(t >= lo && t <= hi))
            continue;
        const arma::uword k = arma::uword(std::upper_bound(sourceAxis.begin(), sourceAxis.end(), t)
                                          - sourceAxis.begin());
        // sourceAxis[k - 1] <= t < sourceAxis[k], or t is the last source X.
        if (k >= m) {
            result.col(j) = data.col(m - 1);
            continue;
        }
        const double x0 = sourceAxis[k - 1], x1 = sourceAxis[k];
        const double w = x1 > x0 ? (t - x0) / (x1 - x0) : 0.0;
        result.col(j) = (1.0 - w) * data.col(k - 1) + w * data.col(k);
    }
    return result;
}
