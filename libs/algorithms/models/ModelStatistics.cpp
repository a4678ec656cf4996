/*
 * Computes the fit, limit and validation figures of latent-variable models from scores, loadings,
 * residuals and predictions passed in by the caller. Most functions stand alone, with no state
 * changing between calls; a caller typically chains them, feeding the residual sums of squares to
 * the distance and selectivity figures, and the standard deviations to the studentized residuals.
 * The scaling helpers come first because the later sums of squares lean on them: divide by a power
 * of two, sum, then multiply the root back. Undefined figures mostly come back as NaN rather than
 * as an error. The long passes over the data poll a callback and give up with false or an empty
 * matrix.
 */
#include "algorithms/models/ModelStatistics.h"

#include <QCoreApplication>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/fisher_f.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "algorithms/models/ProductPieces.h"
#include "algorithms/models/WorkerThreads.h"

namespace KVB {
namespace ModelStats {

// Sorted from the strictest level to the loosest, so limits fall from the first row of a limit
// matrix to the last.
const double kSignificance[kSignificanceCount] = {0.001, 0.005, 0.01, 0.05, 0.10, 0.25};

const char* const kDiagnosticNames[kDiagnosticCount] = {
    "RMSEC", "RMSECV", "R2C", "R2CV", "Bias C", "Bias CV", "SEC", "SECV", "Slope C", "Slope CV", "Offset C", "Offset CV"};

const char* const kValidationNames[kValidationCount] = {"RMSEP", "R2P", "Bias P", "SEP", "Slope P", "Offset P"};

namespace {

// The statistics' products over the data are used once: pieces on any
// number of BLAS threads (ProductPieces).
constexpr auto anyThreads = Models::ProductPieces::Threads::AnyBlasThreads;

// Marks a figure that has no value; it passes through later arithmetic, so a product or root of it
// needs no further test.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
}

namespace {

// The largest finite magnitude among v[0..n), in four independent running
// maxima; NaN never compares greater and drops out. An infinity (rare)
// sends the scan through the careful loop that skips it.
double largestFinite(const double* v, arma::uword n)
{
    double b[4] = {0.0, 0.0, 0.0, 0.0};
    arma::uword i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k) {
            const double a = std::abs(v[i + arma::uword(k)]);
            b[k] = a > b[k] ? a : b[k];
        }
    // The up to three values left over after the groups of four go into the first maximum.
    for (; i < n; ++i) {
        const double a = std::abs(v[i]);
        b[0] = a > b[0] ? a : b[0];
    }
    double big = std::max(std::max(b[0], b[1]), std::max(b[2], b[3]));
    if (std::isinf(big)) {
        big = 0.0;
        for (arma::uword j = 0; j < n; ++j)
            if (std::isfinite(v[j]))
                big = std::max(big, std::abs(v[j]));
    }
    return big;
}

// Returning exactly 1 lets callers compare with 1.0 and skip the scaled copy.
double inRangeOrScale(double s) { return (s > 0x1p400 || s < 0x1p-400) ? s : 1.0; }

} // namespace

double powerOfTwoScale(const arma::mat& M)
{
    return powerOfTwoScaleOf(largestFinite(M.memptr(), M.n_elem));
}

double powerOfTwoScaleOf(double big)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative input.
    if (!(big > 0.0) || !std::isfinite(big))
        return 1.0;
    int e = 0;
    // For big = 1000, frexp gives 0.9765625 * 2^10, so the scale is 1024 and the largest scaled
    // magnitude is just below 1. Only where the exponent 1024 is clamped to 1023 can scaled values
    // reach up to 2.
    std::frexp(big, &e);   // big = f 2^e, 0.5 <= f < 1
    // Kept within the normal range so that 1 / s is finite as well.
    return std::ldexp(1.0, std::clamp(e, -1021, 1023));
}

double rangeScale(const arma::mat& M)
{
    return inRangeOrScale(powerOfTwoScale(M));
}

