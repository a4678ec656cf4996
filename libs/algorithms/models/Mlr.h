#pragma once

#include <armadillo>

#include "algorithms/models/MlrParameters.h"
#include "algorithms/models/MlrResult.h"
#include "algorithms/Result.h"

namespace KVB {
namespace MLR {

// Multiple linear regression of Y (n x m) on X (n x p), with or without
// intercept, optionally cross-validated (each segment refitted, scaling
// included). The numerical rank of X (singular values above
// max(n, p) * eps * s_max) must equal p, in the whole set and in every
// cross-validation part: collinear or constant columns (with intercept),
// or fewer samples than p + 1 (p without intercept), give ResultError with
// the rank in the message. NaN or infinite values, missing Y or mismatched
// sizes also give ResultError; cancel gives ResultCancelled. Never throws.
Result fitMlr(const arma::mat& X, const arma::mat& Y, const MlrParameters& params, MlrResult& result);

// Predictions for new samples (n x m); ResultDataMismatch when the columns
// do not match the model.
Result predictMlr(const MlrResult& model, const arma::mat& Xnew, arma::mat& yPredicted, QString& message);

} // namespace MLR
} // namespace KVB
