#include "algorithms/models/LatentModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "algorithms/FreedMemory.h"
#include "algorithms/ResultText.h"
#include "algorithms/StepProgress.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/CrossMoments.h"
#include "algorithms/models/FactorAlgorithms.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/ProductPieces.h"
#include "algorithms/models/WorkerThreads.h"

namespace KVB {
namespace Models {

namespace {

using CDataPretreat::CenterScaler;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isRegression(LatentModelKind kind) { return kind != LatentModelKind::PCA; }

// spareX, when given, is Xp itself, of no more use to the caller: a PCA
// may work in it.
Result fitFactors(const LatentModelParameters& params, const arma::mat& Xp, const arma::mat& Yp, int A,
                  LatentFactors& f, QString& message, arma::mat* spareX = nullptr)
{
    switch (params.kind) {
    case LatentModelKind::PCA:
        if (spareX)
            return Factors::fitPca(std::move(*spareX), A, PCA::PCA_Algorithm(params.algorithm), f, message,
                                   params.control);
        return Factors::fitPca(Xp, A, PCA::PCA_Algorithm(params.algorithm), f, message, params.control);
    case LatentModelKind::PCR:
        return Factors::fitPcr(Xp, Yp, A, PCR1::PCR_Algorithm(params.algorithm), f, message, params.control);
    case LatentModelKind::PLS:
        return Factors::fitPls(Xp, Yp, A, PLS1::PLS_Algorithm(params.algorithm), f, message, params.control);
    }
    message = QCoreApplication::translate("KVB::Models", "Unknown model kind.");
    return ResultError;
}

// Predictions in original units for 1..A components: column m*(a-1) + j.
arma::mat predictAll(const arma::mat& T, const arma::mat& Q, const CenterScaler& ys)
{
    const arma::uword n = T.n_rows, A = T.n_cols, m = Q.n_rows;
    arma::mat out(n, A * m);
    arma::mat acc(n, m, arma::fill::zeros);
    for (arma::uword a = 0; a < A; ++a) {
        acc += T.col(a) * Q.col(a).t();   // Y'_hat(a) = T_a Q_a'
        out.cols(a * m, a * m + m - 1) = ys.unapply(acc);
    }
    return out;
}

// Y repeated once per component count, to subtract predictions from it.
arma::mat repeatY(const arma::mat& Y, arma::uword A) { return arma::repmat(Y, 1, A); }

// Columns of one response j out of a (.. x A m) block.
arma::mat responseColumns(const arma::mat& M, arma::uword j, arma::uword m)
{
    const arma::uword A = M.n_cols / m;
    arma::uvec cols(A);
    for (arma::uword a = 0; a < A; ++a)
        cols[a] = a * m + j;
    return M.cols(cols);
}

using ModelStats::dmodx;
using ModelStats::residualSd;
using ModelStats::studentize;

// Powers of two near the sizes of the preprocessed X and Y of the model (1
// when those are within [2^-400, 2^400]):
// the sums of squares of the statistics are taken in these units (see
// ModelStats::xResidualSS), the same for the whole set and every part.
struct StatScales
{
    double x = 1.0, y = 1.0;
};

bool waitWhilePaused(const KVB_OrvaneDLL_Control_Data* control)
{
    return !control || !control->cancelledAfterPause();
}

// ModelStats::rangeScale of a matrix of finite values, its largest
// magnitude found on up to `threads` threads; false once cancelled.
bool rangeScaleOf(const arma::mat& M, int threads, const KVB_OrvaneDLL_Control_Data* control, double& scale)
{
    const arma::uword chunk = 16, tasks = (M.n_cols + chunk - 1) / chunk;
    std::vector<double> largest(tasks, 0.0);
    const bool done = WorkerThreads::runTasks(tasks, std::max(1, threads), [&](size_t t, int) {
        if (!waitWhilePaused(control))
            return false;
        double big = 0.0;
        for (arma::uword j = arma::uword(t) * chunk; j < std::min(M.n_cols, arma::uword(t + 1) * chunk); ++j) {
            const double* x = M.colptr(j);
            for (arma::uword i = 0; i < M.n_rows; ++i) {
                const double a = std::abs(x[i]);
                big = a > big ? a : big;
            }
        }
        largest[t] = big;
        return true;
    });
    if (!done)
        return false;
    double big = 0.0;
    for (const double b : largest)
        big = std::max(big, b);
    const double s = ModelStats::powerOfTwoScaleOf(big);
    scale = (s > 0x1p400 || s < 0x1p-400) ? s : 1.0;
    return true;
}

// A sum of squares ss taken in units of s^2, turned back into the data's
// units one factor of s at a time (s a power of two); r.representable is
// cleared when a non-zero sum leaves the range of a double.
arma::mat squaredBack(arma::mat ss, double s, LatentModelResult& r)
{
    if (!ModelStats::scaleBack(ss, s, 2))
        r.representable = false;
    return ss;
}

// |t_k| of a fit: from the scores when they are at hand, else sqrt(t_k't_k).
arma::vec scoreNorms(const LatentFactors& f)
{
    return f.T.is_empty() ? arma::vec(arma::sqrt(f.tt)) : ModelStats::columnNorms(f.T);
}

// The same from the residual sums of squares ss (one row, A m columns) of
// n samples.
arma::rowvec residualSdFromSS(const arma::rowvec& ss, double n, arma::uword m, int c)
{
    arma::rowvec s(ss.n_elem);
    for (arma::uword col = 0; col < ss.n_elem; ++col) {
        const double dof = n - double(col / m + 1) - c;
        s[col] = dof > 0 ? std::sqrt(std::max(ss[col], 0.0) / dof) : kNaN;
    }
    return s;
}

// Whether every value of M is finite, a block of columns at a time, the
// cancel flag seen between the blocks (ResultCancelled).
Result finiteValues(const arma::mat& M, const KVB_OrvaneDLL_Control_Data* control)
{
    const arma::uword cols = ModelStats::columnsPerBlock(M.n_rows);
    for (arma::uword j0 = 0; j0 < M.n_cols; j0 += cols) {
        if (!waitWhilePaused(control))
            return ResultCancelled;
        if (!arma::vec(const_cast<double*>(M.colptr(j0)), std::min(cols, M.n_cols - j0) * M.n_rows, false, true)
                 .is_finite())
            return ResultError;
    }
    return ResultOk;
}

// ResultError with the message for input that cannot be fitted;
// ResultCancelled once cancelled while X is read.
Result checkInput(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params, QString& message)
{
    const bool regression = isRegression(params.kind);
    if (X.n_rows == 0 || X.n_cols == 0) {
        message = QCoreApplication::translate("KVB::Models", "No data: X has %1 samples and %2 variables.")
                      .arg(X.n_rows)
                      .arg(X.n_cols);
        return ResultError;
    }
    if (const Result finite = finiteValues(X, params.control); finite != ResultOk) {
        if (finite == ResultCancelled) {
            message = cancelledMessage();
            return ResultCancelled;
        }
        message = QCoreApplication::translate("KVB::Models", "X holds %1 values that are NaN or infinite.")
                      .arg(arma::uvec(arma::find_nonfinite(X)).n_elem);
        return ResultError;
    }
    if (regression) {
        if (Y.n_cols == 0) {
            message = QCoreApplication::translate("KVB::Models", "The model needs Y values, and none were given.");
            return ResultError;
        }
        if (Y.n_rows != X.n_rows) {
            message =
                QCoreApplication::translate("KVB::Models", "Y has %1 samples, X has %2.").arg(Y.n_rows).arg(X.n_rows);
            return ResultError;
        }
        if (!Y.is_finite()) {
            message = QCoreApplication::translate("KVB::Models",
                                                  "Y holds %1 values that are NaN or infinite (missing Y?).")
                          .arg(arma::uvec(arma::find_nonfinite(Y)).n_elem);
            return ResultError;
        }
        if (!params.yWeights.is_empty() && (params.yWeights.n_elem != Y.n_cols || arma::any(params.yWeights <= 0.0))) {
            message = QCoreApplication::translate(
                          "KVB::Models", "Y weights must be positive, one per Y column (%1 given for %2 columns).")
                          .arg(params.yWeights.n_elem)
                          .arg(Y.n_cols);
            return ResultError;
        }
    }
    const int algMax = params.kind == LatentModelKind::PLS ? 2 : 1;
    if (params.algorithm < 0 || params.algorithm > algMax) {
        message = QCoreApplication::translate("KVB::Models", "Unknown algorithm code %1 for this model.")
                      .arg(params.algorithm);
        return ResultError;
    }
    const int c = params.center != CDataPretreat::CenterNone ? 1 : 0;
    const int A = params.maxComponents;
    if (A < 1) {
        message = QCoreApplication::translate("KVB::Models", "The number of components must be at least 1 (it is %1).")
                      .arg(A);
        return ResultError;
    }
    if (arma::uword(A) > X.n_cols) {
        message = QCoreApplication::translate("KVB::Models", "%1 components need at least %1 variables; X has %2.")
                      .arg(A)
                      .arg(X.n_cols);
        return ResultError;
    }
    if (X.n_rows < arma::uword(A + c)) {
        message = QCoreApplication::translate("KVB::Models",
                                              "Too few samples: %1 components need at least %2 samples, there are %3.")
                      .arg(A)
                      .arg(A + c)
                      .arg(X.n_rows);
        return ResultError;
    }
    return ResultOk;
}

// Preprocesses the calibration rows `rows` of X (Y holds those rows only):
// X's rows are centred and scaled straight into Xp, never copied out first.
// For regression, refuses a Y column that is constant (nothing to model).
Result preprocessRows(const arma::mat& X, const arma::uvec& rows, const arma::mat& Y, const LatentModelParameters& params,
                      CenterScaler& xs, CenterScaler& ys, arma::mat& Xp, arma::mat& Yp, QString& message,
                      int threads = 1)
{
    if (const Result r = xs.fitRows(X, rows, params.center, params.scale, params.xWeights, Xp, message, params.control,
                                    threads);
        r != ResultOk)
        return r;
    if (!isRegression(params.kind))
        return ResultOk;
    if (ys.fit(Y, params.center, params.scale, params.yWeights, message) != ResultOk)
        return ResultError;
    ys.apply(Y, Yp);
    for (arma::uword j = 0; j < Yp.n_cols; ++j)
        if (!arma::any(Yp.col(j) != 0.0)) {
            message = QCoreApplication::translate("KVB::Models",
                                                  "Y column %1 has no spread: there is nothing to model.")
                          .arg(j + 1);
            return ResultError;
        }
    return ResultOk;
}

void calibrationStatistics(const arma::mat& Xp, const arma::mat& Y, const arma::mat& Yp,
                           const LatentModelParameters& params, const StatScales& sc, int threads,
                           LatentModelResult& r)
{
    const LatentFactors& f = r.factors;
    const arma::uword n = Xp.n_rows, p = Xp.n_cols, A = f.components();
    const int c = r.centred ? 1 : 0;
    r.eigenvalues = n > 1 ? arma::vec(f.tt / double(n - 1)) : arma::vec(f.tt);
    // t't is never zero (a vanishing component fails the fit): a t't or an
    // eigenvalue outside the normal range is one a double cannot hold.
    for (arma::uword a = 0; a < A; ++a)
        if (!std::isnormal(f.tt[a]) || !std::isnormal(r.eigenvalues[a]))
            r.representable = false;
    if (!f.inRange)
        r.representable = false;
    const arma::vec tNorm = scoreNorms(f);
    const arma::vec scoreSd = n > 1 ? arma::vec(tNorm / std::sqrt(double(n - 1))) : tNorm;
    r.t2 = ModelStats::hotellingT2(f.T, scoreSd);
    r.leverage = ModelStats::leverage(f.T, tNorm, n, r.centred);
    if (!waitWhilePaused(params.control))
        return;
    r.t2Limits = ModelStats::t2Limits(int(A), int(n), params.t2LimitF);
    r.t2Ellipse = ModelStats::t2Ellipse(scoreSd, int(n), params.t2LimitF);

    // Sums of squares in units of sc.x^2 (ss), turned back to the data's
    // units only for the results that carry them.
    arma::mat varSS, sampleSS;
    // A cancel seen here leaves the statistics unfinished; the caller looks
    // at the flag again and drops them. On a large set each pass over the
    // data takes a good part of a second on one thread: the flag is seen
    // between them.
    const auto carryOn = [&params]() { return waitWhilePaused(params.control); };
    // The same for the routines that take the passes apart for it (nothing
    // to ask without a control record).
    const std::function<bool()> asked = params.control ? std::function<bool()>(carryOn) : std::function<bool()>();
    if (!carryOn() || !ModelStats::xResidualSS(Xp, f.T, f.P, sampleSS, varSS, sc.x, sc.x, threads, asked))
        return;
    r.xSampleQ = squaredBack(sampleSS, sc.x, r);
    r.xSampleResidualVar = squaredBack(sampleSS / double(p), sc.x, r);
    r.xSampleExplained = ModelStats::explainedPercent(sampleSS, arma::repmat(sampleSS.col(0), 1, A + 1));
    r.xVariableResidualVar = squaredBack(varSS * (1.0 / double(n)), sc.x, r);
    r.xVariableExplained = ModelStats::explainedPercent(varSS, arma::repmat(varSS.row(0), A + 1, 1));
    const arma::vec total = arma::sum(varSS, 1);
    r.xTotalResidualVar = squaredBack(total * (1.0 / double(n * p)), sc.x, r);
    r.xTotalExplained = ModelStats::explainedPercent(total, arma::vec(A + 1, arma::fill::value(total[0])));
    for (arma::uword a = 1; a <= A; ++a)   // level rounding-size dips: the fit explains at least as much
        r.xTotalExplained[a] = std::max(r.xTotalExplained[a], r.xTotalExplained[a - 1]);
    r.xDModX = sc.x * dmodx(sampleSS, p, n, c, true);
    r.r2x = r.xTotalExplained.subvec(1, A) / 100.0;

    // Variable leverage: sum_{k<=a} w_jk^2 / w_k'w_k.
    r.variableLeverage = ModelStats::variableLeverage(f.W);

    if (!isRegression(params.kind) || !carryOn())
        return;

    const arma::uword m = Y.n_cols;
    r.yFit = predictAll(f.T, f.Q, r.yScaler);
    r.yResiduals = repeatY(Y, A) - r.yFit;
    r.yStudentized = studentize(r.yResiduals, residualSd(r.yResiduals, m, c), r.leverage, m, -1.0);
    if (!carryOn())
        return;

    arma::mat ySS, yVarSS;
    ModelStats::xResidualSS(Yp, f.T, f.Q, ySS, yVarSS, sc.y, sc.x);
    if (!carryOn())
        return;
    r.ySampleResidualVar = squaredBack(ySS * (1.0 / double(m)), sc.y, r);
    r.ySampleExplained = ModelStats::explainedPercent(ySS, arma::repmat(ySS.col(0), 1, A + 1));
    r.yVariableResidualVar = squaredBack(yVarSS * (1.0 / double(n)), sc.y, r);
    r.yVariableExplained = ModelStats::explainedPercent(yVarSS, arma::repmat(yVarSS.row(0), A + 1, 1));
    const arma::vec yTotal = arma::sum(yVarSS, 1);
    r.yTotalResidualVar = squaredBack(yTotal * (1.0 / double(n * m)), sc.y, r);
    r.yTotalExplained = ModelStats::explainedPercent(yTotal, arma::vec(A + 1, arma::fill::value(yTotal[0])));
    r.yDModY = sc.y * arma::sqrt(ySS / double(m));
    r.r2y = r.yTotalExplained.subvec(1, A) / 100.0;

    // Coefficients: B_a = R_a Q_a' in the preprocessed space; in original
    // units b_j = f_x .* B_a(:, j) / f_y(j), b0_j = c_y(j) - c_x b_j.
    r.weightedCoefficients.set_size(A * m, p);
    r.coefficients.set_size(A * m, p + 1);
    arma::mat Bw(p, m, arma::fill::zeros);
    const arma::rowvec& fx = r.xScaler.factor();
    for (arma::uword a = 0; a < A; ++a) {
        Bw += f.R.col(a) * f.Q.col(a).t();
        for (arma::uword j = 0; j < m; ++j) {
            const arma::uword row = a * m + j;
            r.weightedCoefficients.row(row) = Bw.col(j).t();
            const arma::rowvec b = (fx % Bw.col(j).t()) / r.yScaler.factor()[j];
            r.coefficients.row(row).head(p) = b;
            r.coefficients(row, p) = r.yScaler.center()[j] - arma::dot(r.xScaler.center(), b);
        }
    }

    r.diagnostics.resize(m);
    r.rmsec.set_size(A, m);
    for (arma::uword j = 0; j < m; ++j) {
        r.diagnostics[j] = ModelStats::predictionDiagnostics(Y.col(j), responseColumns(r.yFit, j, m), arma::mat());
        r.rmsec.col(j) = r.diagnostics[j].col(ModelStats::DiagRMSEC);
    }

    if (params.kind == LatentModelKind::PLS) {
        // VIP (Wold, Johansson & Cocchi 1993; Chong & Jun 2005).
        // ssy_k = t_k't_k q_k'q_k, taken as (|t_k| |q_k|)^2 relative to the largest.
        arma::rowvec ssy = tNorm.t() % ModelStats::columnNorms(f.Q).t();
        ssy /= ssy.max() > 0.0 ? ssy.max() : 1.0;
        ssy = arma::square(ssy);
        arma::mat Wn = arma::square(f.W);
        Wn.each_row() /= arma::sum(Wn, 0);
        Wn.each_row() %= ssy;
        arma::mat num = arma::cumsum(Wn, 1);             // p x A
        num.each_row() /= arma::cumsum(ssy);
        r.vip = arma::sqrt(double(p) * num).t();
    }

    if (!carryOn())
        return;
    // Selectivity ratio (Rajalahti et al. 2009) of each coefficient vector;
    // |x_j|^2 in units of sc.x^2, as varSS. Its two products over the data
    // see the flag between their pieces.
    r.selectivityRatio = ModelStats::selectivityRatio(Xp, r.weightedCoefficients.t(), varSS.row(0), sc.x, asked, threads);
}

struct FoldAccumulators
{
    arma::mat xVarSS;   // (A+1) x p
    arma::mat yVarSS;   // (A+1) x m
    arma::vec pressX;   // A+1
};

// The whole set's model, when it is fitted beside the parts: called with
// the number of threads it may take; its failure is reported with its own
// message, as when it runs first.
using WholeSetFit = std::function<Result(int threads, QString& message)>;

Result crossValidate(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params,
                     LatentModelResult& r, StepProgress& progress, const CrossMoments* mom, int threads,
                     const StatScales& sc, const WholeSetFit& wholeSet = WholeSetFit())
{
    const bool regression = isRegression(params.kind);
    const bool needX = params.computeXResiduals || params.kind == LatentModelKind::PCA;
    const arma::uword n = X.n_rows, p = X.n_cols, m = regression ? Y.n_cols : 0;
    const arma::uword A = arma::uword(r.components);
    const int c = r.centred ? 1 : 0;
    if (Gfun::checkCVindex(params.cvIndex, int(n), int(A), r.centred, r.message) != ResultOk)
        return ResultError;
    const std::vector<arma::uvec> segments = Gfun::cvSegments(params.cvIndex);
    const size_t F = segments.size();

    r.crossValidated = true;
    r.cvScores.set_size(n, A);
    r.cvT2.set_size(n, A);
    r.cvLeverage.set_size(n, A);
    arma::mat cvYSS, cvXSS;
    if (regression) {
        r.yCV.set_size(n, A * m);
        r.yCVStudentized.set_size(n, A * m);
        cvYSS.set_size(n, A + 1);
    }
    if (needX)
        cvXSS.set_size(n, A + 1);
    std::vector<FoldAccumulators> acc(F);

    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex errorMutex;
    Result error = ResultOk;
    QString errorMessage;
    auto fail = [&](Result code, const QString& text) {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (error == ResultOk) {
            error = code;
            errorMessage = text;
        }
        stop = true;
    };

    // The whole set's fit, when given, is the first task (the largest).
    const size_t tasks = F + (wholeSet ? 1 : 0);
    Result wholeSetError = ResultOk;
    QString wholeSetMessage;

    // Memory the folds need at every size, taken here on the calling thread
    // (the task threads' own pools are given back to the system, and
    // faulted in again, far more eagerly): each worker's held-out rows,
    // centred and scaled.
    const int workers = int(std::min<size_t>(size_t(std::max(1, threads)), tasks));
    const int threadsPerTask = std::max(1, threads / workers);
    arma::uword largestHeld = 0;
    for (const auto& s : segments)
        largestHeld = std::max(largestHeld, s.n_elem);
    // Sized, not filled: a copy of one prototype would write every value of
    // every buffer (a quarter of a gigabyte on a large set) before a cancel
    // could be seen.
    std::vector<arma::mat> heldRows(static_cast<size_t>(workers), arma::mat());
    for (arma::mat& rows : heldRows) {
        if (!waitWhilePaused(params.control)) {
            r.message = cancelledMessage();
            return ResultCancelled;
        }
        rows.set_size(largestHeld, p);
        preferHugePages(rows.memptr(), sizeof(double) * rows.n_elem);
    }
    // Columns of a block of the held-out rows between two looks at the flag.
    const arma::uword heldColumns = ModelStats::columnsPerBlock(largestHeld);

    auto runFold = [&](size_t fi, int w) {
        const arma::uvec& held = segments[fi];
        arma::uvec keep(n, arma::fill::ones);
        keep.elem(held).zeros();
        const arma::uvec cal = arma::find(keep);
        CenterScaler xs, ys;
        arma::mat Xp, Yp;
        QString text;
        const arma::mat Ycal = regression ? arma::mat(Y.rows(cal)) : arma::mat();
        LatentFactors f;
        arma::rowvec calSS;   // residual sums of squares of the part's own fit (cross-product path)
        // A part that cannot be fitted stops the run, saying which part (a
        // cancel says only that).
        const auto failSegment = [&](Result r) {
            fail(r, r == ResultCancelled ? text
                                         : QCoreApplication::translate("KVB::Models", "Cross-validation segment %1: %2")
                                               .arg(fi + 1)
                                               .arg(text));
        };
        if (mom) {
            CrossMoments::Training s;
            s.n = double(cal.n_elem);
            arma::mat GX, GXY, GYY;
            if (!mom->parts.empty()) {
                const CrossMoments::Sums& part = mom->parts[fi];
                s.GX = &part.G;
                s.GXY = &part.GXY;
                s.GYY = &part.GYY;
                s.sx = mom->all.sx - part.sx;
                s.sy = mom->all.sy - part.sy;
            } else {
                // The held-out rows of X~, a block of columns between two
                // looks at the flag (a fresh block of memory is faulted in
                // as it is first written).
                arma::mat XF(held.n_elem, p);
                preferHugePages(XF.memptr(), sizeof(double) * XF.n_elem);
                const arma::uword cols = ModelStats::columnsPerBlock(held.n_elem);
                for (arma::uword j0 = 0; j0 < p; j0 += cols) {
                    if (!waitWhilePaused(params.control)) {
                        fail(ResultCancelled, cancelledMessage());
                        return;
                    }
                    const arma::uword j1 = std::min(p, j0 + cols) - 1;
                    XF.cols(j0, j1) = mom->Xs.submat(held, arma::regspace<arma::uvec>(j0, j1));
                }
                const arma::mat YF = mom->Ys.rows(held);
                if (!CrossMoments::gram(XF, params.control, GX)) {
                    fail(ResultCancelled, cancelledMessage());
                    return;
                }
                GXY = XF.t() * YF;
                GYY = YF.t() * YF;
                s.GX = &GX;
                s.GXY = &GXY;
                s.GYY = &GYY;
                s.sx = mom->all.sx - arma::sum(XF, 0);
                s.sy = mom->all.sy - arma::sum(YF, 0);
            }
            arma::rowvec maxX(p, arma::fill::zeros), maxY(m, arma::fill::zeros);
            for (size_t k = 0; k < F; ++k)
                if (k != fi) {
                    maxX = arma::max(maxX, mom->foldMaxX.row(k));
                    maxY = arma::max(maxY, mom->foldMaxY.row(k));
                }
            arma::mat XtX, XtY, YtY;
            const Result pr = mom->preprocessed(s, X.row(cal[0]), Y.row(cal[0]), maxX, maxY, params, xs, ys, XtX,
                                                XtY, YtY);
            if (pr == ResultCancelled) {
                fail(ResultCancelled, cancelledMessage());
                return;
            }
            if (pr != ResultOk) {
                fail(ResultError,
                     QCoreApplication::translate("KVB::Models", "Cross-validation segment %1: preprocessing failed.")
                         .arg(fi + 1));
                return;
            }
            for (arma::uword j = 0; j < m; ++j)
                if (!(YtY(j, j) > 0.0)) {
                    fail(ResultError,
                         QCoreApplication::translate("KVB::Models",
                                                     "Cross-validation segment %1: Y column %2 has no spread: there is "
                                                     "nothing to model.")
                             .arg(fi + 1)
                             .arg(j + 1));
                    return;
                }
            if (const Result fr = Factors::fitPlsKernel(XtX, XtY, arma::mat(), arma::mat(), int(A), f, text, params.control);
                fr != ResultOk) {
                failSegment(fr);
                return;
            }
            // |yp_j - Xp b|^2 = yp_j'yp_j - 2 b'Xp'yp_j + b'Xp'Xp b for the
            // cumulative coefficients b of each component count; with
            // Xp'Xp r_k = t_k't_k p_k, Xp'Xp B = sum_k t_k't_k p_k q_k'.
            calSS.set_size(A * m);
            arma::mat B(p, m, arma::fill::zeros), CB(p, m, arma::fill::zeros);
            for (arma::uword a = 0; a < A; ++a) {
                B += f.R.col(a) * f.Q.col(a).t();
                CB += (f.tt[a] * f.P.col(a)) * f.Q.col(a).t();
                for (arma::uword j = 0; j < m; ++j) {
                    const double fy = ys.factor()[j];
                    const double ss = YtY(j, j) - 2.0 * arma::dot(B.col(j), XtY.col(j)) + arma::dot(B.col(j), CB.col(j));
                    calSS[a * m + j] = fy != 0.0 ? std::max(ss, 0.0) / (fy * fy) : 0.0;
                }
            }
        } else {
            if (const Result pr = preprocessRows(X, cal, Ycal, params, xs, ys, Xp, Yp, text); pr != ResultOk) {
                failSegment(pr);
                return;
            }
            // The part's preprocessed rows serve nothing past its fit.
            if (const Result fr = fitFactors(params, Xp, Yp, int(A), f, text, &Xp); fr != ResultOk) {
                failSegment(fr);
                return;
            }
        }
        // The held-out rows and their statistics take a pass over the data
        // each: the flag is seen before each of them.
        const auto cancelledHere = [&]() {
            if (waitWhilePaused(params.control))
                return false;
            fail(ResultCancelled, cancelledMessage());
            return true;
        };
        if (cancelledHere())
            return;
        const std::function<bool()> askedHere =
            params.control ? std::function<bool()>([&params]() { return waitWhilePaused(params.control); })
                           : std::function<bool()>();
        const arma::uword nc = cal.n_elem;
        // xs.apply(X.rows(held)) without the two copies; its first writes
        // fault the buffer in, a block of columns between two looks.
        arma::mat Xv(heldRows[size_t(w)].memptr(), held.n_elem, p, false, true);
        for (arma::uword j = 0; j < p; ++j) {
            if (j > 0 && j % heldColumns == 0 && cancelledHere())
                return;
            const double* x = X.colptr(j);
            double* v = Xv.colptr(j);
            const double cj = xs.center()[j], fj = xs.factor()[j];
            for (arma::uword i = 0; i < held.n_elem; ++i) {
                const double d = x[held[i]] - cj;
                v[i] = d * fj;
            }
        }
        if (cancelledHere())
            return;
        // The held-out scores in pieces of Xv's rows, on this task's one
        // BLAS thread: the whole product's values.
        arma::mat Tv;
        if (!ProductPieces::product(Xv, f.R, Tv, askedHere, ProductPieces::Threads::OneBlasThread)) {
            fail(ResultCancelled, cancelledMessage());
            return;
        }
        r.cvScores.rows(held) = Tv;
        const arma::vec tNorm = scoreNorms(f);
        r.cvT2.rows(held) = ModelStats::hotellingT2(Tv, tNorm / std::sqrt(double(nc - 1)));
        const arma::mat hv = ModelStats::leverage(Tv, tNorm, nc, r.centred);
        r.cvLeverage.rows(held) = hv;
        FoldAccumulators& fa = acc[fi];
        if (cancelledHere())
            return;
        if (regression) {
            const arma::mat pred = predictAll(Tv, f.Q, ys);
            r.yCV.rows(held) = pred;
            // Residual SD of the segment model's own fit, for studentizing.
            const arma::rowvec sd = mom ? residualSdFromSS(calSS, double(nc), m, c)
                                        : residualSd(repeatY(Ycal, A) - predictAll(f.T, f.Q, ys), m, c);
            if (cancelledHere())
                return;
            const arma::mat e = repeatY(Y.rows(held), A) - pred;
            r.yCVStudentized.rows(held) = studentize(e, sd, hv, m, +1.0);
            arma::mat ss;
            ModelStats::xResidualSS(ys.apply(Y.rows(held)), Tv, f.Q, ss, fa.yVarSS, sc.y, sc.x);
            cvYSS.rows(held) = ss;
        }
        if (needX) {
            if (cancelledHere())
                return;
            arma::mat ss;
            ModelStats::xResidualSS(Xv, Tv, f.P, ss, fa.xVarSS, sc.x, sc.x);
            cvXSS.rows(held) = ss;
            if (params.kind == LatentModelKind::PCA)
                fa.pressX = ModelStats::ekfPress(Xv, Tv, f.P, sc.x);
        }
        progress.step(
            QCoreApplication::translate("KVB::Models", "Cross-validation segment %1 of %2").arg(fi + 1).arg(F));
    };

    auto worker = [&](int w) {
        for (;;) {
            if (stop)
                return;
            if (!waitWhilePaused(params.control)) {
                fail(ResultCancelled, cancelledMessage());
                return;
            }
            size_t fi = next++;
            if (fi >= tasks)
                return;
            if (wholeSet) {
                if (fi == 0) {
                    Result code = ResultOk;
                    QString text;
                    try {
                        code = wholeSet(threadsPerTask, text);
                    } catch (const std::bad_alloc&) {
                        code = ResultOutOfMemory;
                        text = QCoreApplication::translate("KVB::Models", "Not enough memory for the model.");
                    } catch (const std::exception& e) {
                        code = ResultError;
                        text = computationFailedMessage(e);
                    }
                    if (code != ResultOk) {
                        {
                            std::lock_guard<std::mutex> lock(errorMutex);
                            wholeSetError = code;
                            wholeSetMessage = text;
                        }
                        stop = true;
                        return;
                    }
                    continue;
                }
                --fi;
            }
            try {
                runFold(fi, w);
            } catch (const std::bad_alloc&) {
                fail(ResultOutOfMemory,
                     QCoreApplication::translate("KVB::Models", "Not enough memory for cross-validation."));
            } catch (const std::exception& e) {
                fail(ResultError, computationFailedMessage(e));
            }
        }
    };

    {
        BlasThreads blas(threadsPerTask);
        WorkerThreads::run(workers, worker);
    }
    // The whole set's failure is the one to tell, as when it runs first.
    if (wholeSetError != ResultOk) {
        r.message = wholeSetMessage;
        return wholeSetError;
    }
    if (error != ResultOk) {
        r.message = errorMessage;
        return error;
    }

    if (regression) {
        r.yCVResiduals = repeatY(Y, A) - r.yCV;
        arma::mat yVarSS(A + 1, m, arma::fill::zeros);
        for (const auto& fa : acc)
            yVarSS += fa.yVarSS;
        // Sums of squares in units of sc.y^2, as in calibrationStatistics.
        r.cvYSampleResidualVar = squaredBack(cvYSS * (1.0 / double(m)), sc.y, r);
        r.cvYSampleExplained = ModelStats::explainedPercent(cvYSS, arma::repmat(cvYSS.col(0), 1, A + 1));
        r.cvYVariableResidualVar = squaredBack(yVarSS * (1.0 / double(n)), sc.y, r);
        r.cvYVariableExplained = ModelStats::explainedPercent(yVarSS, arma::repmat(yVarSS.row(0), A + 1, 1));
        const arma::vec total = arma::sum(yVarSS, 1);
        r.cvYTotalResidualVar = squaredBack(total * (1.0 / double(n * m)), sc.y, r);
        r.cvYTotalExplained = ModelStats::explainedPercent(total, arma::vec(A + 1, arma::fill::value(total[0])));
        r.cvYDModY = sc.y * arma::sqrt(cvYSS / double(m));
        r.q2y = r.cvYTotalExplained.subvec(1, A) / 100.0;
        r.rmsecv.set_size(A, m);
        for (arma::uword j = 0; j < m; ++j) {
            r.diagnostics[j] = ModelStats::predictionDiagnostics(Y.col(j), responseColumns(r.yFit, j, m),
                                                                 responseColumns(r.yCV, j, m));
            r.rmsecv.col(j) = r.diagnostics[j].col(ModelStats::DiagRMSECV);
        }
        // sum_j PRESS_j(a) / PRESS_j(0): unit-free, so that several responses weigh alike.
        arma::mat rel = yVarSS;
        rel.each_row() /= yVarSS.row(0);
        r.suggestedComponents = ModelStats::suggestedComponentCount(arma::sum(rel, 1));
    }
    if (needX) {
        arma::mat xVarSS(A + 1, p, arma::fill::zeros);
        for (const auto& fa : acc)
            xVarSS += fa.xVarSS;
        r.cvXSampleQ = squaredBack(cvXSS, sc.x, r);
        r.cvXSampleResidualVar = squaredBack(cvXSS / double(p), sc.x, r);
        r.cvXSampleExplained = ModelStats::explainedPercent(cvXSS, arma::repmat(cvXSS.col(0), 1, A + 1));
        r.cvXVariableResidualVar = squaredBack(xVarSS * (1.0 / double(n)), sc.x, r);
        r.cvXVariableExplained = ModelStats::explainedPercent(xVarSS, arma::repmat(xVarSS.row(0), A + 1, 1));
        const arma::vec total = arma::sum(xVarSS, 1);
        r.cvXTotalResidualVar = squaredBack(total * (1.0 / double(n * p)), sc.x, r);
        r.cvXTotalExplained = ModelStats::explainedPercent(total, arma::vec(A + 1, arma::fill::value(total[0])));
        r.cvXDModX = sc.x * dmodx(cvXSS, p, n, c, false);
        if (params.kind == LatentModelKind::PCA) {
            arma::vec press(A + 1, arma::fill::zeros);
            for (const auto& fa : acc)
                press += fa.pressX;
            r.pressX = squaredBack(press, sc.x, r);
            r.suggestedComponents = ModelStats::firstLocalMinimum(press);
        }
    }
    return ResultOk;
}

// Below this much work a model runs on one thread, folds and BLAS alike:
// starting threads and sharing the BLAS among them then costs more than it
// saves. The work measure is n p (A + parts). Chosen from best-of-7 runs of
// NIPALS with 10 parts, 1 thread against 8 (8-core machine, busy with
// other builds): 60 x 401, A = 10 (4.8e5): 8 threads 10x slower; 215 x 100,
// A = 20 (6.4e5): 1.9x slower; 300 x 300 (2.7e6): 1.4x; 400 x 400 (4.8e6):
// 1.2x; 600 x 600 (1.1e7): even; 1000 x 1000 (3e7): 8 threads 16 % faster.
constexpr double kParallelWork = 1e7;

int threadsFor(const arma::mat& X, const LatentModelParameters& params, size_t parts)
{
    const double work = double(X.n_rows) * double(X.n_cols) * double(params.maxComponents + int(parts));
    return work < kParallelWork ? 1 : std::max(1, params.threads);
}

Result fitImpl(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params, LatentModelResult& r)
{
    if (const Result input = checkInput(X, Y, params, r.message); input != ResultOk)
        return input;
    auto cancelled = [&r]() {
        r.message = cancelledMessage();
        return ResultCancelled;
    };
    if (!waitWhilePaused(params.control))
        return cancelled();
    const int A = params.maxComponents;
    r.components = A;
    r.centred = params.center != CDataPretreat::CenterNone;
    r.nCalibration = X.n_rows;
    const bool regression = isRegression(params.kind);
    const arma::mat noY;
    const arma::mat& Yc = regression ? Y : noY;

    const std::vector<arma::uvec> segments = Gfun::cvSegments(params.cvIndex);
    const int threads = threadsFor(X, params, segments.size());
    const bool crossProducts = !params.cvIndex.is_empty() && CrossMoments::applies(X, Yc, params, segments)
                               && Gfun::checkCVindex(params.cvIndex, int(X.n_rows), A, r.centred, r.message) == ResultOk;
    // Steps of work: the whole set's model one, each segment one; the
    // cross-products, which the segments then take without a pass over the
    // data, as much as all segments together.
    const int F = int(segments.size());
    // Where each part is fitted on the data, the whole set's model is one
    // more task beside them, every task on one thread, when that adds no
    // round of tasks (10 parts on 8 threads: 2 rounds either way). Run
    // first on every thread instead, its multithreaded BLAS calls gain far
    // less than their share of the cores: a large part of a PCA's time is
    // LAPACK's reduction to tridiagonal form, whose matrix-vector products
    // are bound by memory, not by the number of cores; and on a machine
    // busy with other work the BLAS threads, which wait for one another at
    // every call, were found up to nine times slower than one thread.
    QString segmentsWhy;
    const bool beside = !params.cvIndex.is_empty() && !crossProducts && threads > 1 && F % threads != 0
                        && Gfun::checkCVindex(params.cvIndex, int(X.n_rows), A, r.centred, segmentsWhy) == ResultOk;
    StepProgress progress(params.progress, params.progressContext, 1 + F + (crossProducts ? F : 0));
    const QString wholeSet = QCoreApplication::translate("KVB::Models", "Model of all calibration samples");
    progress.step(wholeSet, 0);
    std::unique_ptr<CrossMoments> mom;
    StatScales stats;
    arma::mat Xp, Yp;
    // The whole set's model and statistics, on `fitThreads` threads; a
    // failure (or cancel) returns its code with `message` set.
    const auto fitWholeSet = [&](int fitThreads, QString& message) -> Result {
        // Run alone, with several threads, the products over the data that
        // are taken in pieces (the kernel's scores from the cross-products,
        // the statistics' passes) share their pieces among our own threads,
        // the BLAS on one thread in each, and every other product runs on
        // one BLAS thread too: a BLAS on several threads makes them meet
        // many times within every call, and on a machine busy with other
        // work one piece of the statistics on 8 BLAS threads took seconds,
        // which a cancel had to wait for. Pieces on threads of their own
        // wait for nobody. Beside the parts the BLAS is set for all of them
        // and stays as it is. (The other factor algorithms keep the BLAS's
        // threads for their fit: their products follow one another.)
        const bool sharedPieces = !beside && fitThreads > 1;
        if (mom) {
            // The whole set's cross-products come from the same sums as the
            // parts', centred and scaled as preprocess did.
            const CrossMoments::Sums& s = mom->all;
            const bool mean = params.center == CDataPretreat::CenterMean;
            const arma::rowvec dx = mean ? arma::rowvec(s.sx / s.n) : arma::rowvec(r.xScaler.center() - mom->cx0);
            const arma::rowvec dy = mean ? arma::rowvec(s.sy / s.n) : arma::rowvec(r.yScaler.center() - mom->cy0);
            const arma::mat XtX = CrossMoments::assemble(s.G, nullptr, s.sx, s.sx, dx, dx, s.n, r.xScaler.factor(), r.xScaler.factor());
            const arma::mat XtY = CrossMoments::assemble(s.GXY, nullptr, s.sx, s.sy, dx, dy, s.n, r.xScaler.factor(), r.yScaler.factor());
            const std::unique_ptr<BlasThreads> oneBlasThread(sharedPieces ? new BlasThreads(1) : nullptr);
            if (const Result fr = Factors::fitPlsKernel(XtX, XtY, Xp, Yp, A, r.factors, message, params.control,
                                                        fitThreads);
                fr != ResultOk)
                return fr;
        } else if (const Result fr = fitFactors(params, Xp, Yp, A, r.factors, message); fr != ResultOk) {
            return fr;
        }
        if (!waitWhilePaused(params.control)) {
            message = cancelledMessage();
            return ResultCancelled;
        }
        {
            const std::unique_ptr<BlasThreads> oneBlasThread(sharedPieces ? new BlasThreads(1) : nullptr);
            calibrationStatistics(Xp, Yc, Yp, params, stats, fitThreads, r);
        }
        if (!waitWhilePaused(params.control)) {
            message = cancelledMessage();
            return ResultCancelled;
        }
        progress.step(wholeSet);
        return ResultOk;
    };
    {
        // One level of parallelism at a time: while the parts' sums are
        // built the work is shared among this function's threads, each
        // calling the BLAS on one thread; a BLAS's own threads, which keep
        // spinning for a while after each call, would compete with them for
        // the cores. Without cross-validation the BLAS takes them all.
        BlasThreads blas(params.cvIndex.is_empty() ? threads : 1);
        if (crossProducts) {
            mom.reset(new CrossMoments);
            if (!mom->build(X, Yc, segments, params.control, threads))
                return cancelled();
            progress.step(wholeSet, F);
        }
        if (!waitWhilePaused(params.control))
            return cancelled();
        // The whole set's model and statistics, when they run before the
        // parts, run alone: there the BLAS takes every thread (a
        // cross-validated model of 20,000 x 200 or 2,000 x 1,500 was 15 %
        // faster so than on one, its segments included).
        BlasThreads wholeSetBlas(threads);
        // Straight from X into Xp, column by column, so that a cancel is
        // seen while the largest matrix of the fit is being made.
        if (const Result pr = preprocessRows(X, arma::regspace<arma::uvec>(0, X.n_rows - 1), Yc, params, r.xScaler,
                                             r.yScaler, Xp, Yp, r.message, threads);
            pr != ResultOk)
            return pr;
        if (!waitWhilePaused(params.control))
            return cancelled();
        if (!rangeScaleOf(Xp, threads, params.control, stats.x))
            return cancelled();
        stats.y = regression ? ModelStats::rangeScale(Yp) : 1.0;
        if (!beside) {
            if (const Result fr = fitWholeSet(threads, r.message); fr != ResultOk)
                return fr;
        }
    }
    if (!params.cvIndex.is_empty()) {
        if (!beside) {
            Xp.reset();
            Yp.reset();
        }
        const Result cv = crossValidate(X, Yc, params, r, progress, mom.get(), threads, stats,
                                        beside ? WholeSetFit(fitWholeSet) : WholeSetFit());
        if (cv != ResultOk)
            return cv;
    }
    return ResultOk;
}

} // namespace

Result fitLatentModel(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params,
                      LatentModelResult& result)
{
    result = LatentModelResult();
    Result status;
    try {
        status = fitImpl(X, Y, params, result);
    } catch (const std::bad_alloc&) {
        status = ResultOutOfMemory;
        result.message = QCoreApplication::translate("KVB::Models", "Not enough memory for the model.");
    } catch (const std::exception& e) {
        status = ResultError;
        result.message = computationFailedMessage(e);
    }
    if (status != ResultOk) {
        const QString message = result.message;
        result = LatentModelResult();
        result.message = message;
    }
    result.status = status;
    return status;
}

Result predictLatentModel(const LatentModelResult& model, const arma::mat& Xnew, const arma::mat& Ynew,
                          LatentPrediction& out)
{
    out = LatentPrediction();
    try {
        const LatentFactors& f = model.factors;
        const arma::uword p = f.R.n_rows, A = f.components(), m = f.Q.n_rows;
        if (model.status != ResultOk || A == 0) {
            out.message = QCoreApplication::translate("KVB::Models", "The model was not fitted.");
            return out.status = ResultError;
        }
        if (Xnew.n_cols != p) {
            out.message = QCoreApplication::translate("KVB::Models", "The new samples have %1 variables, the model %2.")
                              .arg(Xnew.n_cols)
                              .arg(p);
            return out.status = ResultDataMismatch;
        }
        if (!Xnew.is_finite()) {
            out.message = QCoreApplication::translate("KVB::Models",
                                                      "The new samples hold values that are NaN or infinite.");
            return out.status = ResultError;
        }
        if (!Ynew.is_empty() && (m == 0 || Ynew.n_rows != Xnew.n_rows || Ynew.n_cols != m || !Ynew.is_finite())) {
            out.message = QCoreApplication::translate(
                              "KVB::Models",
                              "The reference Y of the new samples (%1 x %2) does not match the model "
                              "(%3 samples, %4 responses) or is not finite.")
                              .arg(Ynew.n_rows)
                              .arg(Ynew.n_cols)
                              .arg(Xnew.n_rows)
                              .arg(m);
            return out.status = ResultDataMismatch;
        }
        const arma::mat Xp = model.xScaler.apply(Xnew);
        out.scores = Xp * f.R;
        const arma::vec tNorm = scoreNorms(f);
        const double nCal = double(model.nCalibration);
        out.t2 = ModelStats::hotellingT2(out.scores, nCal > 1 ? arma::vec(tNorm / std::sqrt(nCal - 1.0)) : tNorm);
        out.leverage = ModelStats::leverage(out.scores, tNorm, model.nCalibration, model.centred);
        arma::mat varSS, sampleSS;
        const double sx = ModelStats::rangeScale(Xp);
        ModelStats::xResidualSS(Xp, out.scores, f.P, sampleSS, varSS, sx, sx);
        // Q in the data's squared units: refused where a double cannot hold it.
        out.xSampleQ = sampleSS;
        out.xSampleResidualVar = sampleSS / double(p);
        if (!ModelStats::scaleBack(out.xSampleQ, sx, 2) || !ModelStats::scaleBack(out.xSampleResidualVar, sx, 2)) {
            out = LatentPrediction();
            out.message = ModelStats::magnitudeMessage();
            return out.status = ResultError;
        }
        out.xSampleExplained = ModelStats::explainedPercent(sampleSS, arma::repmat(sampleSS.col(0), 1, A + 1));
        out.xDModX = sx * dmodx(sampleSS, p, 0, 0, false);
        if (m > 0) {
            out.yPredicted = predictAll(out.scores, f.Q, model.yScaler);
            if (!Ynew.is_empty()) {
                out.yResiduals = arma::repmat(Ynew, 1, A) - out.yPredicted;
                out.rmsep.set_size(A, m);
                out.diagnostics.resize(m);
                for (arma::uword j = 0; j < m; ++j) {
                    out.diagnostics[j] = ModelStats::predictionDiagnostics(
                        Ynew.col(j), responseColumns(out.yPredicted, j, m), arma::mat());
                    out.rmsep.col(j) = out.diagnostics[j].col(ModelStats::DiagRMSEC);
                }
            }
        }
        return out.status = ResultOk;
    } catch (const std::bad_alloc&) {
        out = LatentPrediction();
        out.message = QCoreApplication::translate("KVB::Models", "Not enough memory for the prediction.");
        return out.status = ResultOutOfMemory;
    } catch (const std::exception& e) {
        out = LatentPrediction();
        out.message = computationFailedMessage(e);
        return out.status = ResultError;
    }
}

} // namespace Models
} // namespace KVB
