#include "algorithms/pretreat/Normalization.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "algorithms/pretreat/OutputMatrix.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/pretreat/PretreatCommon.h"
#include "algorithms/pretreat/RowKernels.h"

namespace KVB {
namespace CDataPretreat {

using detail::checkData;
using detail::checkFinite;

namespace {

// Rows per block of the row-wise kernels, which sweep a block several
// times column by column: 512 rows make each column's piece one page of
// memory (shorter pieces cost an address translation every few hundred
// bytes and starve the prefetcher), and fewer when the rows are so long
// that a block would outgrow the cache it is swept from again (16 MB).
constexpr arma::uword kRows = 512;

arma::uword blockRows(arma::uword p)
{
    return std::clamp<arma::uword>((arma::uword(16) << 20) / (8 * std::max<arma::uword>(p, 1)), 32, kRows);
}

// y(r, :) = x(r, :) * f(r) for every row, f = 1 where the divisor is not usable.
void scaleRows(const arma::mat& X, const arma::vec& divisor, arma::mat& out)
{
    arma::vec f(divisor.n_elem);
    for (arma::uword r = 0; r < divisor.n_elem; ++r)
        f[r] = (divisor[r] != 0.0 && std::isfinite(divisor[r])) ? 1.0 / divisor[r] : 1.0;
    OutputMatrix y(out, X, X.n_rows, X.n_cols);
    for (arma::uword j = 0; j < X.n_cols; ++j)
        y.get().col(j) = X.col(j) % f;
    y.finish();
}

// SNV of row r of X into y, of the row divided by a power of two near its
// largest magnitude (the result does not change with that factor), so that
// its squares neither overflow nor underflow. For the rare rows whose plain
// sums leave the range. Reads x before writing y (y may be X).
void snvScaledRow(const arma::mat& X, arma::mat& y, arma::uword r)
{
    const arma::uword p = X.n_cols;
    arma::rowvec x = X.row(r);
    x /= ModelStats::powerOfTwoScale(x);
    const double mean = arma::mean(x);
    double ss = 0.0;
    for (arma::uword j = 0; j < p; ++j)
        ss += (x[j] - mean) * (x[j] - mean);
    const double s = p > 1 ? std::sqrt(ss / double(p - 1)) : 0.0;
    const double inv = s > 0.0 ? 1.0 / s : 1.0;
    for (arma::uword j = 0; j < p; ++j)
        y(r, j) = (x[j] - mean) * inv;
}

} // namespace

Result Normalize(const arma::mat& X, const NormalizeParameters& par, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        arma::vec d;
        switch (par.method) {
        case NormalizeArea: d = arma::sum(arma::abs(X), 1); break;                          // sum |x_j|
        case NormalizeMaximum: d = arma::max(X, 1); break;                                  // max x_j
        case NormalizeUnitVector:                                                           // ||x||
            d = arma::sqrt(arma::sum(arma::square(X), 1));
            // A row whose squares overflow or underflow: its norm taken of
            // the row divided by a power of two near its size.
            for (arma::uword r = 0; r < X.n_rows; ++r)
                if (!(d[r] >= 0x1p-480 && d[r] <= 0x1p480)) {
                    const arma::rowvec row = X.row(r);
                    const double k = ModelStats::powerOfTwoScale(row);
                    d[r] = k * arma::norm(row / k);
                }
            break;
        case NormalizeRange: d = arma::max(X, 1) - arma::min(X, 1); break;                  // max - min
        case NormalizeMean: d = arma::mean(X, 1); break;                                    // mean x_j
        case NormalizePeak:
            if (par.peakIndex < 0 || par.peakIndex >= int(X.n_cols))
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                            "Peak index %1 lies outside the variables 1 .. %2.")
                                    .arg(par.peakIndex + 1)
                                    .arg(X.n_cols));
            d = X.col(arma::uword(par.peakIndex));                                          // x_peak
            break;
        default:
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Unknown normalisation method %1.")
                                .arg(int(par.method)));
        }
        scaleRows(X, d, out);
        return ResultOk;
    });
}

