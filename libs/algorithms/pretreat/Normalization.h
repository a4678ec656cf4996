#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/PretreatTypes.h"

// Row-wise corrections of a data matrix (samples in rows, variables in
// columns): normalisations, standard normal variate, multiplicative scatter
// correction and quantile normalisation. `out` receives a matrix of X's
// shape and may be X itself.
// Data holding NaN or an infinity are refused before anything is computed;
// the message names the first such cell (row, then column, 1-based).

namespace KVB {
namespace CDataPretreat {

// y = x / d with the divisor d of each row chosen by the method (see
// NormalizeMethod): area sum|x_j|, maximum max_j x_j, unit vector
// sqrt(sum x_j^2), range max - min, mean mean_j x_j, peak x_peakIndex.
// A row whose divisor is zero or not finite is left unchanged.
struct NormalizeParameters
{
    NormalizeMethod method = NormalizeArea;
    int peakIndex = 0;   // 0-based variable, used by NormalizePeak only (messages show it 1-based)
};
Result Normalize(const arma::mat& X, const NormalizeParameters& parameters, arma::mat& out,
                 const ComputeContext& ctx = {});

// Standard normal variate (Barnes, Dhanoa & Lister, Appl. Spectrosc. 43
// (1989) 772): y = (x - mean(x)) / s(x) per row, s the standard deviation
// with n - 1 in the denominator. A constant row (s = 0) is only centred.
Result SNV(const arma::mat& X, arma::mat& out, const ComputeContext& ctx = {});

// Multiplicative scatter correction (Geladi, MacDougall & Martens, Appl.
// Spectrosc. 39 (1985) 491): each row is fitted by least squares as
// x = a + b r against the reference spectrum r and corrected by the method:
// full (x - a) / b; common offset x - a with b = 1 (a = mean(x - r));
// common amplification x / b with a = 0 (b = x.r / r.r).
// The reference is the mean spectrum of X unless one is given (for example
// the calibration mean when new samples are corrected). A row whose b is zero
// or not finite is left unchanged.
struct MSCParameters
{
    MSCMethod method = MSCFull;
    arma::rowvec reference;   // empty: the mean of X's rows
};
Result MSC(const arma::mat& X, const MSCParameters& parameters, arma::mat& out, const ComputeContext& ctx = {});

// Quantile normalisation (Bolstad et al., Bioinformatics 19 (2003) 185),
// sample by sample: every row's sorted values are replaced by a common
// reference distribution, the mean (or median) over the rows of the k-th
// smallest value, and each value takes the reference value of its rank.
// Tied values share the mean of the reference values of their ranks.
struct QuantileNormParameters
{
    QuantileNormMethod method = QuantileNormMean;
};
// `reference`, when given, receives the reference distribution (ascending,
// one value per variable).
Result QuantileNorm(const arma::mat& X, const QuantileNormParameters& parameters, arma::mat& out,
                    const ComputeContext& ctx = {}, arma::vec* reference = nullptr);
// The same with a stored reference distribution (one value per variable):
// each row's values take the reference values of their ranks.
Result QuantileNormApply(const arma::mat& X, const arma::vec& reference, arma::mat& out,
                         const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
