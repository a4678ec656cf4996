/*
 * Derives a centre and a factor for every column from calibration rows and applies those same
 * numbers to other rows. The state can come from a whole matrix, from selected rows that are
 * transformed in the same pass, from column statistics computed elsewhere, or from stored values.
 * The three fitting routes send their raw spreads through usedSpread, so they share one rule for
 * constant columns. apply and unapply read only the centre and the factor, and one of the routes
 * must have succeeded before they are called.
 */
#include "algorithms/models/CenterScaler.h"

#include <QCoreApplication>

#include <atomic>
#include <cmath>

#include "algorithms/FreedMemory.h"
#include "algorithms/ResultText.h"
#include "algorithms/models/WorkerThreads.h"

namespace KVB {
namespace CDataPretreat {

namespace {

// Quantile of each column with linear interpolation between order
// statistics (the default of numpy and R, type 7).
arma::rowvec columnQuantile(const arma::mat& X, double prob)
{
    arma::rowvec q(X.n_cols);
    // For four sorted values 1, 2, 3, 4 and prob 0.25, h is 0.75, so lo = 0, hi = 1 and the result
    // is 1 + 0.75 * (2 - 1) = 1.75. There must be at least one row.
    const double h = (double(X.n_rows) - 1.0) * prob;
    const arma::uword lo = arma::uword(std::floor(h));
    // At the last order statistic, or with a single row, there is no next value; the limit keeps
    // the index inside the column.
    const arma::uword hi = std::min<arma::uword>(lo + 1, X.n_rows - 1);
    const double frac = h - double(lo);
    for (arma::uword j = 0; j < X.n_cols; ++j) {
        const arma::vec s = arma::sort(X.col(j));
        q[j] = s[lo] + frac * (s[hi] - s[lo]);
    }
    return q;
}

// Standard deviation (n - 1) of each column; a column whose magnitude lies
// outside [2^-400, 2^400] is divided by a power of two near it first (exact),
// so that its squares neither overflow nor underflow.
arma::rowvec columnSd(const arma::mat& X)
{
    // One row has no n - 1 deviation; the zeros become a spread of 1 in usedSpread.
    if (X.n_rows < 2)
        return arma::rowvec(X.n_cols, arma::fill::zeros);
    arma::rowvec sd = arma::stddev(X, 0, 0);
    for (arma::uword j = 0; j < X.n_cols; ++j) {
        const double big = arma::abs(X.col(j)).max();
        if (big > 0x1p400 || (big > 0.0 && big < 0x1p-400)) {
            int e = 0;
            // For a largest value of 2^500 frexp sets e to 501: the column is multiplied by
            // 2^-501, which brings its peak to 0.5, and the deviation is multiplied back by 2^501.
            std::frexp(big, &e);
            sd[j] = std::ldexp(arma::stddev(arma::vec(std::ldexp(1.0, -e) * X.col(j))), e);
        }
    }
    return sd;
}

// The spread used for a raw spread s: s itself (its square root for
// Pareto), or 1 for a column taken as constant (s zero, not finite, or
// rounding noise against the column's first value and then its magnitude).
double usedSpread(ScaleMethod scale, double s, double first, const std::function<double()>& magnitude)
{
    if (scale == ScaleNone)
        return s;
    // A cheap filter against the first value; only columns caught here pay for the scan in
    // magnitude(). With first value and magnitude both 1000, a spread of 1e-8 is caught (limit
    // 1e-7) but kept by the second test (limit 1e-11), while 1e-12 counts as constant.
    if (!(s > 0.0) || !std::isfinite(s) || s <= 1e-10 * std::abs(first)) {
        if (!(s > 1e-14 * magnitude()) || !std::isfinite(s))
            s = -1.0;
    }
    // The -1 set above marks a constant column. It must be tested before the square root is taken.
    return s < 0.0 ? 1.0 : (scale == ScalePareto ? std::sqrt(s) : s);
}

} // namespace

// Each task gathers a column, finds its centre and spread and writes the transformed values before
// going on to the next. Tasks fill separate columns of local rows and of out, so they need no
// lock, and the members are set only once all columns are done.
Result CenterScaler::fitRows(const arma::mat& X, const arma::uvec& rows, CenterMethod center, ScaleMethod scale,
                             const arma::rowvec& weights, arma::mat& out, QString& message,
                             const KVB_OrvaneDLL_Control_Data* control, int threads)
{
    // Cleared before any check, so a refused or cancelled fit does not leave the previous one in
    // force.
    m_center.reset();
    m_spread.reset();
    m_factor.reset();
    m_centered = false;
    const arma::uword n = rows.n_elem, p = X.n_cols;
    // The row numbers are used below on raw column pointers without a bounds check, so the largest
    // must be inside X. The empty case is tested first because an empty vector has no maximum.
    if (n == 0 || p == 0 || (n > 0 && rows.max() >= X.n_rows)) {
        message =
            QCoreApplication::translate("KVB::CDataPretreat", "No data to centre and scale (%1 x %2).").arg(n).arg(p);
        return ResultError;
    }
    if (!weights.is_empty()) {
        if (weights.n_elem != p) {
            message = QCoreApplication::translate("KVB::CDataPretreat", "%1 variable weights for %2 variables.")
                          .arg(weights.n_elem)
                          .arg(p);
            return ResultError;
        }
        // NaN compares false with 0, so the sign test alone would let it pass. A weight of zero is
        // allowed and turns its column into zeros.
        if (!weights.is_finite() || arma::any(weights < 0.0)) {
            message = QCoreApplication::translate("KVB::CDataPretreat",
                                                  "Variable weights must be finite and not negative.");
            return ResultError;
        }
    }
    // The switch inside the tasks treats any other code as no centring, so unknown codes have to
    // be refused here.
    if (center != CenterNone && center != CenterMean && center != CenterMedian && center != CenterMinimum) {
        message = QCoreApplication::translate("KVB::CDataPretreat", "Unknown centring code %1.").arg(int(center));
        return ResultError;
    }
    if (scale != ScaleNone && scale != ScalePareto && scale != ScaleStandardDeviation && scale != ScaleIQR) {
        message = QCoreApplication::translate("KVB::CDataPretreat", "Unknown scaling code %1.").arg(int(scale));
        return ResultError;
    }
    arma::rowvec centre(p), spread(p), factor(p);
    // out must not be the same object as X: resizing can discard values that are still to be read.
    out.set_size(n, p);
    preferHugePages(out.memptr(), sizeof(double) * out.n_elem);
    const arma::uword* r = rows.memptr();
    // Columns in tasks of 16, each on a buffer of its thread.
    constexpr arma::uword chunk = 16;
    // No more workers than tasks: 40 columns make 3 tasks, so 8 threads are cut to 3, and a thread
    // count of zero or less becomes 1. The number also sets how many buffers of n values are
    // allocated.
    const int workers = std::max(1, std::min(threads, int((p + chunk - 1) / chunk)));
    std::vector<arma::vec> buffers(size_t(workers), arma::vec(n, arma::fill::none));
    // Tasks return false for a cancel and for bad data alike; this flag tells the two apart
    // afterwards, and is atomic because several threads may set it.
    std::atomic<bool> notFinite{false};
    const bool done = Models::WorkerThreads::runTasks((p + chunk - 1) / chunk, workers, [&](size_t task, int w) {
        if (control && control->isCancelled())
            return false;
        arma::vec& col = buffers[size_t(w)];
        double* c = col.memptr();
        for (arma::uword j = task * chunk; j < std::min(p, (task + 1) * chunk); ++j) {
            // A column's first writes to out may wait for the memory
            // behind it: the flag is seen before each.
            if (j > task * chunk && control && control->isCancelled())
                return false;
            const double* x = X.colptr(j);
            for (arma::uword i = 0; i < n; ++i)
                c[i] = x[r[i]];
            if (!col.is_finite()) {
                notFinite = true;
                return false;
            }
            switch (center) {
            case CenterMean: centre[j] = arma::mean(col); break;
            case CenterMedian: centre[j] = arma::median(col); break;
            case CenterMinimum: centre[j] = col.min(); break;
            default: centre[j] = 0.0; break;
            }
            double s = 1.0;
            if (scale == ScalePareto || scale == ScaleStandardDeviation)
                s = columnSd(col)[0];
            else if (scale == ScaleIQR)
                s = columnQuantile(col, 0.75)[0] - columnQuantile(col, 0.25)[0];
            // c[0] is the value in the first selected row, which plays the part of X.row(0) in
            // fit.
            spread[j] = usedSpread(scale, s, c[0], [&col]() { return arma::abs(col).max(); });
            // With spread 4 and weight 2 the factor is 0.5, so a value of 10 with centre 2 becomes
            // (10 - 2) * 0.5 = 4.
            factor[j] = 1.0 / spread[j];
            if (!weights.is_empty())
                factor[j] *= weights[j];
            const double cj = centre[j], fj = factor[j];
            double* o = out.colptr(j);
            for (arma::uword i = 0; i < n; ++i)
                o[i] = (c[i] - cj) * fj;
        }
        return true;
    });
    // Must come before the test of done, or bad data would be reported as a cancel.
    if (notFinite) {
        message = QCoreApplication::translate("KVB::CDataPretreat",
                                              "The data hold values that are not finite (NaN or infinite).");
        out.reset();
        return ResultError;
    }
    if (!done) {
        message = cancelledMessage();
        // Some columns may already be written; a partly transformed matrix is not handed back.
        out.reset();
        return ResultCancelled;
    }
    m_center = std::move(centre);
    m_spread = std::move(spread);
    m_factor = std::move(factor);
    m_centered = center != CenterNone;
    return ResultOk;
}

Result CenterScaler::fit(const arma::mat& X, CenterMethod center, ScaleMethod scale, const arma::rowvec& weights,
                        QString& message)
{
    m_center.reset();
    m_spread.reset();
    m_factor.reset();
    m_centered = false;
    if (X.n_rows == 0 || X.n_cols == 0) {
        message = QCoreApplication::translate("KVB::CDataPretreat", "No data to centre and scale (%1 x %2).")
                      .arg(X.n_rows)
                      .arg(X.n_cols);
        return ResultError;
    }
    if (!X.is_finite()) {
        message = QCoreApplication::translate("KVB::CDataPretreat",
                                              "The data hold values that are not finite (NaN or infinite).");
        return ResultError;
    }
    if (!weights.is_empty()) {
        if (weights.n_elem != X.n_cols) {
            message = QCoreApplication::translate("KVB::CDataPretreat", "%1 variable weights for %2 variables.")
                          .arg(weights.n_elem)
                          .arg(X.n_cols);
            return ResultError;
        }
        if (!weights.is_finite() || arma::any(weights < 0.0)) {
            message = QCoreApplication::translate("KVB::CDataPretreat",
                                                  "Variable weights must be finite and not negative.");
            return ResultError;
        }
    }

    switch (center) {
    // Zeros let apply subtract without a special case; m_centered records that no centring was
    // asked for.
    case CenterNone: m_center.zeros(X.n_cols); break;
    case CenterMean: m_center = arma::mean(X, 0); break;
    case CenterMedian: m_center = arma::median(X, 0); break;
    case CenterMinimum: m_center = arma::min(X, 0); break;
    default:
        message = QCoreApplication::translate("KVB::CDataPretreat", "Unknown centring code %1.").arg(int(center));
        return ResultError;
    }
    m_centered = center != CenterNone;

    // Raw spread: the standard deviation (n - 1) or the interquartile range.
    switch (scale) {
    case ScaleNone: m_spread.ones(X.n_cols); break;
    // Pareto also starts from the plain deviation. Its square root is taken in usedSpread, and
    // taking it here as well would apply it twice.
    case ScalePareto:
    case ScaleStandardDeviation: m_spread = columnSd(X); break;
    case ScaleIQR: m_spread = columnQuantile(X, 0.75) - columnQuantile(X, 0.25); break;
    default:
        message = QCoreApplication::translate("KVB::CDataPretreat", "Unknown scaling code %1.").arg(int(scale));
        return ResultError;
    }
    finishSpread(scale, weights, X.row(0), [&X](arma::uword j) { return arma::abs(X.col(j)).max(); });
    return ResultOk;
}

// Expects raw spreads in m_spread and replaces them in place, so it must run once per fit: a
// second run would take the Pareto root again.
void CenterScaler::finishSpread(ScaleMethod scale, const arma::rowvec& weights, const arma::rowvec& firstRow,
                                const std::function<double(arma::uword)>& magnitude)
{
    // A spread that is zero, or rounding noise against the column's
    // magnitude, means a constant column: leave it unscaled. The magnitude
    // is looked up only for the few columns that need it.
    for (arma::uword j = 0; j < m_spread.n_elem; ++j)
        m_spread[j] = usedSpread(scale, m_spread[j], firstRow[j], [&magnitude, j]() { return magnitude(j); });
    // Zero spreads have been replaced by 1, so there is no division by zero. Weights enter the
    // factor only, and m_spread stays unweighted.
    m_factor = 1.0 / m_spread;
    if (!weights.is_empty())
        m_factor %= weights;
}

Result CenterScaler::fitFromMoments(const arma::rowvec& mean, const arma::rowvec& sd, const arma::rowvec& firstRow,
                                    const arma::rowvec& maxAbs, CenterMethod center, ScaleMethod scale,
                                    const arma::rowvec& weights)
{
    const arma::uword p = mean.n_elem;
    // Medians, minima and quartiles cannot be derived from these statistics. The checks come
    // before any member is changed, so a refusal keeps the earlier state, unlike in fit and
    // fitRows.
    if ((center != CenterNone && center != CenterMean)
        || (scale != ScaleNone && scale != ScaleStandardDeviation && scale != ScalePareto) || sd.n_elem != p
        || firstRow.n_elem != p || maxAbs.n_elem != p || (!weights.is_empty() && weights.n_elem != p))
        return ResultError;
    m_center = center == CenterMean ? mean : arma::rowvec(p, arma::fill::zeros);
    m_centered = center != CenterNone;
    m_spread = scale == ScaleNone ? arma::rowvec(p, arma::fill::ones) : sd;
    finishSpread(scale, weights, firstRow, [&maxAbs](arma::uword j) { return maxAbs[j]; });
    return ResultOk;
}

Result CenterScaler::restore(const arma::rowvec& center, const arma::rowvec& spread, const arma::rowvec& factor,
                             bool centred)
{
    // The factor is taken as given and not rebuilt from the spread, because it also carries the
    // variable weights, which are not stored separately.
    if (center.n_elem != spread.n_elem || center.n_elem != factor.n_elem || !center.is_finite()
        || !spread.is_finite() || !factor.is_finite())
        return ResultError;
    m_center = center;
    m_spread = spread;
    m_factor = factor;
    m_centered = centred;
    return ResultOk;
}

void CenterScaler::apply(const arma::mat& X, arma::mat& out) const
{
    if (&out != &X)
        out = X;
    // The centre is in the original units, so it has to be subtracted before scaling: (10 - 2) *
    // 0.5 = 4, whereas scaling first would give 10 * 0.5 - 2 = 3. X needs as many columns as the
    // fitted rows have entries.
    out.each_row() -= m_center;
    out.each_row() %= m_factor;
}

arma::mat CenterScaler::apply(const arma::mat& X) const
{
    arma::mat out;
    apply(X, out);
    return out;
}

arma::mat CenterScaler::unapply(const arma::mat& Xp) const
{
    arma::rowvec inv = m_factor;
    // A zero factor, as from a zero weight, has wiped out the column's values; its reciprocal
    // would be infinite and give NaN when multiplied by zero.
    inv.transform([](double f) { return f != 0.0 ? 1.0 / f : 0.0; });
    arma::mat X = Xp;
    // The steps of apply in reverse order: with factor 0.5 and centre 2, the value 4 goes back to
    // 4 * 2 + 2 = 10.
    X.each_row() %= inv;
    X.each_row() += m_center;
    return X;
}

} // namespace CDataPretreat
} // namespace KVB