bool largestMagnitude(const arma::mat& M, const std::function<bool()>& carryOn, double& largest)
{
    const arma::uword cols = columnsPerBlock(M.n_rows);
    double big = 0.0;
    for (arma::uword j0 = 0; j0 < M.n_cols; j0 += cols) {
        // An empty callback means the pass cannot be stopped; calling an empty std::function would
        // throw.
        if (carryOn && !carryOn())
            return false;
        // Armadillo stores columns one after another, so a block of whole columns is scanned as
        // one array; the last block may be narrower.
        big = std::max(big, largestFinite(M.colptr(j0), std::min(cols, M.n_cols - j0) * M.n_rows));
    }
    largest = big;
    return true;
}

bool rangeScale(const arma::mat& M, const std::function<bool()>& carryOn, double& scale)
{
    double big = 0.0;
    if (!largestMagnitude(M, carryOn, big))
        return false;
    scale = inRangeOrScale(powerOfTwoScaleOf(big));
    return true;
}

arma::uword columnsPerBlock(arma::uword rows)
{
    // With 1000 rows this gives 1048 columns. The inner maximum avoids a division by zero for an
    // empty matrix, the outer one keeps the caller's loop advancing when a single column exceeds
    // the block size.
    return std::max<arma::uword>(1, arma::uword(kBlockValues / double(std::max<arma::uword>(rows, 1))));
}

QString magnitudeMessage()
{
    return QCoreApplication::translate("KVB::ModelStats", "Values too large or too small to compute.");
}

double normalise(arma::mat& M)
{
    const double s = powerOfTwoScale(M);
    if (s != 1.0)
        M /= s;
    return s;
}

bool scaleBack(arma::mat& M, double s, int power)
{
    if (s == 1.0 || power == 0)
        return true;
    bool ok = true;
    const double step = power > 0 ? s : 1.0 / s;   // exact: s is a power of two
    const int k = power > 0 ? power : -power;
    M.transform([&](double v) {
        // Zero, NaN and infinite entries stay as they are and do not count as a failure.
        if (v == 0.0 || !std::isfinite(v))
            return v;
        // Multiplies step by step because s^k alone may overflow where the result does not: with s
        // = 2^600, power 2 and v = 2^-300, s^2 is out of range but v goes to 2^300 and then 2^900.
        for (int i = 0; i < k; ++i)
            v *= step;
        // A failure does not end the pass: the remaining entries are still scaled, so M is changed
        // throughout even when false is returned.
        if (!std::isnormal(v))
            ok = false;
        return v;
    });
    return ok;
}

bool squaresInRange(const arma::mat& M)
{
    // The square root of the smallest normal double.
    const double smallest = std::sqrt(std::numeric_limits<double>::min());
    for (const double v : M)
        if (v != 0.0 && !(std::abs(v) >= smallest))
            return false;
    // sum m_ij^2 = s^2 sum (m_ij / s)^2 with s a power of two: finite when
    // its binary exponent stays below the largest a double has.
    const double s = powerOfTwoScale(M);
    const double sum = arma::accu(arma::square(M / s));
    // Reached with a zero sum, that is for an empty or all-zero matrix.
    if (!(sum > 0.0))
        return M.is_finite();
    int e = 0, es = 0;
    std::frexp(sum, &e);
    std::frexp(s, &es);
    // frexp writes s as 0.5 * 2^es, hence es - 1. For entries 3 and 4, s = 8 (es = 4) and the
    // scaled sum is 25/64 (e = -1), giving -1 + 2 * 3 = 5, the exponent of 25 = 0.78125 * 2^5.
    // Working on exponents avoids forming the sum that might overflow.
    return e + 2 * (es - 1) <= std::numeric_limits<double>::max_exponent;
}

arma::vec columnNorms(const arma::mat& M)
{
    arma::vec out(M.n_cols);
    for (arma::uword k = 0; k < M.n_cols; ++k) {
        // Each column gets its own scale, so a column near 1e-200 beside one near 1e200 does not
        // underflow to a zero norm.
        const double s = powerOfTwoScale(M.col(k));
        out[k] = s * std::sqrt(arma::accu(arma::square(M.col(k) / s)));
    }
    return out;
}

