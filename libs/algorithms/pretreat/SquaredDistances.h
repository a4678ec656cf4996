#pragma once

#include <armadillo>

#include <atomic>

#include "algorithms/pretreat/ComputeContext.h"

namespace KVB {
namespace Gfun {

// The sums of squared differences between the rows of Z (n samples x m
// values):
//
//   D(i, j) = sum_t (Z(i, t) - Z(j, t))^2,   t = 0 .. m-1 in this order,
//
// or their square roots when `root` is set; D is n x n, symmetric, with a
// zero diagonal. Every sum is accumulated term by term in the order of t,
// exactly as a plain loop over t does, so the values are the same bit for
// bit on every processor; the speed comes from summing many pairs at once
// in the vector registers (the rows are packed in panels of eight, each
// pair of panels swept once over t). Rows of panels run on up to
// ctx.threads threads; a cancel seen between them sets `stop` and leaves D
// unfinished.
void squaredDistanceSums(const arma::mat& Z, bool root, arma::mat& D, const ComputeContext& ctx,
                         std::atomic<bool>& stop);

// The same sums between the rows of Q and those of R (both of m values):
// D(i, j) = sum_t (Q(i, t) - R(j, t))^2, or its root; D is nq x nr.
// Every entry has the bits of squaredDistanceSum of its two rows. The
// threads share the rows of the larger matrix; a cancel seen between them
// sets `stop` and leaves D unfinished.
void squaredDistanceSums(const arma::mat& Q, const arma::mat& R, bool root, arma::mat& D, const ComputeContext& ctx,
                         std::atomic<bool>& stop);

// One such sum, of the m values at a and at b: the same bits as the entry
// of squaredDistanceSums for those two rows.
double squaredDistanceSum(const double* a, const double* b, arma::uword m);

// The Euclidean distance between row i of A and row j of B (or its square)
// from their differences d: |d| = s |d / s|, s a power of two near the
// largest |d_t| (exact), so that no square overflows or underflows, and two
// equal rows are at exactly 0. Where a difference itself overflows (values
// near the largest doubles, of opposite signs) it is taken of the halves
// and the distance doubled. False when the distance is not held by a
// double (beyond its range, or among its subnormal numbers).
bool rowDistance(const arma::mat& A, arma::uword i, const arma::mat& B, arma::uword j, bool squared, double& out);

// Turns D, the sums of squared differences between the rows of Q / s and
// those of R / s (s a power of two, as from ModelStats::powerOfTwoScale
// of both; rows of |values| <= 1, so that no sum overflows), into the
// Euclidean distances between the rows of Q and R (root) or their squares.
// A sum below 2^-900, where squares of the differences may have fallen
// into the subnormal range or to zero (the pair of a sample with itself
// among them), is replaced by rowDistance of the pair, exact at any
// magnitude; above it, what underflowed is below 2^-120 of the sum. False
// when a distance is not held by a double.
bool distancesFromSquaredSums(const arma::mat& Q, const arma::mat& R, double s, bool root, arma::mat& D);

} // namespace Gfun
} // namespace KVB
