/*
 * Removes slowly varying background from spectra by four independent routes: projecting out a
 * polynomial, fitting one through chosen points, iteratively reweighted penalised smoothing, and
 * subtracting the minimum. Each entry point checks its input inside ctx.guarded and returns a
 * failure through ctx before any output is assigned. DeTrending and BaseLine_Offset return
 * corrected data, BaseLine_airPls returns the baseline alone, and BaseLine_polynomialFitting
 * returns both. Only the smoothing runs in parallel, each spectrum with its own weights on one
 * shared penalty matrix.
 */
#include "algorithms/pretreat/Baseline.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "algorithms/pretreat/BandedCholesky.h"
#include "algorithms/pretreat/DifferencePenalty.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/pretreat/PretreatCommon.h"

namespace KVB {
namespace CDataPretreat {

using detail::checkData;
using detail::checkFinite;
using detail::num;

namespace {

// Orthonormal basis (n x (order+1)) of the polynomials of the given order on
// the points t_j = 2 j / (n - 1) - 1.
arma::mat polynomialBasis(int n, int order)
{
    arma::mat V(arma::uword(n), arma::uword(order) + 1);
    for (int j = 0; j < n; ++j) {
        // Mapping the indices onto [-1, 1] keeps the powers from growing with n; five points
        // become -1, -0.5, 0, 0.5, 1. A single point gets 0, since n - 1 would divide by zero.
        const double t = n > 1 ? 2.0 * j / (n - 1) - 1.0 : 0.0;
        double v = 1.0;
        for (int k = 0; k <= order; ++k) {
            V(arma::uword(j), arma::uword(k)) = v;
            v *= t;
        }
    }
    arma::mat Q, R;
    // The economy form returns only order + 1 columns, which span the same polynomials as V. That
    // needs order < n, which DeTrending checks beforehand.
    arma::qr_econ(Q, R, V);
    return Q;
}

} // namespace

Result DeTrending(const arma::mat& X, const DeTrendingParameters& par, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        if (par.polynomialOrder < 0 || par.polynomialOrder >= int(X.n_cols))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "Polynomial order %1 must lie between 0 and %2 (one less than the "
                                            "number of variables).")
                    .arg(par.polynomialOrder)
                    .arg(int(X.n_cols) - 1));
        const arma::mat Q = polynomialBasis(int(X.n_cols), par.polynomialOrder);
        // The brackets matter for the cost: X * Q is a narrow matrix of coefficients, whereas Q *
        // Q.t() would be n x n. With order 0 this subtracts each row's mean, so (1, 2, 6) becomes
        // (-2, -1, 3).
        out = X - (X * Q) * Q.t();   // x - V (V^T V)^-1 V^T x
        return ResultOk;
    });
}

// Fits the polynomial to the spectrum at the given points only, then evaluates it at every
// variable and subtracts it.
Result BaseLine_polynomialFitting(const arma::Row<double>& values, const arma::Col<unsigned int>& points,
                                  arma::Row<double>& baseline, arma::Row<double>& corrected, int order,
                                  const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        const arma::uword n = values.n_elem;
        if (n == 0)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "The spectrum is empty."));
        if (const Result r = checkFinite(values, QCoreApplication::translate("KVB::CDataPretreat", "the spectrum"),
                                         ctx))
            return r;
        if (order < 1 || order > 5)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Polynomial order %1 must lie between 1 and 5.")
                    .arg(order));
        for (arma::uword k = 0; k < points.n_elem; ++k)
            if (points[k] >= n)
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                            "Baseline point %1 lies outside the %2 variables.")
                                    .arg(points[k] + 1)
                                    .arg(n));
        // Repeated points add no information to determine the coefficients, so only different ones
        // count towards the minimum. The fit below still uses the full list, where a point given
        // twice weighs twice.
        const arma::Col<unsigned int> distinct = arma::unique(points);
        if (distinct.n_elem < arma::uword(order) + 1)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "A polynomial of order %1 needs at least %2 different points; %3 given.")
                    .arg(order)
                    .arg(order + 1)
                    .arg(distinct.n_elem));
        // Least squares on t = 2 j / (n - 1) - 1 (conditioning): V c ~ x at the points.
        auto tOf = [n](double j) { return n > 1 ? 2.0 * j / double(n - 1) - 1.0 : 0.0; };
        arma::mat V(points.n_elem, arma::uword(order) + 1);
        arma::vec y(points.n_elem);
        for (arma::uword k = 0; k < points.n_elem; ++k) {
            const double t = tOf(points[k]);
            double v = 1.0;
            for (int j = 0; j <= order; ++j) {
                V(k, arma::uword(j)) = v;
                v *= t;
            }
            y[k] = values[points[k]];
        }
        arma::vec c;
        // With more points than coefficients the system is overdetermined and Armadillo's solve
        // returns the least-squares solution.
        if (!arma::solve(c, V, y))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "The baseline polynomial could not be fitted."));
        arma::Row<double> b(n);
        for (arma::uword j = 0; j < n; ++j) {
            const double t = tOf(double(j));
            double s = 0.0;
            // For c = (1, 2, 3) and t = 0.5 the sum runs 3, 3.5, 2.75, which equals 1 + 2 * 0.5 +
            // 3 * 0.25.
            for (int k = order; k >= 0; --k)   // Horner
                s = s * t + c[arma::uword(k)];
            b[j] = s;
        }
        // Has to precede the move, which takes the contents of b away.
        corrected = values - b;
        baseline = std::move(b);
        return ResultOk;
    });
}

