#pragma once

#include <armadillo>
#include <vector>

#include "algorithms/models/LatentModelResult.h"

namespace KVB {

// Class centre and pooled within-class covariance of the scores for one
// number of components a (the first a score columns).
struct PcaMdClassModel
{
    arma::mat centres;      // classes x a
    arma::mat covInverse;   // a x a: inverse of the pooled within-class covariance
};

// Result of fitPcaMd: the PCA model of X and, for every number of
// components a = 1..A, the class model in the score space, the classes it
// gives the calibration samples and (with a division) the cross-validated
// samples, and the misclassification counts.
struct PcaMdResult
{
    LatentModelResult pca;                  // PCA of X (status, message, all PCA results)
    arma::vec classes;                      // the class values, ascending
    std::vector<PcaMdClassModel> perComponents;   // A entries
    arma::mat classFit;                     // n x A: class given with a + 1 components
    arma::mat classCV;                      // n x A, empty without a division
    arma::mat diagnostics;                  // A x 4: correct rate cal %, correct rate CV %, misclassified cal, CV
    int suggestedComponents = -1;           // 1-based, -1 for none
};

} // namespace KVB
