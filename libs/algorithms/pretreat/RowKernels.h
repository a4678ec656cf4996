#pragma once

#include <armadillo>

namespace KVB {

// y[r] = (x[r] - a[r]) * f[r] for r < m: a row-wise centring and scaling of
// one column's piece, each difference and product rounded on its own as the
// plain loop rounds them (the same bits on every processor), in the widest
// vector unit present, written with non-temporal stores where y is aligned
// for them (the output is not read again by the caller's pass). y must not
// overlap x, a or f.
void subtractScale(double* y, const double* x, const double* a, const double* f, arma::uword m);

} // namespace KVB
