#pragma once

#include <armadillo>

#include "algorithms/models/ModelCodes.h"
#include "algorithms/models/PCA_Model_NoCV.h"
#include "algorithms/Result.h"

namespace KVB {
namespace PCA {

// Principal components of X (n x p, samples in rows) after centring,
// scaling and weighting (weights: empty or one per column). With
// statistics true the record also gets Hotelling T² (F-form limits),
// leverage and Q residuals. Returns ResultOk, or ResultError with
// result.message for bad input (no data, NaN or infinite values, more
// components than min(n - c, p), an unknown code). Never throws.
Result pca(const arma::mat& X, const arma::rowvec& weights, PCA_Algorithm algorithm, int components,
           PCA_Model_NoCV& result, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale,
           bool statistics);

} // namespace PCA
} // namespace KVB
