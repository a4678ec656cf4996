#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"

// Smoothing filters along the rows of a data matrix (samples in rows,
// variables in columns). Every routine writes a matrix of X's shape to
// `out`, which may be X itself, and returns 0, or a non-zero code with the
// reason in ctx.message (nothing is written to `out` then).
// Data holding NaN or an infinity are refused before anything is computed;
// the message names the first such cell (row, then column, 1-based).

namespace KVB {
namespace CDataPretreat {

// Savitzky-Golay filter (Savitzky & Golay, Anal. Chem. 36 (1964) 1627):
// the value, or a derivative, at each variable of the least-squares
// polynomial of the given order through the window of leftWindow points
// before and rightWindow points after it. Derivatives are taken with respect
// to the variable index (unit spacing); derivativeOrder 0 smooths.
//
// Ends: a window that would reach past either end of the row is shifted
// inward until it fits, keeping its leftWindow + rightWindow + 1 points, and
// the polynomial fitted there is evaluated (or differentiated) at the
// variable's own position. With equal windows this is scipy's
// savgol_filter(mode='interp').
struct SavitzkyGolayParameters
{
    int leftWindow = 7;        // >= 0
    int rightWindow = 7;       // >= 0; leftWindow + rightWindow + 1 <= number of variables
    int polynomialOrder = 2;   // 0 .. leftWindow + rightWindow
    int derivativeOrder = 0;   // 0 .. polynomialOrder
};
Result SavitzkyGolay(const arma::mat& X, const SavitzkyGolayParameters& parameters, arma::mat& out,
                     const ComputeContext& ctx = {});

// Weights w of the filter above for a window of `window` points whose
// polynomial is evaluated at point `position` (0-based within the window):
// the estimate is sum_k w[k] x[k]. w = d! * row d of (A^T A)^-1 A^T with
// A(k, j) = (k - position)^j.
Result savitzkyGolayWeights(int window, int position, int polynomialOrder, int derivativeOrder, arma::vec& w,
                            const ComputeContext& ctx = {});

// Moving average over leftWindow points before and rightWindow after each
// variable: y_i = mean(x_{i-l} .. x_{i+r}). Near the ends the mean runs over
// the part of the window inside the row.
struct MovingAverageParameters
{
    int leftWindow = 3;    // >= 0
    int rightWindow = 3;   // >= 0
};
Result Smoothing_MovingAverage(const arma::mat& X, const MovingAverageParameters& parameters, arma::mat& out,
                               const ComputeContext& ctx = {});

// Gaussian filter: y_i = sum_k g_k x_{i+k} / sum_k g_k, g_k = exp(-k^2 / (2 sigma^2)),
// k = -leftWindow .. rightWindow. Near the ends both sums run over the part
// of the window inside the row.
struct GaussianFilterParameters
{
    int leftWindow = 3;              // >= 0
    int rightWindow = 3;             // >= 0
    double standardDeviation = 1.0;  // sigma > 0, in variables
};
Result Smoothing_Gaussian(const arma::mat& X, const GaussianFilterParameters& parameters, arma::mat& out,
                          const ComputeContext& ctx = {});

// Median filter: y_i = median(x_{i-l} .. x_{i+r}) (mean of the two middle
// values for an even count). Near the ends the median runs over the part of
// the window inside the row.
struct MedianFilterParameters
{
    int leftWindow = 3;    // >= 0
    int rightWindow = 3;   // >= 0
};
Result Smoothing_Median(const arma::mat& X, const MedianFilterParameters& parameters, arma::mat& out,
                        const ComputeContext& ctx = {});

// Whittaker smoother, penalised least squares (Eilers, Anal. Chem. 75
// (2003) 3631): z minimises |x - z|^2 + lambda |D z|^2 with D the
// differences of the given order, i.e. (I + lambda D^T D) z = x, solved by a
// band Cholesky factor shared by all rows.
struct WhittakerParameters
{
    double lambda = 100.0;    // > 0
    int differenceOrder = 2;  // 1 .. number of variables - 1
};
Result Smoothing_Whittaker(const arma::mat& X, const WhittakerParameters& parameters, arma::mat& out,
                           const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
