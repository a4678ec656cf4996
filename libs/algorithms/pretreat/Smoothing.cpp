/*
 * Smooths the rows of a matrix in five ways: Savitzky-Golay, moving average, Gaussian, median and
 * Whittaker. The first three are weighted sums: they set up a WindowFilter with one kernel for the
 * interior columns and separate weights for the columns near the ends, then apply it to the
 * matrix. The median is taken window by window, and the Whittaker smoother solves one banded
 * system for all rows. Parameters are checked before the filter or factor is built, and the result
 * reaches the caller's matrix at the end of a successful run, so input and output may be the same
 * matrix.
 */
#include "algorithms/pretreat/Smoothing.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

#include "algorithms/pretreat/BandedCholesky.h"
#include "algorithms/pretreat/DifferencePenalty.h"
#include "algorithms/pretreat/OutputMatrix.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/pretreat/PretreatCommon.h"
#include "algorithms/pretreat/WindowFilter.h"

namespace KVB {
namespace CDataPretreat {

using detail::checkData;
using detail::screenedRun;
using detail::num;

namespace {

// Zero is allowed on either side; with both at zero the window is the point itself. The left side
// is tested first, so it is the one reported when both are negative.
Result checkWindows(int left, int right, const ComputeContext& ctx)
{
    if (left < 0)
        return ctx.fail(
            QCoreApplication::translate("KVB::CDataPretreat", "Left window size %1 is negative.").arg(left));
    if (right < 0)
        return ctx.fail(
            QCoreApplication::translate("KVB::CDataPretreat", "Right window size %1 is negative.").arg(right));
    return ResultOk;
}

// A filter with a fixed kernel whose end columns use the part of the window
// that lies inside the row, with the kernel's weights renormalised to sum 1.
WindowFilter truncatedFilter(int p, int left, int right, const arma::vec& kernel)
{
    // The division needs a kernel with a positive sum: the moving average passes ones, and the
    // Gaussian filter checks its sum before calling.
    WindowFilter filter(p, left, right, kernel / arma::accu(kernel));
    for (int i = 0; i < p; ++i) {
        if (filter.isInterior(i))
            continue;
        // Window clipped to the row, both ends inclusive. With p = 10, left = right = 3 and i = 1
        // it is a = 0, b = 4.
        const int a = std::max(0, i - left);
        const int b = std::min(p - 1, i + right);
        // Kernel index 0 belongs to column i - left, so subtracting that maps columns to kernel
        // entries. In the example i - left = -2, which picks entries 2 to 6 and drops the two that
        // would fall before the row.
        const arma::vec w = kernel.subvec(arma::uword(a - (i - left)), arma::uword(b - (i - left)));
        // The slice includes the centre entry, as i itself lies in a .. b, so with either caller's
        // kernel its sum is positive. Dividing by that sum keeps a constant row constant up to the
        // ends.
        filter.setColumn(i, a, w / arma::accu(w));
    }
    return filter;
}

} // namespace

Result savitzkyGolayWeights(int window, int position, int polynomialOrder, int derivativeOrder, arma::vec& w,
                            const ComputeContext& ctx)
{
    // An empty window is refused here too, so the matrix below has at least one row.
    if (window < 1 || position < 0 || position >= window)
        return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                    "Savitzky-Golay position %1 lies outside a window of %2 points.")
                            .arg(position)
                            .arg(window));
    // A polynomial of order q has q + 1 coefficients and needs at least as many points; otherwise
    // A would have more columns than rows and the fit would not be unique.
    if (polynomialOrder < 0 || polynomialOrder >= window)
        return ctx.fail(
            QCoreApplication::translate("KVB::CDataPretreat",
                                        "Polynomial order %1 must lie between 0 and %2 (window of %3 points).")
                .arg(polynomialOrder)
                .arg(window - 1)
                .arg(window));
    // The derivative order also indexes the unit vector of length q + 1 below, so this bound keeps
    // that access in range.
    if (derivativeOrder < 0 || derivativeOrder > polynomialOrder)
        return ctx.fail(QCoreApplication::translate(
                            "KVB::CDataPretreat", "Derivative order %1 must lie between 0 and the polynomial order %2.")
                            .arg(derivativeOrder)
                            .arg(polynomialOrder));
    // Least squares on the Vandermonde matrix A(k, j) = u_k^j of the scaled
    // offsets u_k = (k - position) / h, h = largest |offset| (conditioning):
    // coefficients c = A^+ x, so the d-th derivative at the position is
    // d! c_d / h^d = (d! / h^d) * row d of A^+ times x. With A = QR,
    // row d of A^+ = (R^-T e_d)^T Q^T.
    const int q = polynomialOrder;
    // The floor of 1 matters for a window of one point, where the largest offset is 0. For 15
    // points, position 7 gives h = 7 and offsets from -1 to 1, while position 0 gives h = 14 and
    // offsets from 0 to 1.
    const double h = std::max(1.0, double(std::max(position, window - 1 - position)));
    arma::mat A(arma::uword(window), arma::uword(q) + 1);
    for (int k = 0; k < window; ++k) {
        const double u = (k - position) / h;
        double v = 1.0;
        // Powers are built by repeated multiplication from 1, so column 0 is all ones, including
        // at the position itself where u is 0.
        for (int j = 0; j <= q; ++j) {
            A(arma::uword(k), arma::uword(j)) = v;
            v *= u;
        }
    }
    arma::mat Q, R;
    // The economy form gives a square R of size q + 1, which the triangular solve below relies on.
    if (!arma::qr_econ(Q, R, A))
        return ctx.fail(
            QCoreApplication::translate("KVB::CDataPretreat", "Savitzky-Golay weights could not be computed."));
    arma::vec e(arma::uword(q) + 1, arma::fill::zeros);
    e[arma::uword(derivativeOrder)] = 1.0;
    // R transposed is lower triangular, so this is a forward substitution and no inverse or normal
    // equations are formed.
    const arma::vec v = arma::solve(arma::trimatl(R.t()), e);
    double scale = 1.0;
    // Factorial of the derivative order; orders 0 and 1 skip the loop and keep 1.
    for (int j = 2; j <= derivativeOrder; ++j)
        scale *= j;
    // Returns from scaled offsets to unit spacing: a second derivative with h = 7 is scaled by 2 /
    // 49.
    scale /= std::pow(h, derivativeOrder);
    // Check by hand: window 3, position 1, polynomial order 1 gives the weights 1/3, 1/3, 1/3 for
    // derivative 0 and -1/2, 0, 1/2 for derivative 1.
    w = scale * (Q * v);
    return ResultOk;
}

