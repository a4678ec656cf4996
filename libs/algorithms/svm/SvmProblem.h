#pragma once

#include <armadillo>
#include <vector>

#include <libsvm/svm.h>

#include <QString>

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

// libsvm's messages go nowhere (they would reach standard output) but to
// the SolverRuns of the thread that trains; set once, before the first
// training, from any thread.
void silenceLibsvm();

// What libsvm tells of its solver runs while one training runs on the
// thread that made this record (from its construction to its destruction;
// an inner record on the same thread hears instead of an outer one). Each
// run ends with "optimization finished, #iter = N", which libsvm hands to
// its print hook; its warning of the iteration limit it writes to standard
// error itself, past the hook, and standard error is the process's, which
// no thread can take for its own while others run. The iteration counts
// are heard instead: a run stopped at the limit reports the limit itself.
// Needs silenceLibsvm().
class SolverRuns
{
public:
    SolverRuns();
    ~SolverRuns();
    SolverRuns(const SolverRuns&) = delete;
    SolverRuns& operator=(const SolverRuns&) = delete;

    // The iterations of every solver run heard, in order.
    const std::vector<long long>& iterations() const { return m_iterations; }
    // Whether a run of the training of prob under p (as handed to
    // svm_train) stopped at libsvm's iteration limit, max(10^7, 100 l) for
    // a run of l variables: 2 prob.l for regression, the samples of the
    // two classes of each pair for classification, prob.l for one class.
    // (The runs of libsvm's probability estimates train on parts of those;
    // theirs are recognised where the limit is 10^7, up to 10^5 variables.)
    bool reachedLimit(const svm_problem& prob, const svm_parameter& p) const;

private:
    friend void hearLibsvm(const char* text);
    std::vector<long long> m_iterations;
    SolverRuns* m_outer = nullptr;
};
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
// The largest value of a kernel under p of rows whose squared lengths lie
// within [smallest, largest], on a row with itself (the kernel's scale: a
// value of two rows of a linear, RBF or polynomial kernel with coef0 >= 0
// is at most that of one of them with itself).
double kernelScale(const svm_parameter& p, double smallest, double largest);
// Whether nu-SVR under p (as handed to libsvm) can resolve a fit of y
// whose values span yRange, with kernel values of the scale scale: its
// coefficients, which sum to C nu l, one at least C nu in size, are held
// to about C nu 2^-53 each, and each moves the predictions by that times
// the kernel; where that step reaches y's whole range, no prediction can
// be placed within it. True for the other types and for a constant y.
bool nuSvrResolvable(const svm_parameter& p, double scale, double yRange);
// Why nu-SVR was refused before training (nuSvrResolvable false), C in
// the user's units.
QString nuSvrUnresolvableMessage(double C);

// A regression model's training residuals against those of the constant
// model at y's median, in the loss the machine minimises (epsilon-SVR: the
// sum of the residuals' parts beyond the tube, |r| - epsilon; nu-SVR: nu l
// epsilon plus that sum, at the best epsilon), both in units of the
// problem handed to libsvm.
struct ConstantComparison
{
    double model = 0;
    double constant = 0;
    bool worse = false;   // the model's loss exceeds the constant's by more than libsvm's tolerance allows
};
// The comparison for a regression model m trained on prob under p (both as
// handed to libsvm); never worse for classification. The primal problem
// (1/2 |w|^2 + C loss) costs the constant model (w = 0) C times its loss, so
// its optimum's loss is at most that; libsvm stops within its tolerance eps
// of the optimality conditions of its 2l coefficients, each at most C,
// which leaves at most 2 l eps more (the duality gap over C), and the sums
// are given some ulps of y besides. A model beyond that is no optimum: it
// is what libsvm returns where its coefficients are lost to rounding
// (nu-SVR at C some 1e15 times y's spread).
ConstantComparison compareWithConstant(const svm_model* m, const svm_problem& prob, const svm_parameter& p);
// Why a regression was refused as worse than the constant model (C in the
// user's units; whether libsvm also stopped at its iteration limit).
QString worseThanConstantMessage(const ConstantComparison& c, double C, bool reachedLimit);
// Whether preprocessed rows lie beyond what the kernels can take (2^±400).
bool kernelOutOfRange(const arma::mat& Xp);
// Root mean square of e, taken in a power-of-two scale.
double rootMeanSquare(const arma::vec& e);

} // namespace SVM
} // namespace KVB
