#pragma once

#include <armadillo>
#include <vector>

#include <QString>

#include "algorithms/models/CenterScaler.h"
#include "algorithms/models/LatentFactors.h"
#include "algorithms/Result.h"

namespace KVB {

// Everything fitLatentModel computes. Sizes: n calibration samples, p X
// variables, m Y variables (0 for PCA), A components. "For a = 0..A" means
// one entry per component count starting with none, "for a = 1..A" one
// entry per component count starting with one. Matrices with a per-response
// block use the column (or row) m*(a-1) + j for response j with a
// components. Residual variances are taken in the preprocessed space (the
// space the model is fitted in); explained percentages do not depend on it.
// Members marked "CV" are empty when no segment vector was given; the
// X-residual members marked "CV, X" only when computeXResiduals was set (and
// always for PCA, whose component suggestion needs them).
struct LatentModelResult
{
    Result status = ResultError;
    QString message;          // why the computation failed
    int components = 0;       // A
    bool centred = false;
    arma::uword nCalibration = 0;

    // Preprocessing fitted on all calibration samples: x' = (x - c) .* f.
    CDataPretreat::CenterScaler xScaler;
    CDataPretreat::CenterScaler yScaler;

    // T (n x A), P (p x A), W (p x A), R (p x A), Q (m x A), U (n x A), tt (A);
    // see LatentFactors.
    LatentFactors factors;
    arma::vec eigenvalues;             // A: score variances t_a't_a / (n - 1)

    // Regression (PCR, PLS).
    arma::mat coefficients;            // (A m) x (p + 1): y = x b + b0 in original units, b0 last column
    arma::mat weightedCoefficients;    // (A m) x p: B_a = R_a Q_a' in the preprocessed space
    arma::mat yFit;                    // n x (A m): fitted Y, original units
    arma::mat yResiduals;              // n x (A m): y - y_fit
    arma::mat yStudentized;            // n x (A m): e / (s sqrt(1 - h)), s^2 = sum e^2 / (n - a - c), c = 1 if centred
    std::vector<arma::mat> diagnostics; // m matrices A x ModelStats::kDiagnosticCount (one per response)
    arma::mat rmsec;                   // A x m: sqrt(sum (y - y_fit)^2 / n)
    arma::mat rmsecv;                  // A x m, CV: sqrt(sum (y - y_cv)^2 / n)
    arma::vec r2x;                     // A: cumulative fraction of X explained, 1 - ||E_a||^2/||X'||^2
    arma::vec r2y;                     // A: cumulative fraction of Y' explained by the fit
    arma::vec q2y;                     // A, CV: 1 - PRESS_a / ||Y' - CV mean||^2 over all responses

    // Sample statistics of the calibration samples.
    arma::mat t2;                      // n x A: sum_{k<=a} t_ik^2 / s_k^2
    arma::mat leverage;                // n x A: 1/n (if centred) + sum_{k<=a} t_ik^2 / t_k't_k
    arma::mat t2Limits;                // 6 x A: rows ModelStats::kSignificance
    arma::mat t2Ellipse;               // 6 x A: s_k sqrt(limit(a = 2))

    // X residuals E_a = X' - T_a P_a' of the calibration samples, a = 0..A.
    arma::mat xSampleQ;                // n x (A+1): Q_i(a) = sum_j e_ij^2
    arma::mat xSampleResidualVar;      // n x (A+1): Q_i(a) / p
    arma::mat xSampleExplained;        // n x (A+1): 100 (1 - Q_i(a) / Q_i(0))
    arma::mat xVariableResidualVar;    // (A+1) x p: sum_i e_ij^2 / n
    arma::mat xVariableExplained;      // (A+1) x p: 100 (1 - ||e_j(a)||^2 / ||e_j(0)||^2)
    arma::vec xTotalResidualVar;       // A+1: ||E_a||^2 / (n p)
    arma::vec xTotalExplained;         // A+1: 100 (1 - ||E_a||^2 / ||E_0||^2), non-decreasing
    arma::mat xDModX;                  // n x (A+1): sqrt(Q_i(a) / (p - a)) * sqrt(n / (n - a - c))

    // Y residuals F_a = Y' - T_a Q_a' (regression), a = 0..A.
    arma::mat ySampleResidualVar;      // n x (A+1): sum_j f_ij^2 / m
    arma::mat ySampleExplained;        // n x (A+1)
    arma::mat yVariableResidualVar;    // (A+1) x m: sum_i f_ij^2 / n
    arma::mat yVariableExplained;      // (A+1) x m
    arma::vec yTotalResidualVar;       // A+1: ||F_a||^2 / (n m)
    arma::vec yTotalExplained;         // A+1
    arma::mat yDModY;                  // n x (A+1): sqrt(sum_j f_ij^2 / m)

    // Variable statistics.
    arma::mat variableLeverage;        // A x p: sum_{k<=a} w_jk^2 / w_k'w_k
    arma::mat vip;                     // A x p (PLS): sqrt(p sum_k SSY_k (w_jk/|w_k|)^2 / sum_k SSY_k), SSY_k = t_k't_k |q_k|^2
    arma::mat selectivityRatio;        // (A m) x p (regression): explained / residual variance of the target projection on b

    // Cross-validation: each sample predicted by the model fitted without
    // its segment (preprocessing refitted on that model's samples).
    bool crossValidated = false;
    arma::mat cvScores;                // n x A
    arma::mat cvT2;                    // n x A (score variances of the segment's model)
    arma::mat cvLeverage;              // n x A
    arma::mat yCV;                     // n x (A m): cross-validated predictions, original units
    arma::mat yCVResiduals;            // n x (A m): y - y_cv
    arma::mat yCVStudentized;          // n x (A m): e / (s sqrt(1 + h)), s and h of the segment's model
    arma::mat cvYSampleResidualVar, cvYSampleExplained;      // n x (A+1)
    arma::mat cvYVariableResidualVar, cvYVariableExplained;  // (A+1) x m
    arma::vec cvYTotalResidualVar, cvYTotalExplained;        // A+1
    arma::mat cvYDModY;                                      // n x (A+1)
    arma::mat cvXSampleQ, cvXSampleResidualVar, cvXSampleExplained;  // n x (A+1), CV, X
    arma::mat cvXVariableResidualVar, cvXVariableExplained;          // (A+1) x p, CV, X
    arma::vec cvXTotalResidualVar, cvXTotalExplained;                // A+1, CV, X
    arma::mat cvXDModX;                                              // n x (A+1): sqrt(Q_i(a) / (p - a)), CV, X
    arma::vec pressX;                  // A+1, CV, PCA: element-wise k-fold PRESS of X

    // False when data of extreme magnitude give a result that a double
    // cannot hold: a result in squared units of the data (t't and the
    // eigenvalues, the residual sums, variances and PRESS) or a y loading
    // beyond the range of a double, or a non-zero one below its normal
    // range. Those members are then infinite or lose their digits, and the
    // model cannot be kept: its builders refuse it with
    // ModelStats::magnitudeMessage(). Everything else is right.
    bool representable = true;

    // First local minimum of the cross-validated error (1-based): of
    // sum_j PRESS_j(a) / PRESS_j(0) for regression, of pressX for PCA;
    // -1 without cross-validation or without a minimum.
    int suggestedComponents = -1;
};

} // namespace KVB
