#pragma once

#include <armadillo>

#include "algorithms/classify/ClassStatistics.h"
#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/models/LatentModelResult.h"
#include "algorithms/Result.h"

namespace KVB {
namespace PLSDA {

// Discriminant PLS. Both forms fit an ordinary PLS model (Models::
// fitLatentModel, kind PLS) on a coded y and turn its predictions into
// classes; every PLS result (scores, loadings, fitted and cross-validated y,
// one prediction-diagnostics table per y column, ...) stays in `pls`.
//
//   PLS-DA   y is the integer class column itself (m = 1); a sample goes
//            to the class value nearest its predicted y (an exact tie to
//            the smaller value). Class c's ROC score is -|y_hat - c|.
//   PLS2-DA  y is the dummy matrix, one 1/0 column per class in ascending
//            class order (m = C); a sample goes to the class of its largest
//            predicted column (ties to the smaller class). Class c's ROC
//            score is its predicted column.
//
// Sensitivity TP/(TP+FN), specificity TN/(TN+FP) and the AUC are per class,
// the error the misclassification rate (ClassStats). Refused with a message:
// NaN or fractional class values, a single class, a class of one sample,
// and whatever the PLS fit refuses (NaN in X, too many components, a bad
// segment vector).
struct PlsDaResult
{
    Result status = ResultError;
    QString message;
    bool dummyCoded = false;          // PLS2-DA
    arma::vec classes;                // C class values, ascending
    arma::mat yCoded;                 // n x m: the y the PLS model was fitted on
    LatentModelResult pls;            // the PLS model of yCoded (m = 1 or C)
    // Per component count a = 1..A (column/row a-1):
    ClassStats::ClassificationSummary calibration;   // from pls.yFit
    ClassStats::ClassificationSummary validation;    // from pls.yCV; empty without a segment vector
    // First local minimum of the cross-validated (or, without a segment
    // vector, calibration) error rate, 1-based; -1 for none.
    int suggestedComponents = -1;
};

Result fitPlsDa(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, PlsDaResult& result);
Result fitPls2Da(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, PlsDaResult& result);

// Classes of new samples (n x A) and the predicted coded y (n x (A m)).
Result predictPlsDa(const PlsDaResult& model, const arma::mat& Xnew, arma::mat& classes, arma::mat& yPredicted,
                    QString& message);

// The classes given by predicted coded values yhat (n x (A m), the layout of
// LatentModelResult::yFit) and the ROC scores per component count; shared
// with the orthogonal discriminant model (m = 1).
void classify(const arma::mat& yhat, const arma::vec& classes, bool dummyCoded, arma::mat& predicted,
              std::vector<arma::mat>& scores);

} // namespace PLSDA
} // namespace KVB
