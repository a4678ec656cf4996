#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace CDataPretreat {

// Orthogonal signal correction: removes from X (samples in rows) the
// `components` directions of largest variance that are orthogonal to the
// dependent variable(s) Y (one column per y, one row per sample):
// X_osc = X - T P^T, T and P computed on the column-centred X and Y, so the
// column means of X are kept.
//
// OSCWold (Wold, Antti, Lindgren & Ohman, Chemom. Intell. Lab. Syst. 44
// (1998) 175), per component: start from the first principal component
// score t of X; repeat t* = (I - Y Y^+) t, w = X^+ t* / |X^+ t*|, t = X w
// until t changes by less than 1e-10 relative (at most 200 rounds); then
// p = X^T t / t^T t and X <- X - t p^T. The weights w that reproduce t* are
// the minimum-norm least-squares solution (X^+ from the singular value
// decomposition), the limit of the inner PLS regression of the original.
//
// OSCDirect (Westerhuis, de Jong & Smilde, Chemom. Intell. Lab. Syst. 56
// (2001) 13): Yh = X X^+ Y; A = (I - Yh Yh^+) X; T0 = the first scores
// of A; W = X^+ T0; T = X W; P = X^T T (T^T T)^-1.
//
// X or Y holding NaN or an infinity is refused; the message names the first
// such cell (row, then column, 1-based). Long computations poll ctx.control
// between components. `out` may be X.
struct OSCParameters
{
    int components = 1;         // 1 .. min(samples - 1, variables)
    OSCMethod method = OSCWold;
};
// What a run fitted, enough to correct new samples as X was: the column
// means of X, the weights W and loadings P (one column per component).
// Wold: x <- x - mean; per component a: t = x w_a, x <- x - t p_a^T.
// Direct: t = (x - mean) W, all components at once, and x - t P^T.
struct OSCFit
{
    OSCMethod method = OSCWold;
    arma::rowvec mean;
    arma::mat W;
    arma::mat P;
};
Result OSC(const arma::mat& X, const arma::mat& Y, const OSCParameters& parameters, arma::mat& out,
           const ComputeContext& ctx = {}, OSCFit* fit = nullptr);
// Removes from the rows of X what the fitted components say (no y needed).
Result OSCApply(const arma::mat& X, const OSCFit& fit, arma::mat& out, const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
