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

// Y = A T (A n x p, T p x r, Y n x r), every entry summed term by term in
// the order of the p values from 0, each product and sum rounded on its
// own as the plain loop rounds them: a row of Y has the same bits whatever
// the other rows of A and on every processor (a matrix product of the BLAS
// rounds a row differently alone and among others). Rows run eight at a
// time in the widest vector unit present, on up to `threads` threads.
void rowProducts(const arma::mat& A, const arma::mat& T, arma::mat& Y, int threads);

} // namespace KVB