arma::mat hotellingT2(const arma::mat& T, const arma::vec& scoreSd)
{
    arma::mat Z = T;
    // Needs one non-zero deviation per column of T, since the running sum carries an infinite or
    // NaN term into all later columns. A row (2, 3) with deviations (1, 2) gives 4, then 4 + 2.25
    // = 6.25.
    Z.each_row() /= scoreSd.t();
    return arma::cumsum(arma::square(Z), 1);
}

arma::mat leverage(const arma::mat& T, const arma::vec& tNorm, arma::uword nCalibration, bool centred)
{
    arma::mat Z = T;
    Z.each_row() /= tNorm.t();
    arma::mat h = arma::cumsum(arma::square(Z), 1);
    if (centred && nCalibration > 0)
        h += 1.0 / double(nCalibration);
    return h;
}

double t2Limit(int a, int n, double alpha, bool fForm)
{
    // The test on alpha is negated so that NaN is refused too.
    if (a < 1 || n < 2 || !(alpha > 0.0 && alpha < 1.0))
        return kNaN;
    // Boost.Math reports domain and evaluation errors by throwing under its default policy; they
    // become NaN here, so one bad cell does not abort a whole limit matrix.
    try {
        if (fForm) {
            if (n - a < 1)
                return kNaN;
            const boost::math::fisher_f_distribution<double> F(a, n - a);
            return double(a) * (n - 1) / double(n - a) * boost::math::quantile(F, 1.0 - alpha);
        }
        if (n - a - 1 < 1)
            return kNaN;
        const boost::math::beta_distribution<double> B(a / 2.0, (n - a - 1) / 2.0);
        // The first factor is converted to double before multiplying, because (n - 1)^2 overflows
        // an int for n above about 46000.
        return double(n - 1) * (n - 1) / double(n) * boost::math::quantile(B, 1.0 - alpha);
    } catch (...) {
        return kNaN;
    }
}

arma::mat t2Limits(int A, int n, bool fForm)
{
    // A negative component count gives a matrix without columns instead of a huge unsigned size.
    arma::mat L(kSignificanceCount, std::max(A, 0));
    for (int a = 1; a <= A; ++a)
        for (int s = 0; s < kSignificanceCount; ++s)
            L(s, a - 1) = t2Limit(a, n, kSignificance[s], fForm);
    return L;
}

arma::mat t2Ellipse(const arma::vec& scoreSd, int n, bool fForm)
{
    arma::mat E(kSignificanceCount, scoreSd.n_elem);
    // The component count is fixed at 2 because the ellipse lies in the plane of two scores,
    // however many components scoreSd covers. Below 3 samples (F form) or 4 (beta form) the whole
    // row is NaN.
    for (int s = 0; s < kSignificanceCount; ++s)
        E.row(s) = scoreSd.t() * std::sqrt(t2Limit(2, n, kSignificance[s], fForm));
    return E;
}

