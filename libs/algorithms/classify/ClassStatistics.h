#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/Result.h"

namespace KVB {
namespace ClassStats {

// Figures of a classification, for several model sizes at once (one column
// of `predicted` per number of components, per K, ...). C classes, in the
// ascending order of ClassStats::classesOf.
//   errors       (S):     misclassification rate, wrong / n, per model size
//   sensitivity  (S x C): TP / (TP + FN) of class c (NaN when no sample is of class c)
//   specificity  (S x C): TN / (TN + FP) of class c (NaN when every sample is of class c)
//   auc          (S x C): area under the ROC curve of class c's score (trapezoid rule;
//                         empty when no scores were given)
struct ClassificationSummary
{
    arma::mat predicted;    // n x S: class given to each sample
    arma::vec errors;       // S
    arma::mat sensitivity;  // S x C
    arma::mat specificity;  // S x C
    arma::mat auc;          // S x C
};

// The distinct class values of y, ascending. Refuses (ResultError, message)
// an empty column, NaN or infinite values, values that are not integers,
// a single class, and a class with one sample only.
Result classesOf(const arma::vec& y, arma::vec& classes, QString& message);

// Nearest class value to each prediction; an exact tie goes to the smaller
// class value.
arma::vec nearestClass(const arma::vec& yhat, const arma::vec& classes);

// Area under the ROC curve of `score` for the samples marked in `positive`
// (1) against the others (0): the curve through the (FPR, TPR) points of
// every threshold, tied scores taken together, integrated by the trapezoid
// rule. NaN when either group is empty.
double rocAuc(const arma::vec& score, const arma::uvec& positive);

// Summary of predicted classes (n x S) against the true classes y (n).
// scores, when not empty, holds one n x C matrix per model size with a
// score per class (larger = more of that class) for the AUC.
ClassificationSummary summarise(const arma::vec& y, const arma::vec& classes, const arma::mat& predicted,
                                const std::vector<arma::mat>& scores);

} // namespace ClassStats
} // namespace KVB
