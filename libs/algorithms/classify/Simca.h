#pragma once

#include <armadillo>
#include <vector>

#include <QString>

#include "algorithms/classify/ClassStatistics.h"
#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/models/LatentModelResult.h"
#include "algorithms/Result.h"

namespace KVB {
namespace SIMCA {

// Soft independent modelling of class analogy (Wold 1976; Wold and
// Sjöström 1977): one PCA model per class, fitted on that class's samples
// alone (Models::fitLatentModel, kind PCA) with A_c = min(A, n_c - 2, p)
// components, so that a class model always leaves a residual. A sample's
// distance to class c is its residual standard deviation relative to the
// class's own, d_c = sqrt(Q_c(x) / Q̄_c), with Q_c the sum of squared X
// residuals after projection on the class model and Q̄_c its mean over the
// class's calibration samples; the sample goes to the class of the
// smallest distance (ties to the smaller class value).
//
// params: maxComponents (A), algorithm, center, scale, xWeights, threads,
// control as for PCA; the segment vector is not used (the class models are
// not cross-validated). Refused with a message: NaN in X or y, fractional
// class values, one class, a class of fewer than three samples.
struct SimcaResult
{
    Result status = ResultError;
    QString message;
    arma::vec classes;                          // C class values, ascending
    std::vector<LatentModelResult> models;      // one PCA model per class
    arma::vec residualScale;                    // C: Q̄_c
    arma::mat distances;                        // n x C: calibration samples' distances to every class
    ClassStats::ClassificationSummary calibration;   // one column: the assignment by smallest distance
};

Result fitSimca(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, SimcaResult& result);

// Distances of new samples to every class model (n x C) and their classes.
Result predictSimca(const std::vector<LatentModelResult>& models, const arma::vec& classes,
                    const arma::vec& residualScale, const arma::mat& Xnew, arma::mat& distances,
                    arma::vec& predicted, QString& message);

} // namespace SIMCA
} // namespace KVB