Result SavitzkyGolay(const arma::mat& X, const SavitzkyGolayParameters& par, arma::mat& out,
                     const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        return screenedRun(X, out, X.n_cols, ctx, [&](std::atomic<bool>* screen) -> Result {
            // A Result converts to true when it is non-zero, that is on failure, and is then
            // passed on unchanged.
            if (const Result r = checkWindows(par.leftWindow, par.rightWindow, ctx))
                return r;
            const int p = int(X.n_cols);
            // Summed in 64 bits, since two large int windows could overflow before the comparison
            // with p.
            const qint64 window = qint64(par.leftWindow) + par.rightWindow + 1;
            if (window > p)
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat",
                                                "The window of %1 points (left %2, right %3) is longer than the %4 "
                                                "variables of a row.")
                        .arg(window)
                        .arg(par.leftWindow)
                        .arg(par.rightWindow)
                        .arg(p));
            const int W = int(window);
            arma::vec interior;
            if (const Result r = savitzkyGolayWeights(W, par.leftWindow, par.polynomialOrder, par.derivativeOrder,
                                                      interior, ctx))
                return r;
            WindowFilter filter(p, par.leftWindow, par.rightWindow, interior);
            // End columns: the window shifted inward to [0, W) or [p - W, p),
            // evaluated at the column's own place in it.
            for (int i = 0; i < p; ++i) {
                if (filter.isInterior(i))
                    continue;
                // An end column with enough points on its left must lack them on its right, hence
                // two cases. With p = 10 and left = right = 2, column 1 uses start 0 at position
                // 1, and column 8 uses start 5 at position 3.
                const int start = i < par.leftWindow ? 0 : p - W;
                arma::vec w;
                // Each end column sits at a different place in its window and needs weights of its
                // own; the interior columns share one set.
                if (const Result r = savitzkyGolayWeights(W, i - start, par.polynomialOrder, par.derivativeOrder, w, ctx))
                    return r;
                filter.setColumn(i, start, w);
            }
            OutputMatrix y(out, X, X.n_rows, X.n_cols);
            filter.apply(X, y.get(), ctx.threads, screen);
            // The pointer may be null, so it is tested first. A raised flag abandons the run
            // before finish.
            if (screen && *screen)
                return ResultError;
            y.finish();
            return ResultOk;
        });
    });
}