bool xResidualSS(const arma::mat& XpIn, const arma::mat& TIn, const arma::mat& PIn, arma::mat& sampleSS,
                 arma::mat& variableSS, double scale, double tScale, int threads,
                 const std::function<bool()>& carryOn)
{
    const auto stopped = [&carryOn]() { return carryOn && !carryOn(); };
    // Scaled copies only when a scale is given (powers of two: exact).
    arma::mat xs, ts, ps;
    if (scale != 1.0)
        xs = XpIn / scale;
    if (tScale != 1.0)
        ts = TIn / tScale;
    // P takes up the ratio of the two scales so that the product of the scaled T and P' equals T
    // P' / scale, the same units as the scaled Xp.
    if (scale != tScale)
        ps = PIn * (tScale / scale);
    if (stopped())
        return false;
    const arma::mat& Xp = scale != 1.0 ? xs : XpIn;
    const arma::mat& T = tScale != 1.0 ? ts : TIn;
    const arma::mat& P = scale != tScale ? ps : PIn;
    const arma::uword A = T.n_cols;
    sampleSS.set_size(Xp.n_rows, A + 1);
    variableSS.set_size(A + 1, Xp.n_cols);
    // Row and column sums of squares in one pass: blocks of rows, each row's
    // sum taken along it, each column's block by block in order.
    const arma::uword n = Xp.n_rows, p = Xp.n_cols, block = 1024, blocks = (n + block - 1) / block;
    // Each task writes only its own slice of rows and its own column of partial, so no locking is
    // needed. With 2500 rows there are 3 blocks, the last holding rows 2048 to 2499.
    arma::mat partial(p, blocks);
    double* rows = sampleSS.colptr(0);
    const bool summed = Models::WorkerThreads::runTasks(blocks, std::max(1, threads), [&](size_t b, int) {
        if (stopped())
            return false;
        const arma::uword r0 = arma::uword(b) * block, r1 = std::min(n, r0 + block);
        std::fill(rows + r0, rows + r1, 0.0);
        double* cols = partial.colptr(arma::uword(b));
        for (arma::uword j = 0; j < p; ++j) {
            const double* x = Xp.colptr(j);
            double c = 0.0;
            for (arma::uword i = r0; i < r1; ++i) {
                const double sq = x[i] * x[i];
                rows[i] += sq;
                c += sq;
            }
            cols[j] = c;
        }
        return true;
    });
    if (!summed)
        return false;
    // Adds the blocks in a fixed order after all tasks have ended; floating-point addition depends
    // on order, so this keeps the sums the same for any thread count.
    for (arma::uword j = 0; j < p; ++j) {
        double c = 0.0;
        for (arma::uword b = 0; b < blocks; ++b)
            c += partial(j, b);
        variableSS(0, j) = c;
    }
    // Without components the preprocessed sums in column 0 and row 0 are the whole answer.
    if (A == 0)
        return true;
    if (stopped())
        return false;
    // With e_i(a) = x_i - sum_{k<=a} t_ik p_k:
    //   |e_i(a)|^2 = |e_i(a-1)|^2 - 2 t_ia (x_i.p_a) + 2 t_ia sum_{l<a} t_il (p_l.p_a) + t_ia^2 (p_a.p_a)
    // and likewise per variable with the roles of T and P exchanged; two
    // matrix products over Xp and no residual matrix.
    // The cross terms of all components in one product each:
    // (T triu(P'P, 1))(:, a) = sum_{l<a} t_l (p_l.p_a), likewise for P.
    // (One component has no cross terms; its upper triangle above the
    // diagonal does not exist.)
    const arma::mat MP = P.t() * P, MT = T.t() * T;
    const arma::mat upperP = A > 1 ? arma::mat(arma::trimatu(MP, 1)) : arma::mat(A, A, arma::fill::zeros);
    const arma::mat upperT = A > 1 ? arma::mat(arma::trimatu(MT, 1)) : arma::mat(A, A, arma::fill::zeros);
    // The products over Xp a piece at a time when there is a flag to see.
    arma::mat XP, XtT;
    if (!Models::ProductPieces::product(Xp, P, XP, carryOn, anyThreads, threads))
        return false;
    // Column a holds the bracket left after taking t_ia out of the recurrence, so the loop below
    // only multiplies by T. For x = (3, 4), p = (1, 0) and t = 3 the step is 2 * (0 - 3) + 3 * 1 =
    // -3, and 25 + 3 * (-3) = 16, the square of the residual (0, 4).
    const arma::mat rowSteps = 2.0 * (T * upperP - XP) + T.each_row() % MP.diag().t();
    // Frees this n x A product before the next one is formed, which lowers the peak memory.
    XP.reset();
    if (!Models::ProductPieces::transposedProduct(Xp, T, XtT, carryOn, anyThreads, threads))
        return false;
    const arma::mat colSteps = 2.0 * (P * upperT - XtT) + P.each_row() % MT.diag().t();
    for (arma::uword a = 0; a < A; ++a) {
        // Cancellation can push a nearly zero sum slightly below zero. The clamped value is also
        // the start of the next component's step, and a negative one would give NaN under the
        // square root in dmodx.
        sampleSS.col(a + 1) = arma::clamp(sampleSS.col(a) + T.col(a) % rowSteps.col(a), 0.0, arma::datum::inf);
        variableSS.row(a + 1) = arma::clamp(variableSS.row(a) + (P.col(a) % colSteps.col(a)).t(), 0.0, arma::datum::inf);
    }
    return true;
}

