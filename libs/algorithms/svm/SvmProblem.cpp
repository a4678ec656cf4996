#include "algorithms/svm/SvmProblem.h"

#include <QCoreApplication>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

#include "algorithms/models/ModelStatistics.h"
#include "algorithms/svm/SvmChecks.h"

namespace KVB {
namespace SVM {

namespace {

// The record that hears libsvm on this thread, if any.
thread_local SolverRuns* t_listening = nullptr;

} // namespace

// libsvm's print hook: one call per message, on the thread that trains.
void hearLibsvm(const char* text)
{
    SolverRuns* runs = t_listening;
    if (!runs || !text)
        return;
    static const char kIterations[] = "#iter = ";
    if (const char* at = std::strstr(text, kIterations))
        runs->m_iterations.push_back(std::strtoll(at + sizeof(kIterations) - 1, nullptr, 10));
}

void silenceLibsvm()
{
    static std::once_flag once;
    std::call_once(once, [] { svm_set_print_string_function(&hearLibsvm); });
}

SolverRuns::SolverRuns()
    : m_outer(t_listening)
{
    t_listening = this;
}

SolverRuns::~SolverRuns()
{
    t_listening = m_outer;
}

bool SolverRuns::reachedLimit(const svm_problem& prob, const svm_parameter& p) const
{
    // libsvm's Solver::Solve: max(10000000, l > INT_MAX / 100 ? INT_MAX : 100 l);
    // a run that meets its optimality conditions ends before it.
    constexpr long long least = 10000000;
    const auto limit = [&](long long l) { return std::max(least, l > INT_MAX / 100 ? INT_MAX : 100 * l); };
    std::vector<long long> sizes;
    if (isRegression(p.svm_type)) {
        sizes.push_back(2LL * prob.l);
    } else if (isClassification(p.svm_type)) {
        std::map<int, long long> counts;   // libsvm groups the labels as integers
        for (int i = 0; i < prob.l; ++i)
            ++counts[int(prob.y[i])];
        for (auto a = counts.begin(); a != counts.end(); ++a)
            for (auto b = std::next(a); b != counts.end(); ++b)
                sizes.push_back(a->second + b->second);
    } else {
        sizes.push_back(prob.l);
    }
    for (const long long n : m_iterations) {
        if (n < least)
            continue;
        if (n == least)
            return true;
        for (const long long l : sizes)
            if (n == limit(l))
                return true;
    }
    return false;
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

double kernelScale(const svm_parameter& p, double smallest, double largest)
{
    switch (p.kernel_type) {
    case LINEAR:
        return largest;
    case POLY: {
        // |gamma n + coef0| is largest at an end of [smallest, largest].
        const double base = std::max(std::abs(p.gamma * smallest + p.coef0), std::abs(p.gamma * largest + p.coef0));
        return std::pow(base, p.degree);
    }
    case SIGMOID:
        return std::tanh(std::max(std::abs(p.gamma * smallest + p.coef0), std::abs(p.gamma * largest + p.coef0)));
    default:
        return 1.0;   // RBF: exp(0)
    }
}

bool nuSvrResolvable(const svm_parameter& p, double scale, double yRange)
{
    if (p.svm_type != NU_SVR || !(yRange > 0.0) || !(scale > 0.0))
        return true;
    // The step taken before the kernel's factor, so that it cannot overflow
    // where the product stays within a double.
    const double step = std::ldexp(p.C * p.nu, -53) * scale;
    return step < yRange;
}

QString nuSvrUnresolvableMessage(double C)
{
    return ModelStats::magnitudeMessage() + QLatin1Char(' ')
           + QCoreApplication::translate("KVB::SVM",
                                         "nu-SVR cannot fit y with C = %1: its coefficients, which sum to C nu "
                                         "times the number of samples, are held only to about C nu 2^-53 each, "
                                         "which moves its predictions by more than the whole range of y. Choose a "
                                         "smaller C.")
                 .arg(C, 0, 'g', 6);
}

namespace {

// The loss of the machine of p on absolute residuals a (changed: ordered
// in part).
double machineLoss(std::vector<double>& a, const svm_parameter& p)
{
    if (a.empty())
        return 0.0;
    double tube = p.p;
    double loss = 0.0;
    if (p.svm_type == NU_SVR) {
        // nu l epsilon + sum (a - epsilon)+ is convex in epsilon, its slope
        // nu l less the residuals beyond epsilon: least at the k-th largest
        // residual, k = ceil(nu l).
        const double l = double(a.size());
        const size_t k = size_t(std::clamp(std::ceil(p.nu * l), 1.0, l));
        std::nth_element(a.begin(), a.begin() + std::ptrdiff_t(k - 1), a.end(), std::greater<double>());
        tube = a[k - 1];
        loss = p.nu * l * tube;
    }
    for (const double v : a)
        loss += std::max(0.0, v - tube);
    return loss;
}

} // namespace

ConstantComparison compareWithConstant(const svm_model* m, const svm_problem& prob, const svm_parameter& p)
{
    ConstantComparison c;
    if (!isRegression(p.svm_type) || prob.l == 0)
        return c;
    const arma::vec y(prob.y, arma::uword(prob.l));
    const double median = arma::median(y);
    std::vector<double> model(size_t(prob.l)), constant(size_t(prob.l));
    for (int i = 0; i < prob.l; ++i) {
        model[size_t(i)] = std::abs(y[arma::uword(i)] - svm_predict(m, prob.x[i]));
        constant[size_t(i)] = std::abs(y[arma::uword(i)] - median);
    }
    c.model = machineLoss(model, p);
    c.constant = machineLoss(constant, p);
    const double l = double(prob.l);
    const double slack = l * (2.0 * p.eps + 16.0 * DBL_EPSILON * arma::abs(y).max());
    c.worse = !(c.model <= c.constant + slack);
    return c;
}

QString worseThanConstantMessage(const ConstantComparison& c, double C, bool reachedLimit)
{
    const QString value = QString::number(C, 'g', 6);
    const QString how =
        c.constant > 0.0 && std::isfinite(c.model / c.constant)
            ? QCoreApplication::translate("KVB::SVM",
                                          "The SVR model fits its calibration samples worse than the median of y "
                                          "alone: in the loss it minimises, its residuals cost %1 times the "
                                          "median's, and its optimum costs no more than the median's.")
                  .arg(c.model / c.constant, 0, 'g', 3)
            : QCoreApplication::translate("KVB::SVM",
                                          "The SVR model fits its calibration samples worse than the median of y "
                                          "alone, in the loss it minimises, and its optimum fits them no worse.");
    const QString why = reachedLimit
                            ? QCoreApplication::translate("KVB::SVM",
                                                          "libsvm stopped at its iteration limit, its solution at "
                                                          "C = %1 lost to rounding or unfinished; choose a smaller "
                                                          "C.")
                                  .arg(value)
                            : QCoreApplication::translate("KVB::SVM",
                                                          "libsvm's solution at C = %1 is lost to rounding; choose "
                                                          "a smaller C.")
                                  .arg(value);
    return how + QLatin1Char(' ') + why;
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
