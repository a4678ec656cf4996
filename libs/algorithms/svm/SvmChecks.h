#pragma once

#include <armadillo>

#include <libsvm/svm.h>

#include <QString>

#include "algorithms/Result.h"

namespace KVB {
namespace SVM {

// The machine types of libsvm's record: C-SVC and nu-SVC classify,
// epsilon-SVR and nu-SVR regress; C-SVC and both SVRs take C, the nu types nu.
bool isClassification(int type);
bool isRegression(int type);
bool usesC(int type);
bool usesNu(int type);

// Our own checks of a record, before libsvm's (svm_check_parameter, which
// also needs the training problem): the type of the family (SVC or SVR), a
// known kernel, C > 0 where the type takes it, 0 < nu <= 1 for nu types,
// gamma >= 0, a polynomial degree >= 0, epsilon (p) >= 0 for epsilon-SVR,
// a stopping tolerance and cache size > 0; an infinite C, gamma or epsilon
// is refused with ModelStats::magnitudeMessage(). message names the part.
Result checkRecord(const svm_parameter& p, bool classification, QString& message);
// X not empty and finite, y finite with one value per row of X.
Result checkData(const arma::mat& X, const arma::vec& y, QString& message);
// An empty segment vector (no cross-validation), or one entry per sample
// with at least two segments.
Result checkSegments(const arma::Col<unsigned int>& cvIndex, arma::uword n, QString& message);

} // namespace SVM
} // namespace KVB
