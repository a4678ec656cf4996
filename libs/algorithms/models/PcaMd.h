#pragma once

#include <armadillo>

#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/models/PcaMdResult.h"
#include "algorithms/Result.h"

namespace KVB {
namespace PCAMD {

// Classification by Mahalanobis distance in a PCA score space.
//
// The PCA of X (params, kind PCA) gives scores T. For a components each
// class c gets its centre m_c (mean of its samples' first a scores); the
// covariance S is pooled over the classes (sum of the within-class scatter
// over n - classes degrees of freedom), so that classes with fewer samples
// than components still get a distance. A sample goes to the class of the
// smallest (t - m_c)' S^-1 (t - m_c); ties go to the smaller class value.
// With a cross-validation division each segment is classified by a model
// (centring and scaling, PCA, centres and covariance) fitted without it.
//
// classes holds one integer class value per sample (at least two classes,
// each with at least one sample). Returns ResultError with a message for
// non-integer, NaN or single-class values, and whatever the PCA fit
// returns. The suggested number of components is the first local minimum
// of the cross-validated misclassification count (of the calibration count
// without a division). Never throws.
Result fitPcaMd(const arma::mat& X, const arma::vec& classes, const LatentModelParameters& params,
                PcaMdResult& result);

// Classes of new samples (one column per number of components).
Result predictPcaMd(const PcaMdResult& model, const arma::mat& Xnew, arma::mat& classes, QString& message);

// Diagnostics column names, in column order.
extern const char* const kDiagnosticNames[4];

} // namespace PCAMD
} // namespace KVB
