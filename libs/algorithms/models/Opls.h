#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/classify/ClassStatistics.h"
#include "algorithms/models/CenterScaler.h"
#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/Result.h"

namespace KVB {
namespace OPLS {

// Orthogonal projections to latent structures for one y: Trygg & Wold
// (2002), J. Chemometrics 16, 119. With A = params.maxComponents the model
// has one predictive and A - 1 y-orthogonal components; "model j"
// (j = 0..A-1, stored at column j) is the predictive component fitted after
// removing the first j orthogonal components. For a single y, model j
// predicts exactly as PLS with j + 1 components. On the preprocessed
// (centred, scaled, weighted) X and y:
//   w   = X'y / |X'y|                         (the same for every model)
//   t_j = E_j w,  p_j = E_j't_j / t_j't_j,  q_j = y't_j / t_j't_j
//   w_o = (p_j - (w'p_j) w) / |...|,  t_o = E_j w_o,  p_o = E_j't_o / t_o't_o
//   E_{j+1} = E_j - t_o p_o'                  (E_0 = X)
// New samples pass the same deflations, with their own t_o = e w_o.
//
// params: maxComponents (A >= 1), center, scale, xWeights, yWeights (empty
// or one entry), cvIndex (empty for no cross-validation), t2LimitF,
// control (polled between segments). kind and algorithm are not used.
struct OplsResult
{
    Result status = ResultError;
    QString message;
    int components = 0;               // A: 1 predictive + (A - 1) orthogonal
    arma::uword nCalibration = 0;
    CDataPretreat::CenterScaler xScaler, yScaler;

    // Factors in the preprocessed space.
    arma::vec wPredictive;            // p: predictive weight w
    arma::mat tPredictive;            // n x A: predictive scores t_j of model j
    arma::mat pPredictive;            // p x A: predictive loadings p_j
    arma::vec qPredictive;            // A: y loadings q_j
    arma::mat tOrthogonal;            // n x: orthogonal scores, column k = component k+1
    arma::mat pOrthogonal;            // p x: orthogonal loadings
    arma::mat wOrthogonal;            // p x: orthogonal weights

    // Regression per model j (row / column j).
    arma::mat coefficients;           // A x (p + 1): y = x b + b0 in original units, b0 last column
    arma::mat weightedCoefficients;   // A x p: in the preprocessed space
    arma::mat yFit;                   // n x A: fitted y, original units
    arma::mat yResiduals;             // n x A: y - yFit
    arma::mat yStudentized;           // n x A: e / (s sqrt(1 - h)), s^2 = sum e^2 / (n - (j + 1) - c), h = leverage
    arma::mat yDModY;                 // n x A: |y' - y'_fit| (preprocessed), DModY of one y
    arma::mat diagnostics;            // A x ModelStats::kDiagnosticCount ("Prediction Diagnostics")
    arma::vec rmsec;                  // A
    arma::vec r2y;                    // A: 1 - |y' - y'_fit|^2 / |y'|^2 (preprocessed)

    // Sample statistics of model j, with its j + 1 components [t_j, t_o1..t_oj].
    arma::mat t2;                     // n x A: Hotelling T²
    arma::mat leverage;               // n x A: 1/n (if centred) + sum t_ik^2 / t_k't_k
    arma::mat t2Limits;               // 6 x A: rows ModelStats::kSignificance, column j for j + 1 components

    // X residuals of model j: E = X' - t_j p_j' - T_o,j P_o,j'.
    arma::mat xSampleQ;               // n x A: sum of squares per sample
    arma::mat xSampleResidualVar;     // n x A: Q_i / p
    arma::mat xSampleExplained;       // n x A: 100 (1 - Q_i / |x'_i|^2)
    arma::mat xVariableResidualVar;   // A x p: sum_i e_ij^2 / n
    arma::mat xVariableExplained;     // A x p: 100 (1 - sum_i e_ij^2 / sum_i x'_ij^2)
    arma::mat xDModX;                 // n x A: sqrt(Q_i / (p - a)) sqrt(n / (n - a - c)), a = j + 1 (ModelStats::dmodx)

    // Variance of the components, per model j (fractions 0..1 of |X'|^2).
    arma::vec r2xPredictive;          // A: |t_j p_j'|^2 / |X'|^2
    arma::vec r2xOrthogonal;          // A: sum_{k<=j} |t_ok p_ok'|^2 / |X'|^2 (0 for j = 0)
    arma::vec r2x;                    // A: 1 - |E|^2 / |X'|^2
    double xSumSquares = 0;           // |X'|^2

