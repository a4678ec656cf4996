#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"

// Baseline and trend removal. Matrices hold samples in rows and variables in
// columns unless an argument says otherwise; polynomials run over the
// variable index. Outputs may alias inputs.
// Data holding NaN or an infinity are refused before anything is computed;
// the message names the first such cell (row, then column, 1-based).

namespace KVB {
namespace CDataPretreat {

// Detrending (Barnes, Dhanoa & Lister, Appl. Spectrosc. 43 (1989) 772): the
// least-squares polynomial of the given order through each row is
// subtracted, y = x - V (V^T V)^-1 V^T x with V the Vandermonde matrix of the
// variable index (scaled to [-1, 1]). Computed for all rows at once as
// Y = X - (X Q) Q^T, Q the orthonormal factor of V.
struct DeTrendingParameters
{
    int polynomialOrder = 1;   // 0 .. number of variables - 1
};
Result DeTrending(const arma::mat& X, const DeTrendingParameters& parameters, arma::mat& out,
                  const ComputeContext& ctx = {});

// Baseline as the polynomial of the given order (1 to 5) fitted by least
// squares to the values at the chosen points (0-based variable indices, at
// least order + 1 different ones); `baseline` receives that polynomial at
// every variable and `corrected` the values minus the baseline, both of the
// input's length.
Result BaseLine_polynomialFitting(const arma::Row<double>& values, const arma::Col<unsigned int>& points,
                                  arma::Row<double>& baseline, arma::Row<double>& corrected, int order,
                                  const ComputeContext& ctx = {});

// Adaptive iteratively reweighted penalised least squares, airPLS (Zhang,
// Chen & Liang, Analyst 135 (2010) 1138). For each spectrum x, iteration
// t = 1, 2, ... solves (W + lambda D^T D) z = W x (D the differences of
// `differenceOrder`, W = diag(w), w = 1 at the start), with d = x - z and
// |d-| = sum of |d_i| over d_i < 0:
//   stop when |d-| <= noise * sum |x_i| (noise is the tolerated fraction,
//   0 to 1; 0 runs until no point lies below the baseline or maxIterations),
//   else w_i = 0 where d_i >= 0, w_i = exp(t |d_i| / |d-|) where d_i < 0
//   (exponent capped at 700), and the first and last ceil(wep * n) points
//   with d_i >= 0 keep the weight p, which anchors the baseline at the ends.
// `baseline` receives z for every spectrum (data's shape). `dimension` says
// where the spectra lie, as in Armadillo: 0 each column is a spectrum, 1
// each row is one. Spectra are processed in parallel; ctx.control is polled
// between spectra.
//   lambda > 0; 0 <= wep < 0.5; 0 <= p <= 1; 1 <= differenceOrder < n;
//   0 <= noise <= 1; maxIterations >= 1.
Result BaseLine_airPls(const arma::Mat<double>& data, arma::Mat<double>& baseline, double lambda, double wep, double p,
                       int differenceOrder, double noise, int maxIterations, int dimension,
                       const ComputeContext& ctx = {});

// Offset removal: y = x - min(x) for every row, so each row's smallest value
// becomes 0.
Result BaseLine_Offset(const arma::mat& X, arma::mat& out, const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
