/*
 * Interpolates a tabulated curve linearly at new positions, giving NaN outside the table's range.
 * The vector overload sizes the output and checks lengths, then hands over to the pointer version,
 * which validates the axis and bisects it for each position.
 */
#include "algorithms/nr3wrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KVB {
namespace nr3wrapper {

Result LinearInterp(const double* x, const double* y, int n, const double* xNew, double* yNew, int nNew)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!yNew || nNew < 0)
        return ResultError;
    // Filled before the remaining checks, so a rejected input leaves NaN throughout and the loop
    // below can simply skip a position it cannot serve.
    std::fill(yNew, yNew + nNew, nan);
    if (!x || !y || n < 1 || (nNew > 0 && !xNew))
        return ResultError;

    for (int i = 0; i < n; ++i)
        if (std::isnan(x[i]))
            return ResultError;
    // Direction of the axis; repeated values are allowed, turning back is not.
    const bool descending = n > 1 && x[n - 1] < x[0];
    for (int i = 1; i < n; ++i)
        if (descending ? x[i] > x[i - 1] : x[i] < x[i - 1])
            return ResultError;

    // Position in ascending order: k-th point of the ascending view.
    auto X = [&](int k) { return descending ? x[n - 1 - k] : x[k]; };
    auto Y = [&](int k) { return descending ? y[n - 1 - k] : y[k]; };
    const double lo = X(0), hi = X(n - 1);

    for (int j = 0; j < nNew; ++j) {
        const double t = xNew[j];
        if (std::isnan(t) || t < lo || t > hi)
            continue;
        // First ascending index whose x is >= t.
        int a = 0, b = n - 1;
        while (a < b) {
            const int mid = (a + b) / 2;
            if (X(mid) < t)
                a = mid + 1;
            else
                b = mid;
        }
        // On repeated x the first ascending point wins, which is the last stored one on a
        // descending axis. Past this test x0 < t < x1, so the division is never by zero: x = 1, 2,
        // 2, 4 and t = 3 give a = 3, w = 0.5.
        if (X(a) == t || a == 0) {
            yNew[j] = Y(a);
            continue;
        }
        const double x0 = X(a - 1), x1 = X(a);
        const double w = (t - x0) / (x1 - x0);
        // y0 + w (y1 - y0), exact at both ends.
        yNew[j] = (1.0 - w) * Y(a - 1) + w * Y(a);
    }
    return ResultOk;
}

Result LinearInterp(const arma::vec& x, const arma::vec& y, const arma::vec& xNew, arma::vec& yNew)
{
    yNew.set_size(xNew.n_elem);
    // Lengths beyond int would not survive the casts below.
    if (x.n_elem != y.n_elem || x.n_elem > arma::uword(std::numeric_limits<int>::max())
        || xNew.n_elem > arma::uword(std::numeric_limits<int>::max())) {
        yNew.fill(std::numeric_limits<double>::quiet_NaN());
        return ResultError;
    }
    return LinearInterp(x.memptr(), y.memptr(), int(x.n_elem), xNew.memptr(), yNew.memptr(), int(xNew.n_elem));
}

} // namespace nr3wrapper
} // namespace KVB
