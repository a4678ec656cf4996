#pragma once

#include <armadillo>
#include <vector>

#include <QString>

#include "algorithms/models/CenterScaler.h"
#include "algorithms/Result.h"

namespace KVB {

// Result of fitMlr: n samples, p X variables, m Y variables.
//   Y = X B + 1 b0' + F, least squares through the thin SVD of the
//   (centred) X: B = V S^-1 U' Y.
struct MlrResult
{
    Result status = ResultError;
    QString message;
    int rank = 0;                       // numerical rank of the (centred) X
    double conditionNumber = 0.0;       // s_max / s_min
    CDataPretreat::CenterScaler xScaler, yScaler;

    arma::mat coefficients;             // m x (p + 1): row j = b_j' then the intercept b0_j (0 without)
    arma::mat yFit;                     // n x m
    arma::mat yResiduals;               // n x m: y - y_fit
    arma::vec leverage;                 // n: h_ii = 1/n (with intercept) + u_i'u_i
    arma::mat yStudentized;             // n x m: e / (s sqrt(1 - h)), s^2 = sum e^2 / (n - p - c)
    std::vector<arma::mat> diagnostics; // m matrices 1 x ModelStats::kDiagnosticCount

    bool crossValidated = false;
    arma::mat yCV;                      // n x m, CV
    arma::mat yCVResiduals;             // n x m, CV: y - y_cv
};

} // namespace KVB