arma::vec ekfPress(const arma::mat& Xp, const arma::mat& TIn, const arma::mat& P, double scale)
{
    const arma::uword A = TIn.n_cols;
    arma::vec press(A + 1);
    arma::mat E = Xp / scale;
    // Only T is divided, not P, so that T P' comes out in the units of the scaled E.
    const arma::mat T = TIn / scale;
    arma::rowvec h(Xp.n_cols, arma::fill::zeros);
    // The exit sits in the middle of the body: press gets A + 1 entries, and no component is
    // removed after the last one.
    for (arma::uword a = 0;; ++a) {
        // e_ij / (1 - h_j); a variable entirely carried by the components
        // (h_j = 1) cannot be predicted from the others: its error is huge.
        arma::rowvec inv = 1.0 / arma::clamp(1.0 - h, 1e-12, 1.0);
        // The division goes into a copy, because E must stay the plain residual from which the
        // next component is subtracted. With h_j = 0.75 the residual of variable j counts four
        // times.
        arma::mat Ek = E;
        Ek.each_row() %= inv;
        press[a] = arma::accu(arma::square(Ek));
        if (a == A)
            break;
        // E and h must advance together, so that the next pass pairs residuals and leverages of
        // the same component count.
        E -= T.col(a) * P.col(a).t();
        h += arma::square(P.col(a).t());
    }
    return press;
}

namespace {

// The column numbers are parameters so that calibration and cross-validation share one formula.
// For y = (1, 2, 3) and pred = (1.5, 2, 2.5): sse = 0.5, sst = 2, R2 = 0.75, bias 0, SE = 0.5,
// slope 1 / 2 = 0.5 and offset 2 - 0.5 * 2 = 1.
void fillColumns(arma::mat& D, arma::uword a, const arma::vec& y, const arma::vec& pred, double sst, int cRmse,
                 int cR2, int cBias, int cSe, int cSlope, int cOffset)
{
    const arma::uword n = y.n_elem;
    const arma::vec e = pred - y;
    const double sse = arma::dot(e, e);
    const double bias = arma::mean(e);
    D(a, cRmse) = std::sqrt(sse / double(n));
    // A constant reference has sst = 0: R2 and slope are then NaN, and the offset follows through
    // the slope.
    D(a, cR2) = sst > 0.0 ? 1.0 - sse / sst : kNaN;
    D(a, cBias) = bias;
    D(a, cSe) = n > 1 ? std::sqrt(arma::accu(arma::square(e - bias)) / double(n - 1)) : kNaN;
    const arma::vec yc = y - arma::mean(y);
    const double slope = sst > 0.0 ? arma::dot(yc, pred - arma::mean(pred)) / sst : kNaN;
    D(a, cSlope) = slope;
    D(a, cOffset) = arma::mean(pred) - slope * arma::mean(y);
}

} // namespace

