#pragma once

#include <armadillo>
#include <vector>

#include <QString>

#include "algorithms/Result.h"

namespace KVB {

// A stored latent-variable model applied to new samples (predictLatentModel).
// n new samples, p, m and A as in the model; same layouts as
// LatentModelResult.
struct LatentPrediction
{
    Result status = ResultError;
    QString message;

    arma::mat scores;            // n x A: T = X' R
    arma::mat t2;                // n x A, with the calibration score variances
    arma::mat leverage;          // n x A, with the calibration t_k't_k and n
    arma::mat xSampleQ;          // n x (A+1)
    arma::mat xSampleResidualVar;// n x (A+1): Q_i(a) / p
    arma::mat xSampleExplained;  // n x (A+1)
    arma::mat xDModX;            // n x (A+1): sqrt(Q_i(a) / (p - a))
    arma::mat yPredicted;        // n x (A m), original units (regression)

    // Only when reference Y was given:
    arma::mat yResiduals;        // n x (A m): y - y_pred
    arma::mat rmsep;             // A x m: sqrt(sum e^2 / n)
    std::vector<arma::mat> diagnostics;  // m matrices A x kDiagnosticCount; the "C" columns
                                         // describe the new samples, the "CV" columns are NaN
};

} // namespace KVB