Result Smoothing_MovingAverage(const arma::mat& X, const MovingAverageParameters& par, arma::mat& out,
                               const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        return screenedRun(X, out, X.n_cols, ctx, [&](std::atomic<bool>* screen) -> Result {
            if (const Result r = checkWindows(par.leftWindow, par.rightWindow, ctx))
                return r;
            const int p = int(X.n_cols);
            // Beyond p - 1 points a window holds nothing more.
            const int left = std::min(par.leftWindow, p - 1);
            // Clamping also bounds the kernel to 2p - 1 entries, however large the requested
            // window is.
            const int right = std::min(par.rightWindow, p - 1);
            // Equal weights become a mean through the normalisation in truncatedFilter: with 3
            // points each side an interior column gets 1/7 each, and column 0, with 4 points left,
            // gets 1/4 each.
            const arma::vec kernel(arma::uword(left + right + 1), arma::fill::ones);
            OutputMatrix y(out, X, X.n_rows, X.n_cols);
            truncatedFilter(p, left, right, kernel).apply(X, y.get(), ctx.threads, screen);
            if (screen && *screen)
                return ResultError;
            y.finish();
            return ResultOk;
        });
    });
}

Result Smoothing_Gaussian(const arma::mat& X, const GaussianFilterParameters& par, arma::mat& out,
                          const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        return screenedRun(X, out, X.n_cols, ctx, [&](std::atomic<bool>* screen) -> Result {
            if (const Result r = checkWindows(par.leftWindow, par.rightWindow, ctx))
                return r;
            // The negated comparison also catches NaN, which a plain test for <= 0 would let
            // through.
            if (!(par.standardDeviation > 0.0) || !std::isfinite(par.standardDeviation))
                return ctx.fail(QCoreApplication::translate(
                                    "KVB::CDataPretreat", "Standard deviation %1 of the Gaussian filter must be positive.")
                                    .arg(num(par.standardDeviation)));
            const int p = int(X.n_cols);
            const int left = std::min(par.leftWindow, p - 1);
            const int right = std::min(par.rightWindow, p - 1);
            arma::vec kernel(arma::uword(left + right + 1));
            const double s2 = 2.0 * par.standardDeviation * par.standardDeviation;
            for (int k = -left; k <= right; ++k)
                kernel[arma::uword(k + left)] = std::exp(-double(k) * k / s2);   // g_k = exp(-k^2 / (2 sigma^2))
            // For a tiny deviation such as 1e-200 the squared term underflows to 0 and the centre
            // weight becomes 0/0, a NaN. The sum is then NaN too, and the negated comparison turns
            // it into an error.
            if (!(arma::accu(kernel) > 0.0))
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat", "Standard deviation %1 is too small for the window.")
                        .arg(num(par.standardDeviation)));
            // Weights that vanish far out in the window (exp underflow) are
            // harmless; the centre weight is always 1.
            OutputMatrix y(out, X, X.n_rows, X.n_cols);
            truncatedFilter(p, left, right, kernel).apply(X, y.get(), ctx.threads, screen);
            if (screen && *screen)
                return ResultError;
            y.finish();
            return ResultOk;
        });
    });
}

