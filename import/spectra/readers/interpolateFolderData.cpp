#include "interpolateFolderData.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "nr3wrapper.h"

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
    // The interpolation wants a monotonic axis: sort the columns when the
    // source runs neither up nor down.
    const bool rising = std::is_sorted(sourceAxis.begin(), sourceAxis.end());
    const bool falling = std::is_sorted(sourceAxis.begin(), sourceAxis.end(), std::greater<double>());
    if (!rising && !falling) {
        const arma::uvec order = arma::stable_sort_index(sourceAxis);
        sourceAxis = sourceAxis.cols(order);
        data = data.cols(order);
    }
    const double lo = sourceAxis.min(), hi = sourceAxis.max();
    const int m = int(sourceAxis.n_elem);
    const int n = int(targetAxis.n_elem);
    arma::mat result(data.n_rows, targetAxis.n_elem);
    arma::rowvec row(data.n_cols);
    arma::rowvec out(targetAxis.n_elem);
    for (arma::uword r = 0; r < data.n_rows; ++r) {
        row = data.row(r);
        KVB::nr3wrapper::LinearInterp(sourceAxis.memptr(), row.memptr(), m, targetAxis.memptr(), out.memptr(), n);
        // Points beyond the measured range hold no value: 0, as for a
        // missing measurement.
        for (int j = 0; j < n; ++j)
            if (targetAxis[j] < lo || targetAxis[j] > hi)
                out[j] = 0.0;
        result.row(r) = out;
    }
    return result;
}