// Alternates between smoothing the spectrum under the current weights and setting new weights from
// the residuals. Points above the curve lose their weight as presumed peaks, points below it gain
// weight, and so the curve settles under the peaks.
Result BaseLine_airPls(const arma::Mat<double>& data, arma::Mat<double>& baseline, double lambda, double wep, double p,
                       int differenceOrder, double noise, int maxIterations, int dimension, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(data, ctx))
            return r;
        if (dimension != 0 && dimension != 1)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "Dimension %1 must be 0 (spectra in columns) or 1 (spectra in rows).")
                    .arg(dimension));
        // One spectrum per column of `spectra`.
        const arma::mat spectra = dimension == 0 ? data : arma::mat(data.t());
        const int n = int(spectra.n_rows);
        // The range tests on floating-point parameters are negated so that a NaN fails them as
        // well.
        if (!(lambda > 0.0) || !std::isfinite(lambda))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Lambda %1 must be positive.").arg(num(lambda)));
        if (!(wep >= 0.0 && wep < 0.5))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "WEP %1 must lie in [0, 0.5).").arg(num(wep)));
        if (!(p >= 0.0 && p <= 1.0))
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "DP %1 must lie in [0, 1].").arg(num(p)));
        if (differenceOrder < 1 || differenceOrder >= n)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "Difference order %1 must lie between 1 and %2 (one less than the "
                                            "number of variables).")
                    .arg(differenceOrder)
                    .arg(n - 1));
        if (!(noise >= 0.0 && noise <= 1.0))
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Noise level %1 must lie in [0, 1].")
                                .arg(num(noise)));
        if (maxIterations < 1)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Maximum number of iterations %1 must be at least 1.")
                    .arg(maxIterations));

        const arma::mat penalty = differencePenaltyBand(n, differenceOrder, lambda);   // lambda D^T D
        // Number of points at each end that keep the weight p when they lie above the curve. With
        // wep = 0.05 and n = 50, 2.5 is rounded up to 3, so the points 0 to 2 and 47 to 49 are
        // meant; wep = 0 gives none.
        const int ends = int(std::ceil(wep * n));
        arma::mat z(arma::size(spectra));
        std::atomic<bool> stop{false};
        parallelFor(int(spectra.n_cols), ctx.threads, 1, [&](int c0, int c1) {
            // The band, factor and weights belong to one call of this lambda, so concurrent calls
            // do not disturb each other; penalty is only read.
            arma::mat band;
            BandedCholesky chol;
            arma::vec w(static_cast<arma::uword>(n)), rhs(static_cast<arma::uword>(n));
            for (int c = c0; c < c1 && !stop; ++c) {
                if (ctx.cancelled()) {
                    stop = true;
                    return;
                }
                const arma::vec x = spectra.col(arma::uword(c));
                // The sum of absolute values is the yardstick for stopping, which makes the noise
                // level independent of the spectrum's scale.
                const double total = arma::accu(arma::abs(x));
                arma::vec zc = x;
                w.ones();
                for (int t = 1; t <= maxIterations; ++t) {
                    // The factorisation needs the plain penalty each time, since the weights of
                    // the round before must not accumulate. The weight matrix is diagonal and
                    // therefore changes row 0 of the band only.
                    band = penalty;
                    band.row(0) += w.t();
                    if (!chol.factor(band))
                        break;   // too few weighted points to fix the polynomial part: keep the last z
                    // Solves (W + lambda D^T D) z = W x. In the first round all weights are 1,
                    // which is ordinary smoothing.
                    rhs = w % x;
                    chol.solve(rhs.memptr());
                    zc = rhs;
                    const arma::vec d = x - zc;
                    double dneg = 0.0;   // |d-|
                    for (int i = 0; i < n; ++i)
                        if (d[arma::uword(i)] < 0.0)
                            dneg -= d[arma::uword(i)];
                    // Also protects the division below: noise * total is never negative, so a dneg
                    // of 0 leaves the loop here. In the last round new weights would go unused.
                    if (dneg <= noise * total || t == maxIterations)
                        break;
                    for (int i = 0; i < n; ++i) {
                        const double di = d[arma::uword(i)];
                        // In round t = 2 with residuals (-1, -3, 2), dneg is 4 and the weights
                        // become exp(0.5) = 1.65, exp(1.5) = 4.48 and, away from the ends, 0. The
                        // exponent cannot exceed t, so the cap of 700, which keeps exp finite,
                        // matters only after 700 rounds.
                        if (di < 0.0)
                            w[arma::uword(i)] = std::exp(std::min(700.0, t * -di / dneg));   // exp(t |d_i| / |d-|)
                        else
                            w[arma::uword(i)] = (i < ends || i >= n - ends) ? p : 0.0;
                    }
                }
                z.col(arma::uword(c)) = zc;
            }
        });
        // Cancelled runs leave columns of z unfilled, so the result is dropped before baseline is
        // touched.
        if (stop)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Cancelled."), ResultCancelled);
        baseline = dimension == 0 ? std::move(z) : arma::mat(z.t());
        return ResultOk;
    });
}

Result BaseLine_Offset(const arma::mat& X, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        // One minimum per row, as a column vector; subtracting it from each column lowers every
        // row by its own minimum, so (3, 5, 4) becomes (0, 2, 1).
        const arma::vec m = arma::min(X, 1);
        out = X.each_col() - m;   // x - min(x)
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