Result Smoothing_Median(const arma::mat& X, const MedianFilterParameters& par, arma::mat& out,
                        const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        // Non-finite cells must be refused before the selection below, because NaN has no place in
        // the ordering that nth_element needs.
        if (const Result r = checkData(X, ctx))
            return r;
        if (const Result r = checkWindows(par.leftWindow, par.rightWindow, ctx))
            return r;
        const int p = int(X.n_cols);
        const int left = std::min(par.leftWindow, p - 1);
        const int right = std::min(par.rightWindow, p - 1);
        // One spectrum per column of the transpose, so each is contiguous.
        const arma::mat xt = X.t();
        // Results are collected apart from the input, since each window still needs the unsmoothed
        // neighbours.
        arma::mat yt(xt.n_rows, xt.n_cols);
        parallelFor(int(xt.n_cols), ctx.threads, 16, [&](int c0, int c1) {
            // One buffer per chunk, sized for the full window, so threads share nothing; near the
            // ends just the first len entries are used.
            std::vector<double> buf(size_t(left + right + 1));
            for (int c = c0; c < c1; ++c) {
                const double* x = xt.colptr(arma::uword(c));
                double* y = yt.colptr(arma::uword(c));
                for (int i = 0; i < p; ++i) {
                    const int a = std::max(0, i - left);
                    const int b = std::min(p - 1, i + right);
                    const int len = b - a + 1;
                    // Selection reorders its range, so it works on a copy.
                    std::copy(x + a, x + b + 1, buf.begin());
                    const auto mid = buf.begin() + len / 2;
                    // Partial ordering is enough: afterwards mid holds its sorted value and
                    // nothing before it is larger. The even case below depends on this: for 4, 1,
                    // 3, 2 mid is 3, the largest before it is 2, and the median is 2.5.
                    std::nth_element(buf.begin(), mid, buf.begin() + len);
                    double m = *mid;
                    if (len % 2 == 0)   // even count: mean of the two middle values
                        m = 0.5 * (m + *std::max_element(buf.begin(), mid));
                    y[i] = m;
                }
            }
        });
        out = yt.t();
        return ResultOk;
    });
}

Result Smoothing_Whittaker(const arma::mat& X, const WhittakerParameters& par, arma::mat& out,
                           const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        const int p = int(X.n_cols);
        if (!(par.lambda > 0.0) || !std::isfinite(par.lambda))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Lambda %1 must be positive.").arg(num(par.lambda)));
        // Differences of order d need at least d + 1 points. A row with a single variable is
        // therefore refused for any order.
        if (par.differenceOrder < 1 || par.differenceOrder >= p)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "Difference order %1 must lie between 1 and %2 (one less than the "
                                            "number of variables).")
                    .arg(par.differenceOrder)
                    .arg(p - 1));
        // (I + lambda D^T D) z = x
        arma::mat band = differencePenaltyBand(p, par.differenceOrder, par.lambda);
        // Row 0 of the band holds the main diagonal, so this adds the identity.
        band.row(0) += 1.0;
        BandedCholesky chol;
        // The matrix depends on p, lambda and the order but not on the data, so one factor serves
        // all rows.
        if (!chol.factor(band))
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                        "The smoothing system with lambda %1 could not be factored.")
                                .arg(num(par.lambda)));
        arma::mat z = X;
        // Rounded up: 600 rows make 3 blocks, of 256, 256 and 88 rows.
        const int blocks = int((z.n_rows + 255) / 256);
        parallelFor(blocks, ctx.threads, 1, [&](int b0, int b1) {
            const arma::uword r0 = arma::uword(b0) * 256;
            // Last row, inclusive. A chunk can span several blocks, and the minimum trims the
            // final one: for 600 rows it ends at 599, not 767.
            const arma::uword r1 = std::min<arma::uword>(z.n_rows, arma::uword(b1) * 256) - 1;
            // Each chunk solves its own copy and writes back its own rows; the ranges do not
            // overlap, so no locking is needed.
            arma::mat part = z.rows(r0, r1);
            chol.solveRows(part);
            z.rows(r0, r1) = part;
        });
        out = std::move(z);
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
