#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/Result.h"

namespace KVB {
namespace VarSel {

// S-plot, Wiklund, Johansson, Sjöström, Mellerowicz, Edlund, Shockcor,
// Gottfries, Moritz & Trygg (2006), Anal. Chem. 78, 1282, of the O-PLS model
// of X and y (OPLS::fitOpls, one predictive and A - 1 orthogonal
// components): per variable the covariance loading
//   p_j = cov(t_p, x_j) = t_p'x_j / (n - 1)
// and the correlation corr(t_p, x_j), on the preprocessed X. Row k of both
// matrices is the model with k orthogonal components; the last row uses all
// A components.
Result sPlot(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, arma::mat& loadings,
             arma::mat& correlations, QString& message);

} // namespace VarSel
} // namespace KVB
