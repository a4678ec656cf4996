#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/Pdist.h"

// Orderings of the samples (rows) of a data matrix for a calibration /
// validation split: a caller that wants N calibration samples takes the
// first N entries of `order` (0-based row indices, a permutation of
// 0 .. n-1) and the rest for validation.
//
// Results: 0 success; -2 input too small (fewer than 2 rows or no columns
// in X; for SPXY also y without columns or with another number of rows);
// -1 (ResultError) when X or y holds NaN or an infinity (the message names
// the first such cell, row then column, 1-based) or when the rule has no
// answer: no two samples lie at a positive distance, a distance is NaN, or
// SPXY's largest X or y distance is 0 (the normalisation would divide by
// zero); otherwise the non-zero result
// of KVB::Gfun::pdist, passed on (Kennard-Stone on Euclidean and squared
// Euclidean distances compares them in units of a power of two near the
// data's size, without scaling them back, so that no magnitude of the data
// is refused there). On any failure `order` keeps its previous contents and
// ctx.message says why.

// Kennard-Stone (Kennard & Stone, Technometrics 11 (1969) 137) on the
// distances D of the rows of X (KVB::Gfun::pdist with the given code, P and
// option; `groups` is passed along unchanged):
//   1. First pair: scanning i = 0..n-2, j = i+1..n-1, a pair replaces the
//      best only when D(i, j) is strictly greater, so among equal largest
//      distances the first in scan order wins. The order starts j, i (the
//      larger index first).
//   2. Then, repeatedly, every remaining sample r gets m(r) = the smallest
//      D(s, r) over the selected samples s; walking the remaining samples in
//      ascending order with the best value starting at 0 and the first of
//      them as candidate, a sample whose m(r) is strictly greater becomes
//      the candidate. The candidate is appended. So the sample farthest from
//      its nearest selected sample comes next, ties to the smallest index.
int kennardStoneSelect(arma::Col<unsigned int>& order, const arma::Mat<double>& X, const arma::Col<int>& groups,
                       KVB::Gfun::Distance_Type type, int P, int option, const KVB::ComputeContext& ctx = {});

// SPXY (Galvao et al., Talanta 67 (2005) 736): the Kennard-Stone rule on
// D = Dx / max(Dx) + Dy / max(Dy), Dx the distances of the rows of X (the
// caller's code, P and option), Dy the Euclidean distances of the rows of y
// (code 0, P 2, the caller's option).
int spxySelect(arma::Col<unsigned int>& order, const arma::Mat<double>& X, const arma::Mat<double>& y,
               const arma::Col<int>& groups, KVB::Gfun::Distance_Type type, int P, int option,
               const KVB::ComputeContext& ctx = {});

// Random order of n samples: the ascending stable sort order of n uniform
// numbers in [0, 1) drawn from std::mt19937 seeded with `seed` (53 bits per
// number, two successive 32-bit outputs), so a seed always gives the same
// order. n < 0 is an error (-1).
int randomPartitionOrder(arma::Col<unsigned int>& order, int n, unsigned int seed);
