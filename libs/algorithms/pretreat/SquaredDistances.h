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

// One such sum, of the m values at a and at b: the same bits as the entry
// of squaredDistanceSums for those two rows.
double squaredDistanceSum(const double* a, const double* b, arma::uword m);

} // namespace Gfun
} // namespace KVB
