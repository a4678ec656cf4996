#include "algorithms/svm/SvmProblem.h"

#include <cfloat>
#include <cmath>
#include <mutex>

#include "algorithms/models/ModelStatistics.h"
#include "algorithms/svm/SvmChecks.h"

namespace KVB {
namespace SVM {

namespace {

void quietPrint(const char*) {}

} // namespace

void silenceLibsvm()
{
    static std::once_flag once;
    std::call_once(once, [] { svm_set_print_string_function(&quietPrint); });
}

bool pollCancel(const KVB_OrvaneDLL_Control_Data* control)
{
    if (!control)
        return false;
    return control->cancelledAfterPause();
}

// libsvm's solver chooses its working set by the squares of differences of
// its gradients, which for regression are in y's units: for y of about
// 1e160 they overflow, for 1e-160 they vanish, and a training then runs to
// libsvm's iteration limit on a wrong model. The regression problem is
// equivariant under one factor on y, epsilon, C and the stopping tolerance
// (the dual coefficients and the offset take the factor, the support
// vectors stay the same), and libsvm's arithmetic on it is linear: where
// y's largest magnitude lies outside [2^-400, 2^400], the problem is
// solved divided by a power of two near it (exact) and its predictions
// are scaled back by it, which gives those of y itself. The model stays in
// the scaled units: for y near the largest double its coefficients (up to
// C in y's units) would sum beyond it. Classification labels are class
// codes and its gradients pure numbers: it is never scaled.
int responseExponent(const arma::vec& y, int svmType)
{
    return isRegression(svmType) ? std::ilogb(ModelStats::rangeScale(y)) : 0;
}

// nu-SVR bounds each coefficient by C and sums them to C nu l: libsvm
// starts its solver with the first nu l / 2 pairs at C, adds two of them
// in each step and sums C times kernel values over the bounded ones. With
// C in y's units (scaledRecord), a C near the largest double made that sum
// infinite (from C nu l of 1e307 times 60 samples on) and the model NaN,
// where epsilon-SVR, whose coefficients stay in y's units, takes such a C.
// The problem is equivariant under the factor on y, C, epsilon and the
// tolerance (responseExponent): nu-SVR is solved in units of y / 2^e with
// e at least the exponent that brings C l below 2^872, which leaves those
// sums, kernel values up to single precision's 2^128 included, within
// 2^1000. Where y so divided would fall below 2^-400, C and y lie too far
// apart for any power of two to serve both, and the fit is refused.
bool trainingExponent(const svm_parameter& p, int yExponent, int x, arma::uword l, double yMax, int& e)
{
    e = yExponent;
    if (p.svm_type != NU_SVR || !(p.C > 0.0) || !std::isfinite(p.C) || l == 0)
        return true;
    const int needed = std::ilogb(p.C) + 2 * x + std::ilogb(double(l)) + 2 - 872;
    if (needed <= e)
        return true;
    e = needed;
    return yMax == 0.0 || std::ilogb(yMax) - e >= -400;
}

// libsvm caches kernel values in single precision (about 1e-38 to 3e38): a
// linear kernel of rows beyond 2^64 in size (data around 1e20) became
// infinite there, and the model a NaN or one class. The problem is
// equivariant under a factor on the kernel: with the rows divided by 2^x
// the coefficients take 2^2x, and so does C (nu-SVC's tolerance, on
// gradients that are kernel values times coefficients, 2^-2x); the
// decision values stay. Where the largest row value lies outside [2^-32,
// 2^32], linear kernels run on the rows divided by a power of two near it
// (exact). The RBF and sigmoid kernels lie within [-1, 1]; polynomial
// kernel values are checked (polynomialInRange).
int kernelExponent(const arma::mat& Xp, int kernelType)
{
    if (kernelType != LINEAR)
        return 0;
    const double t = ModelStats::powerOfTwoScale(Xp);
    return t > 0x1p32 || t < 0x1p-32 ? std::ilogb(t) : 0;
}

// Whether the polynomial kernel values of rows of squared length at most
// norm2 lie within single precision: (gamma norm2 + |coef0|)^degree bounds
// them, and the largest of them reaches it. Other kernels: true.
bool polynomialInRange(const svm_parameter& p, double norm2)
{
    if (p.kernel_type != POLY)
        return true;
    const double bound = std::pow(p.gamma * norm2 + std::abs(p.coef0), p.degree);
    return bound == 0.0 || (bound >= FLT_MIN && bound <= FLT_MAX);
}

double largestSquaredRow(const arma::mat& Xp)
{
    return Xp.is_empty() ? 0.0 : arma::max(arma::sum(arma::square(Xp), 1));
}

// The record of the problem scaled by sc: C times 2^(2x - y), epsilon
// 2^-y, the stopping tolerance in the units of the gradients (2^-y for
// regression, 2^-2x for nu-SVC). False when one of them leaves the normal
// range of a double (the scaled problem is then not the same problem).
bool scaledRecord(const svm_parameter& p, ProblemScale sc, svm_parameter& out)
{
    out = p;
    if (sc.x == 0 && sc.y == 0)
        return true;
    const auto scaled = [](double v, int e, double& o) {
        o = std::ldexp(v, e);
        return v == 0.0 || std::isnormal(o);
    };
    const int gradients = p.svm_type == NU_SVC ? -2 * sc.x : -sc.y;
    const bool usesC = p.svm_type == C_SVC || isRegression(p.svm_type);
    return (!usesC || scaled(p.C, 2 * sc.x - sc.y, out.C)) && scaled(p.eps, gradients, out.eps)
           && (p.svm_type != EPSILON_SVR || scaled(p.p, -sc.y, out.p));
}

// A model trained on the problem scaled by sc (scaledRecord), as the model
// of the rows in their own units: its coefficients times 2^-2x. Its
// coefficients and offset stay in units of y / 2^y (SvmModel::predict
// scales the predictions back). The record it carries is the original.
void unscaleRows(svm_model* m, const svm_parameter& original, ProblemScale sc)
{
    if (sc.x == 0 && sc.y == 0)
        return;
    for (int k = 0; k + 1 < m->nr_class; ++k)
        for (int i = 0; i < m->l; ++i)
            m->sv_coef[k][i] = std::ldexp(m->sv_coef[k][i], -2 * sc.x);
    m->param.C = original.C;
    m->param.eps = original.eps;
    m->param.p = original.p;
}

bool modelIsFinite(const svm_model* m)
{
    const int k = m->nr_class;
    for (int c = 0; c + 1 < k; ++c)
        for (int i = 0; i < m->l; ++i)
            if (!std::isfinite(m->sv_coef[c][i]))
                return false;
    for (int r = 0; r < k * (k - 1) / 2; ++r)
        if (!std::isfinite(m->rho[r]))
            return false;
    return true;
}

// An optimum of the primal problem costs no more than the constant model
// at y's median m (w = 0, no tube), whose absolute residuals sum to D:
// epsilon-SVR (1/2 |w|^2 + C sum xi) then keeps sum xi <= D, so the
// absolute training residuals sum to at most l epsilon + D; nu-SVR (1/2
// |w|^2 + C (nu epsilon + sum xi / l)) keeps nu epsilon + sum xi / l <=
// D / l, so they sum to at most D (1 + 1 / nu). libsvm stops within its
// tolerance of the optimum, and four times that bound plus l tolerances
// leaves it room; a model beyond them is not libsvm's optimum. That is
// what nu-SVR gives where C is some 1e16 times y's spread or more: its
// coefficients are differences of pairs near C, resolved only to C times
// 2^-52, and its predictions run far beyond y.
bool regressionNearOptimum(const svm_model* m, const svm_problem& prob, const svm_parameter& p)
{
    if (!isRegression(p.svm_type) || prob.l == 0)
        return true;
    const arma::vec y(prob.y, arma::uword(prob.l));
    const double median = arma::median(y);
    double spread = 0.0, residuals = 0.0;
    for (int i = 0; i < prob.l; ++i) {
        spread += std::abs(y[arma::uword(i)] - median);
        residuals += std::abs(y[arma::uword(i)] - svm_predict(m, prob.x[i]));
    }
    const double l = double(prob.l);
    const double bound = p.svm_type == NU_SVR ? spread * (1.0 + 1.0 / p.nu) : l * p.p + spread;
    return residuals <= 4.0 * bound + l * p.eps;
}

// The kernels take squared distances and products of the preprocessed
// rows, which overflow or underflow beyond 2^400 (or below 2^-400) in
// magnitude. Scaling the data would move that factor's square into gamma
// (or into C for the linear kernel), where a double cannot hold it for any
// usable parameter: such data are refused.
bool kernelOutOfRange(const arma::mat& Xp)
{
    return ModelStats::rangeScale(Xp) != 1.0;
}

// Root mean square of e, taken in a power-of-two scale so that residuals of
// any magnitude neither overflow nor underflow the sum of squares.
double rootMeanSquare(const arma::vec& e)
{
    const double s = ModelStats::powerOfTwoScale(e);
    return s * std::sqrt(arma::accu(arma::square(e / s)) / double(e.n_elem));
}

} // namespace SVM
} // namespace KVB