Result SNV(const arma::mat& X, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        const arma::uword n = X.n_rows, p = X.n_cols;
        OutputMatrix output(out, X, n, p);
        arma::mat& y = output.get();
        const arma::uword rows = blockRows(p);
        const int blocks = int((n + rows - 1) / rows);
        parallelFor(blocks, ctx.threads, 1, [&](int b0, int b1) {
            double mean[kRows], inv[kRows];
            for (int b = b0; b < b1; ++b) {
                const arma::uword r0 = arma::uword(b) * rows;
                const arma::uword m = std::min(rows, n - r0);
                // mean = sum_j x_j / p
                std::fill(mean, mean + m, 0.0);
                for (arma::uword j = 0; j < p; ++j) {
                    const double* x = X.colptr(j) + r0;
                    for (arma::uword r = 0; r < m; ++r)
                        mean[r] += x[r];
                }
                for (arma::uword r = 0; r < m; ++r)
                    mean[r] /= double(p);
                // s^2 = sum_j (x_j - mean)^2 / (p - 1), second pass for accuracy
                std::fill(inv, inv + m, 0.0);
                for (arma::uword j = 0; j < p; ++j) {
                    const double* x = X.colptr(j) + r0;
                    for (arma::uword r = 0; r < m; ++r) {
                        const double d = x[r] - mean[r];
                        inv[r] += d * d;
                    }
                }
                bool anyOutOfRange = false;
                bool outOfRange[kRows];
                for (arma::uword r = 0; r < m; ++r) {
                    // Squares beyond the range of a double (or below its
                    // precise range): the row is done again below, scaled.
                    outOfRange[r] = !(inv[r] >= 0x1p-960) || !std::isfinite(inv[r]) || !std::isfinite(mean[r]);
                    anyOutOfRange = anyOutOfRange || outOfRange[r];
                    const double s = p > 1 ? std::sqrt(inv[r] / double(p - 1)) : 0.0;
                    inv[r] = s > 0.0 ? 1.0 / s : 1.0;
                }
                // y = (x - mean) / s
                for (arma::uword j = 0; j < p; ++j)
                    subtractScale(y.colptr(j) + r0, X.colptr(j) + r0, mean, inv, m);
                if (anyOutOfRange)
                    for (arma::uword r = 0; r < m; ++r)
                        if (outOfRange[r])
                            snvScaledRow(X, y, r0 + r);
            }
        });
        output.finish();
        return ResultOk;
    });
}

Result MSC(const arma::mat& X, const MSCParameters& par, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        const arma::uword n = X.n_rows, p = X.n_cols;
        // Into a fresh output, the data are screened for values that are not
        // finite on the first pass that reads them anyway (the column means,
        // or the row sums when a reference is given), and only when that
        // pass or a later check fails are they searched for the cell to
        // name; the message and its precedence over every other check stay
        // those of checkData. Written in place, they are checked first.
        const bool screen = !X.is_empty() && !OutputMatrix::writesInPlace(out, X, n, p);
        if (!screen)
            if (const Result r = checkData(X, ctx))
                return r;
        std::atomic<bool> nonFinite{false};
        const Result r = [&]() -> Result {
            if (par.method != MSCFull && par.method != MSCCommonOffset && par.method != MSCCommonAmplification)
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat", "Unknown MSC method %1.").arg(int(par.method)));
            if (!par.reference.is_empty() && par.reference.n_elem != p)
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                            "The reference spectrum has %1 values; the rows have %2.")
                                    .arg(par.reference.n_elem)
                                    .arg(p));
            if (const Result r = checkFinite(
                    par.reference, QCoreApplication::translate("KVB::CDataPretreat", "the reference spectrum"), ctx))
                return r;
            arma::vec ref(p);
            const bool meanReference = par.reference.is_empty();
            if (meanReference) {   // the mean spectrum, one column per task
                parallelFor(int(p), ctx.threads, 64, [&](int j0, int j1) {
                    for (int j = j0; j < j1; ++j) {
                        ref[arma::uword(j)] = arma::mean(X.col(arma::uword(j)));
                        if (screen && detail::firstNonFiniteRow(X.colptr(arma::uword(j)), n) < n)
                            nonFinite = true;
                    }
                });
                if (nonFinite)
                    return ResultError;   // named below
            } else {
                ref = par.reference.t();
            }
            // A reference (and so data) of extreme magnitude: its squares and
            // the rows' would leave the range of a double. Corrected as X / s
            // against the reference / s (s a power of two near the
            // reference's size, exact), the result scaled back.
            if (const double s = ModelStats::rangeScale(ref); s != 1.0) {
                MSCParameters scaled = par;
                scaled.reference = ref.t() / s;
                arma::mat Xs = X / s;
                if (const Result r = MSC(Xs, scaled, Xs, ctx))
                    return r;
                if (!ModelStats::scaleBack(Xs, s, 1))
                    return ctx.fail(ModelStats::magnitudeMessage());
                out = std::move(Xs);
                return ResultOk;
            }
            const double rbar = arma::mean(ref);
            // Full: b = sum_j x_j (r_j - rbar) / sum_j (r_j - rbar)^2, a = xbar - b rbar.
            // Common amplification: b = x.r / r.r, a = 0. Common offset: b = 1, a = xbar - rbar.
            const arma::vec rc = par.method == MSCFull ? arma::vec(ref - rbar) : ref;
            const double ss = arma::dot(rc, rc);
            if (par.method != MSCCommonOffset && !(ss > 0.0))
                return ctx.fail(par.method == MSCFull
                                    ? QCoreApplication::translate(
                                          "KVB::CDataPretreat",
                                          "The reference spectrum is constant; MSC needs a varying reference.")
                                    : QCoreApplication::translate(
                                          "KVB::CDataPretreat",
                                          "The reference spectrum is zero; MSC needs a non-zero reference."));
            const double rnorm = std::sqrt(ss);
            OutputMatrix output(out, X, n, p);
            arma::mat& y = output.get();
            const bool screenRows = screen && !meanReference;
            const arma::uword rows = blockRows(p);
            const int blocks = int((n + rows - 1) / rows);
            parallelFor(blocks, ctx.threads, 1, [&](int b0, int b1) {
                double sx[kRows], sxr[kRows], sxx[kRows], a[kRows], f[kRows];
                for (int blk = b0; blk < b1; ++blk) {
                    const arma::uword r0 = arma::uword(blk) * rows;
                    const arma::uword m = std::min(rows, n - r0);
                    std::fill(sx, sx + m, 0.0);
                    std::fill(sxr, sxr + m, 0.0);
                    std::fill(sxx, sxx + m, 0.0);
                    for (arma::uword j = 0; j < p; ++j) {   // one pass: sum x, sum x rc, sum x^2
                        const double* x = X.colptr(j) + r0;
                        if (screenRows && detail::firstNonFiniteRow(x, m) < m)
                            nonFinite = true;
                        const double c = rc[j];
                        for (arma::uword r = 0; r < m; ++r) {
                            sx[r] += x[r];
                            sxr[r] += x[r] * c;
                            sxx[r] += x[r] * x[r];
                        }
                    }
                    for (arma::uword r = 0; r < m; ++r) {
                        const double xbar = sx[r] / double(p);
                        double b = 1.0, off = xbar - rbar;
                        if (par.method != MSCCommonOffset) {
                            b = sxr[r] / ss;
                            off = par.method == MSCFull ? xbar - b * rbar : 0.0;
                        }
                        // A row with (next to) no part along the reference has no
                        // usable b: |b| |rc| <= 1e-12 |x|. It stays as it is.
                        const bool usable = std::isfinite(b) && std::isfinite(off)
                                            && std::abs(b) * rnorm > 1e-12 * std::sqrt(sxx[r]);
                        a[r] = usable || par.method == MSCCommonOffset ? off : 0.0;
                        f[r] = usable || par.method == MSCCommonOffset ? 1.0 / b : 1.0;
                    }
                    for (arma::uword j = 0; j < p; ++j)   // (x - a) / b
                        subtractScale(y.colptr(j) + r0, X.colptr(j) + r0, a, f, m);
                }
            });
            if (nonFinite)
                return ResultError;   // named below; the output stays untouched
            output.finish();
            return ResultOk;
        }();
        if (screen && r != ResultOk && r != ResultCancelled)
            if (const Result c = checkData(X, ctx))
                return c;
        return r;
    });
}

