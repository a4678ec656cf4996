#pragma once

#include <armadillo>

#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/models/LatentModelResult.h"
#include "algorithms/models/LatentPrediction.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Models {

// Fits a PCA, PCR or PLS model of X (n x p, samples in rows) and, for PCR
// and PLS, Y (n x m) with 1..maxComponents components, and, when a segment
// vector is given, cross-validates it: each segment's model is fitted once
// with all components (its preprocessing refitted on its own samples) and
// predicts the segment for every component count. Segments run in parallel
// on up to params.threads threads (on one thread when the data are small).
// The kernel PLS with mean or no centring and standard-deviation, Pareto or
// no scaling, on data with at least as many samples as variables, takes
// each segment's cross-products from those of the whole set instead of
// refitting from its rows.
//
// Returns ResultOk, ResultCancelled (the control record's cancel flag was
// seen), ResultOutOfMemory, or ResultError with result.message saying why:
// no data, sizes that do not match, NaN or infinite values, a Y column
// without spread, more components than samples or variables allow (also
// within any cross-validation part), a bad segment vector, or data that hold
// fewer independent directions than components asked for. Never throws. On
// failure result holds only status and message.
Result fitLatentModel(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params,
                      LatentModelResult& result);

// Applies a fitted model to new samples Xnew (same columns as the model's
// X); Ynew is empty or holds the reference values (same columns as the
// model's Y) for the error statistics. Never throws.
Result predictLatentModel(const LatentModelResult& model, const arma::mat& Xnew, const arma::mat& Ynew,
                          LatentPrediction& out);

} // namespace Models
} // namespace KVB