    // Variable statistics of model j (row j).
    arma::mat wStar;                  // p x A: W*, t_j = X' w*_j straight from the preprocessed X
    arma::mat vip;                    // A x p: predictive VIP (Galindo-Prieto et al. 2014)
    arma::mat selectivityRatio;       // A x p: SR of the coefficients of model j (Rajalahti et al. 2009)
    arma::mat variableLeverage;       // A x p: over the weights [w, w_o1..w_oj] (ModelStats::variableLeverage)

    // Y scores: u_j = y' q_j / q_j^2 of the predictive component of model j;
    // those of the orthogonal components are zero (see fitOpls).
    arma::mat yScores;                // n x A
    arma::mat yScoresOrthogonal;      // n x

    // S-plot of model j: covariance and correlation of t_j with each
    // preprocessed X column (n - 1 denominators; NaN where a column is constant).
    arma::mat sPlotCovariance;        // p x A
    arma::mat sPlotCorrelation;       // p x A

    // Cross-validation (empty without a segment vector): each sample
    // predicted by the model fitted without its segment.
    bool crossValidated = false;
    arma::mat yCV;                    // n x A
    arma::mat yCVResiduals;           // n x A
    arma::vec rmsecv;                 // A
    arma::vec q2y;                    // A: 1 - PRESS / |y' - CV mean|^2 (preprocessed)
    arma::mat tPredictiveCV;          // n x A
    arma::mat tOrthogonalCV;          // n x
    arma::mat t2CV;                   // n x A: T² of the held-out scores (calibration spread)
    arma::mat leverageCV;             // n x A: their leverage
    arma::mat yCVStudentized;         // n x A: e / (s sqrt(1 + h)), s and h of the segment's model
    arma::mat yCVDModY;               // n x A: |y' - y'_cv| (the whole set's y preprocessing)
    // X residuals of the held-out samples, E = x' - t_j p_j' - t_o P_o,j'
    // with the segment's preprocessing and loadings; only when
    // params.computeXResiduals is set (gCalculate_x_residual).
    bool xCrossValidated = false;
    arma::mat xCVSampleQ;             // n x A: sum of squares per sample
    arma::mat xCVSampleResidualVar;   // n x A: Q_i / p
    arma::mat xCVSampleExplained;     // n x A: 100 (1 - Q_i / |x'_i|^2)
    arma::mat xCVVariableResidualVar; // A x p: sum_i e_ij^2 / n
    arma::mat xCVVariableExplained;   // A x p: 100 (1 - sum_i e_ij^2 / sum_i x'_ij^2)
    arma::vec xCVTotalResidualVar;    // A + 1: |E|^2 / (n p), entry 0 with no component (|X'|^2 / (n p))
    arma::vec xCVTotalExplained;      // A + 1: 100 (1 - |E|^2 / |X'|^2), entry 0 = 0
    arma::mat xCVDModX;               // n x A: sqrt(Q_i / (p - a)), a = j + 1

    // First local minimum of the cross-validated (else calibration) RMSE,
    // as a component count 1..A; -1 for none.
    int suggestedComponents = -1;

    // False when data of extreme magnitude give a result in squared units
    // that a double cannot hold (the X residual sums and variances, the
    // S-plot covariance, the squares of y' and of its residuals): those
    // members are then infinite or lose their digits, and the model cannot
    // be kept; its builders refuse it with ModelStats::magnitudeMessage().
    bool representable = true;
};

// Fits the model of X (n x p) and y (n x 1). Refused with a message: no
// data, sizes that differ, more than one y column, NaN or infinite values,
// a y without spread, A outside 1..min(n - 1, p) (n - 2 without centring
// counts n), data without the orthogonal variation asked for, a bad segment
// vector. Never throws.
Result fitOpls(const arma::mat& X, const arma::mat& y, const LatentModelParameters& params, OplsResult& result);

struct OplsPrediction
{
    arma::mat tPredictive;   // n x A
    arma::mat tOrthogonal;   // n x
    arma::mat yPredicted;    // n x A, original units
};

Result predictOpls(const OplsResult& model, const arma::mat& Xnew, OplsPrediction& out, QString& message);

// O-PLS-DA: O-PLS of the integer class column (one predictive component),
// each sample given the class value nearest its predicted y (ties to the
// smaller), class figures as PLS-DA's.
struct OplsDaResult
{
    Result status = ResultError;
    QString message;
    arma::vec classes;                               // C class values, ascending
    OplsResult opls;                                 // the O-PLS model of the class column
    ClassStats::ClassificationSummary calibration;   // per model j (column / row j)
    ClassStats::ClassificationSummary validation;    // empty without a segment vector
    int suggestedComponents = -1;                    // first local minimum of the (CV) error rate
};

Result fitOplsDa(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, OplsDaResult& result);

} // namespace OPLS
} // namespace KVB