namespace {

// Every row of X (one sample) takes the reference value of each value's
// rank; tied values share the mean of their ranks' reference values.
arma::mat mapToReference(const arma::mat& X, const arma::vec& q, const ComputeContext& ctx)
{
    const arma::mat xt = X.t();   // one sample per column
    arma::mat yt(arma::size(xt));
    parallelFor(int(xt.n_cols), ctx.threads, 8, [&](int c0, int c1) {
        for (int c = c0; c < c1; ++c) {
            const arma::vec x = xt.col(arma::uword(c));
            const arma::uvec order = arma::stable_sort_index(x);
            arma::uword k = 0;
            while (k < order.n_elem) {
                arma::uword e = k + 1;   // ranks k .. e-1 hold equal values
                while (e < order.n_elem && x[order[e]] == x[order[k]])
                    ++e;
                const double v = arma::mean(q.subvec(k, e - 1));
                for (arma::uword t = k; t < e; ++t)
                    yt(order[t], arma::uword(c)) = v;
                k = e;
            }
        }
    });
    return yt.t();
}

} // namespace

Result QuantileNorm(const arma::mat& X, const QuantileNormParameters& par, arma::mat& out, const ComputeContext& ctx,
                    arma::vec* reference)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        if (par.method != QuantileNormMean && par.method != QuantileNormMedian)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Unknown quantile normalisation method %1.")
                    .arg(int(par.method)));
        const arma::mat sorted = arma::sort(X.t(), "ascend", 0);
        // reference q_k = mean (median) over the samples of their k-th smallest value
        arma::vec q = par.method == QuantileNormMean ? arma::vec(arma::mean(sorted, 1))
                                                     : arma::vec(arma::median(sorted, 1));
        out = mapToReference(X, q, ctx);
        if (reference)
            *reference = std::move(q);
        return ResultOk;
    });
}

Result QuantileNormApply(const arma::mat& X, const arma::vec& reference, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        if (reference.n_elem != X.n_cols)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "The stored reference distribution has %1 values; the data have %2 "
                                            "variables.")
                    .arg(reference.n_elem)
                    .arg(X.n_cols));
        if (const Result r = checkFinite(
                reference, QCoreApplication::translate("KVB::CDataPretreat", "the reference distribution"), ctx))
            return r;
        out = mapToReference(X, reference, ctx);
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
