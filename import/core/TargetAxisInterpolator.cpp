/*
 * Resamples each table row at the target positions, then overwrites with 0 the values of targets
 * beyond the axis ends.
 */
#include "import/core/TargetAxisInterpolator.h"

#include "algorithms/nr3wrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

arma::mat TargetAxisInterpolator::interpolateToTargetAxis(const arma::mat& data, const arma::rowvec& axis,
                                                         const arma::rowvec& target)
{
    if (data.is_empty())
        return arma::mat();
    const arma::uword m = target.n_elem;
    arma::mat result(data.n_rows, m);
    if (axis.n_elem != data.n_cols || axis.is_empty()) {
        result.fill(std::numeric_limits<double>::quiet_NaN());
        return result;
    }
    // Taking the smaller end as lo lets a falling axis work too: 10 down to 0 gives the range 0 to
    // 10.
    const double lo = std::min(axis.front(), axis.back());
    const double hi = std::max(axis.front(), axis.back());
    arma::rowvec row(data.n_cols);
    arma::rowvec y(m);
    for (arma::uword i = 0; i < data.n_rows; ++i) {
        // Armadillo stores matrices by column, so the row is copied into contiguous memory before
        // its pointer is passed on.
        row = data.row(i);
        KVB::nr3wrapper::LinearInterp(axis.memptr(), row.memptr(), int(axis.n_elem), target.memptr(), y.memptr(),
                                      int(m));
        for (arma::uword k = 0; k < m; ++k)
            if (target[k] < lo || target[k] > hi)
                y[k] = 0.0;
        result.row(i) = y;
    }
    return result;
}
