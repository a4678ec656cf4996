#pragma once

#include <armadillo>

#include "algorithms/Result.h"

namespace KVB {
namespace nr3wrapper {

// Piecewise linear interpolation of the points (x[i], y[i]), i < n, at the
// nNew points xNew, written to yNew.
//
// x may run ascending or descending (strictly or with repeated values); a
// target point outside [min x, max x] gets NaN, so callers decide what lies
// beyond the measured range. A single source point answers only at its own
// x. Returns ResultError (and fills yNew with NaN) when n < 1, a pointer is
// null, x holds NaN or is not monotonic.
Result LinearInterp(const double* x, const double* y, int n, const double* xNew, double* yNew, int nNew);

// The same on Armadillo vectors; yNew is resized to xNew's length.
Result LinearInterp(const arma::vec& x, const arma::vec& y, const arma::vec& xNew, arma::vec& yNew);

} // namespace nr3wrapper
} // namespace KVB