arma::mat predictionDiagnostics(const arma::vec& yIn, const arma::mat& yFitIn, const arma::mat& yCVIn)
{
    const arma::uword A = yFitIn.n_cols;
    arma::mat D(A, kDiagnosticCount);
    // Filled first so that the cross-validation columns, or the whole matrix for an empty
    // reference, stay NaN when nothing is written to them.
    D.fill(kNaN);
    if (yIn.is_empty())
        return D;
    // Predictions of another shape are ignored without an error, just like an empty matrix.
    const bool withCV = yCVIn.n_cols == A && yCVIn.n_rows == yIn.n_elem;
    // One power of two for the reference and every prediction: the columns
    // in y's units are scaled back exactly, the ratios need nothing.
    const double s = std::max({powerOfTwoScale(yIn), powerOfTwoScale(yFitIn), withCV ? powerOfTwoScale(yCVIn) : 0.0});
    const arma::vec y = yIn / s;
    const arma::mat yFit = yFitIn / s;
    const arma::mat yCV = withCV ? arma::mat(yCVIn / s) : arma::mat();
    const double sst = arma::accu(arma::square(y - arma::mean(y)));
    for (arma::uword a = 0; a < A; ++a) {
        fillColumns(D, a, y, yFit.col(a), sst, DiagRMSEC, DiagR2C, DiagBiasC, DiagSEC, DiagSlopeC, DiagOffsetC);
        if (withCV)
            fillColumns(D, a, y, yCV.col(a), sst, DiagRMSECV, DiagR2CV, DiagBiasCV, DiagSECV, DiagSlopeCV,
                        DiagOffsetCV);
    }
    for (const int c : {DiagRMSEC, DiagRMSECV, DiagBiasC, DiagBiasCV, DiagSEC, DiagSECV, DiagOffsetC, DiagOffsetCV})
        D.col(c) *= s;
    return D;
}

arma::mat validationDiagnostics(const arma::vec& y, const arma::mat& yPred)
{
    const arma::mat D = predictionDiagnostics(y, yPred, arma::mat());
    // The order must match ValidationColumn and kValidationNames, since the columns are picked by
    // position.
    static const arma::uvec fits{DiagRMSEC, DiagR2C, DiagBiasC, DiagSEC, DiagSlopeC, DiagOffsetC};
    return D.cols(fits);
}

int firstLocalMinimum(const arma::vec& crit)
{
    // The bound is written as a + 1 < n_elem because n_elem - 1 would wrap around for an empty
    // vector. On a plateau the last point before the rise is taken: (10, 6, 4, 4, 5) gives 3.
    for (arma::uword a = 1; a + 1 < crit.n_elem; ++a)
        if (crit[a] <= crit[a - 1] && crit[a] < crit[a + 1])
            return int(a);
    return -1;
}

int suggestedComponentCount(const arma::vec& crit)
{
    const int local = firstLocalMinimum(crit);
    if (local > 0 || crit.n_elem < 2 || !crit.is_finite())
        return local;
    // The search leaves out entry 0, hence the + 1. For (10, 7, 5, 3) the minimum of (7, 5, 3) is
    // at index 2, so 3 components are suggested; (10, 12, 11) gives -1, as 11 does not beat 10.
    const arma::uword best = arma::index_min(crit.subvec(1, crit.n_elem - 1)) + 1;
    return crit[best] < crit[0] ? int(best) : -1;
}

arma::mat explainedPercent(const arma::mat& ss, const arma::mat& ss0)
{
    arma::mat out = ss;
    // Elements are paired by linear index, so ss0 needs the shape of ss. A residual sum larger
    // than ss0 gives a negative percentage.
    for (arma::uword i = 0; i < ss.n_elem; ++i)
        out[i] = ss0[i] > 0.0 ? 100.0 * (1.0 - ss[i] / ss0[i]) : 0.0;
    return out;
}

arma::mat dmodx(const arma::mat& Q, arma::uword p, arma::uword n, int c, bool correction, arma::uword firstComponents)
{
    arma::mat D(Q.n_rows, Q.n_cols);
    for (arma::uword k = 0; k < Q.n_cols; ++k) {
        const double a = double(firstComponents + k);
        const double dof = double(p) - a;
        // With p = 10 and a = 2 the factor is 1/8; the correction for n = 20 and c = 1 multiplies
        // it by 20/17. It is applied to Q before the root, so both corrections enter as square
        // roots.
        double factor = dof > 0 ? 1.0 / dof : kNaN;
        if (correction) {
            const double dn = double(n) - a - c;
            factor = dn > 0 ? factor * double(n) / dn : kNaN;
        }
        D.col(k) = arma::sqrt(Q.col(k) * factor);
    }
    return D;
}

