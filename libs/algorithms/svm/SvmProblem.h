#pragma once

#include <armadillo>

#include <libsvm/svm.h>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"

namespace KVB {
namespace SVM {

// How a problem is handed to libsvm: the powers of two that keep libsvm's
// single-precision kernel cache and its squared gradients in range, the
// record of the problem so scaled and the model trained on it taken back,
// and libsvm's text output. Shared by the fit and the grid search (see
// SvmProblem.cpp for why each scaling gives the same problem).

// The powers of two a problem is handed to libsvm in: y / 2^y and the
// preprocessed rows / 2^x.
struct ProblemScale
{
    int y = 0;
    int x = 0;
};

// libsvm's messages go nowhere (they would reach standard output); set
// once, before the first training, from any thread.
void silenceLibsvm();
// Whether control asks for a cancel (waiting out a pause); false without control.
bool pollCancel(const KVB_OrvaneDLL_Control_Data* control);

// The power of two y is divided by for libsvm: 0 for classification and
// for y whose largest magnitude lies within [2^-400, 2^400].
int responseExponent(const arma::vec& y, int svmType);
// The power of two y is divided by for one training of l rows under p,
// with y's largest magnitude yMax, yExponent from responseExponent and x
// from kernelExponent: yExponent, raised for nu-SVR as far as its C needs
// (see SvmProblem.cpp). False where y so divided would fall below 2^-400.
bool trainingExponent(const svm_parameter& p, int yExponent, int x, arma::uword l, double yMax, int& e);
// The power of two a linear kernel's preprocessed rows are divided by: 0
// for other kernels and for rows within [2^-32, 2^32].
int kernelExponent(const arma::mat& Xp, int kernelType);
// Whether polynomial kernel values of rows of squared length at most norm2
// lie within single precision (other kernels: true).
bool polynomialInRange(const svm_parameter& p, double norm2);
double largestSquaredRow(const arma::mat& Xp);
// The record of the problem scaled by sc; false when a parameter so scaled
// leaves the normal range of a double.
bool scaledRecord(const svm_parameter& p, ProblemScale sc, svm_parameter& out);
// A model trained on the problem scaled by sc, as the model of the rows in
// their own units (its coefficients and offset stay in units of y / 2^y).
void unscaleRows(svm_model* m, const svm_parameter& original, ProblemScale sc);
// Whether a trained model's coefficients and offsets are all finite.
bool modelIsFinite(const svm_model* m);
// Whether a regression model m trained on prob under p (both as handed to
// libsvm) fits its training rows within what an optimum allows; true for
// classification.
bool regressionNearOptimum(const svm_model* m, const svm_problem& prob, const svm_parameter& p);
// Whether preprocessed rows lie beyond what the kernels can take (2^±400).
bool kernelOutOfRange(const arma::mat& Xp);
// Root mean square of e, taken in a power-of-two scale.
double rootMeanSquare(const arma::vec& e);

} // namespace SVM
} // namespace KVB
