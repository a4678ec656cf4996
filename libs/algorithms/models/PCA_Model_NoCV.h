#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/models/CenterScaler.h"

namespace KVB {
namespace PCA {

// Principal component model without cross-validation (KVB::PCA::pca): n
// samples, p variables, A components; layouts as in LatentModelResult.
struct PCA_Model_NoCV
{
    QString message;                 // why pca failed
    CDataPretreat::CenterScaler scaler;  // x' = (x - c) .* f
    arma::mat scores;                // n x A: T = X' P
    arma::mat loadings;              // p x A, orthonormal columns
    arma::vec eigenvalues;           // A: t_a't_a / (n - 1)
    arma::vec explained;             // A+1: cumulative % of ||X'||^2 explained, entry 0 = 0
    // Filled when pca is asked for statistics:
    arma::mat t2;                    // n x A
    arma::mat leverage;              // n x A
    arma::mat t2Limits;              // 6 x A
    arma::mat qResiduals;            // n x (A+1)
};

} // namespace PCA
} // namespace KVB