arma::rowvec residualSd(const arma::mat& E, arma::uword m, int c)
{
    const double n = double(E.n_rows);
    const double scale = powerOfTwoScale(E);
    arma::rowvec s = arma::sum(arma::square(E / scale), 0);
    for (arma::uword col = 0; col < E.n_cols; ++col) {
        // Integer division turns the column into a component count: with m = 3, columns 0 to 2
        // have one component and 3 to 5 have two. m must not be 0.
        const double dof = n - double(col / m + 1) - c;
        s[col] = dof > 0 ? scale * std::sqrt(s[col] / dof) : kNaN;
    }
    return s;
}

arma::mat studentize(const arma::mat& E, const arma::rowvec& s, const arma::mat& h, arma::uword m, double sign)
{
    arma::mat out(E.n_rows, E.n_cols);
    for (arma::uword col = 0; col < E.n_cols; ++col) {
        // Rounding can lift a calibration leverage slightly above 1; the clamp turns that into a
        // zero divisor, and the infinite or NaN quotient is set to NaN below.
        const arma::vec d = arma::sqrt(arma::clamp(1.0 + sign * h.col(col / m), 0.0, arma::datum::inf));
        out.col(col) = E.col(col) / (s[col] * d);
    }
    out.elem(arma::find_nonfinite(out)).fill(kNaN);
    return out;
}

arma::mat variableLeverage(const arma::mat& W)
{
    arma::mat W2 = arma::square(W);
    // Each non-zero weight column then sums to 1, so its length does not matter and row a - 1 of
    // the result sums to a.
    W2.each_row() /= arma::sum(W2, 0);
    return arma::cumsum(W2, 1).t();
}

arma::mat selectivityRatio(const arma::mat& Xp, const arma::mat& B, const arma::rowvec& xss, double scale,
                           const std::function<bool()>& carryOn, int threads)
{
    arma::rowvec bNorm = columnNorms(B).t();
    // A zero regression vector would give 0 / 0. With the norm, and below the sum of squares, set
    // to 1, its explained part is 0 and so is its ratio.
    bNorm.elem(arma::find(bNorm == 0.0)).ones();
    arma::mat Ttp, Ptp;
    if (!Models::ProductPieces::product(Xp, B, Ttp, carryOn, anyThreads, threads))
        return arma::mat();
    Ttp.each_row() /= bNorm * scale;   // in units of scale, like xss
    arma::rowvec ttp = arma::sum(arma::square(Ttp), 0);
    ttp.elem(arma::find(ttp == 0.0)).ones();
    if (!Models::ProductPieces::transposedProduct(Xp, Ttp, Ptp, carryOn, anyThreads, threads))
        return arma::mat();
    // Ttp is already divided by scale but Xp is not, so one more factor of scale yields the plain
    // loadings; times ttp, their squares are in units of scale^2 like xss.
    Ptp.each_row() /= ttp * scale;
    arma::mat expl = arma::square(Ptp);
    expl.each_row() %= ttp;
    const arma::vec x = xss.t();
    arma::mat res = -expl;
    res.each_col() += x;
    // A variable explained entirely would leave a zero or negative residual; the floor limits its
    // ratio to about 1e14.
    res = arma::max(res, arma::repmat(1e-14 * x, 1, res.n_cols));
    arma::mat sr = expl / res;
    // An all-zero variable has a zero floor as well, and its 0 / 0 becomes 0 here.
    sr.elem(arma::find_nonfinite(sr)).zeros();
    return sr.t();
}

} // namespace ModelStats
} // namespace KVB
