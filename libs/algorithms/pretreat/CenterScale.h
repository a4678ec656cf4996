#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace CDataPretreat {

// Column centring and scaling of a data matrix (samples in rows, variables
// in columns): y_ij = (x_ij - c_j) / s_j.
//   centring c_j: none 0; mean; median; minimum.
//   scaling  s_j: none 1; Pareto sqrt(sd_j); standard deviation sd_j (n - 1
//   in the denominator); interquartile range Q3 - Q1 (quantiles by linear
//   interpolation between order statistics, position (n - 1) p, as numpy's
//   default); range max - min; median absolute deviation
//   median_i |x_ij - median_i x_ij| (no consistency factor).
// A column whose spread is zero or not finite is left unscaled (s_j = 1).
// Data holding NaN or an infinity are refused; the message names the first
// such cell (row, then column, 1-based). `out` may be X itself.
struct CenterScaleParameters
{
    CenterMethod center = CenterMean;
    ScaleMethod scale = ScaleNone;
};
// The centre c and spread s of each column that a run used; `fit`, when
// given, receives them (so new samples can be treated as X was).
struct CenterScaleFit
{
    arma::rowvec center;
    arma::rowvec spread;
};
Result CenterScale(const arma::mat& X, const CenterScaleParameters& parameters, arma::mat& out,
                   const ComputeContext& ctx = {}, CenterScaleFit* fit = nullptr);
// y_ij = (x_ij - c_j) / s_j with a stored centre and spread (one value per
// column of X, the spreads positive and finite).
Result CenterScaleApply(const arma::mat& X, const CenterScaleFit& fit, arma::mat& out, const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
