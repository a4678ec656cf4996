#pragma once

#include <armadillo>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"

namespace KVB {
namespace Factors {

// The largest singular values of a matrix M (n x p) with their vectors, as
// accurate as a full singular value decomposition leaves them, at a
// fraction of its cost when only a few are wanted (Golub & Van Loan,
// Matrix Computations, 4th ed., 2013, sections 8.1 and 8.6):
//
// 1. The eigenvectors V of the b largest eigenvalues of the cross-product
//    of the smaller side (M'M, or MM' with V = M'U normalised), b a few
//    more than wanted: on an order above 300 by block Lanczos with the
//    cross-product applied as two products with M (well separated leading
//    values settle in a handful of blocks), else, and where that does not
//    settle, from the cross-product itself (LAPACK's dsyevr, which finds
//    only those, or all of a small one).
// 2. A Rayleigh-Ritz step on M itself: the singular value decomposition of
//    the n x b matrix M V = U S Z' gives s = diag(S), v = V Z, u = U, so
//    that M v_i = s_i u_i holds to rounding.
// 3. The residual r_i = |M'u_i - s_i v_i|. Working on M'M squares the
//    spread of the singular values: a triplet far below the largest comes
//    out poorer than a decomposition of M itself would give it. Only the
//    leading triplets with r_i <= 1e-13 s_i are kept.
// 4. Those are deflated from M (M <- M - U S V') and the rest is found the
//    same way on what is left, whose cross-product no longer holds the
//    large ones.
//
// Sign and order: s descending, signs as the decomposition leaves them.

// Whether this pays against a full decomposition for the A largest
// triplets of an n x p matrix: a large matrix and few components.
bool truncatedSvdPays(arma::uword n, arma::uword p, arma::uword A);

// Steps 1 to 3 on M for at most `want` triplets: the kept ones as scores
// T = U S (n x k) and right vectors V (p x k); returns k (0 when none
// passed or a decomposition failed).
arma::uword leadingTriplets(const arma::mat& M, arma::uword want, arma::mat& T, arma::mat& V);

// All four steps for the A largest triplets: T = U S (n x A), V (p x A).
// False when they cannot all be found so (the caller decomposes M in full)
// or when the control record asks to stop (then `cancelled` is set).
bool truncatedSvd(const arma::mat& M, arma::uword A, arma::mat& T, arma::mat& V,
                  const KVB_OrvaneDLL_Control_Data* control, bool& cancelled);

} // namespace Factors
} // namespace KVB
