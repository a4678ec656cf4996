/*
 * Centres and scales the columns of a matrix, and can repeat the same treatment on other data.
 * CenterScale screens the data, derives one centre and one spread per column, replaces unusable
 * spreads by 1, then subtracts and divides. It can hand both rows to a CenterScaleFit, which
 * CenterScaleApply checks and uses without computing any statistics of its own.
 */
#include "algorithms/pretreat/CenterScale.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "algorithms/pretreat/PretreatCommon.h"

namespace KVB {
namespace CDataPretreat {

using detail::checkData;

namespace {

// Quantile p of sorted values by linear interpolation at position (n-1) p.
double sortedQuantile(const double* v, arma::uword n, double p)
{
    // For n = 4 and p = 0.75, h is 2.25, so the result is v[2] plus a quarter of the step to v[3].
    // n must be at least 1, as n - 1 is unsigned.
    const double h = double(n - 1) * p;
    const arma::uword lo = arma::uword(std::floor(h));
    // Clamped so that the last position, or a single value, does not read past the end.
    const arma::uword hi = std::min(lo + 1, n - 1);
    return v[lo] + (h - double(lo)) * (v[hi] - v[lo]);
}

// Standard deviation (n - 1) of each column; a column whose squares leave
// the range of a double is taken divided by a power of two near its largest
// magnitude and scaled back.
arma::rowvec columnSd(const arma::mat& X)
{
    arma::rowvec sd = arma::stddev(X, 0, 0);
    // The negated test also catches NaN and infinity, which a plain "too small or too large" test
    // would miss for NaN. A standard deviation of 0 comes here too, since tiny deviations can
    // underflow when squared; a constant column simply yields 0 again.
    for (arma::uword j = 0; j < X.n_cols; ++j)
        if (!(sd[j] >= 0x1p-480 && sd[j] <= 0x1p480)) {
            const double k = ModelStats::powerOfTwoScale(X.col(j));
            sd[j] = k * arma::stddev(arma::vec(X.col(j) / k));
        }
    return sd;
}

} // namespace

Result CenterScale(const arma::mat& X, const CenterScaleParameters& par, arma::mat& out, const ComputeContext& ctx,
                   CenterScaleFit* fit)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        const arma::uword p = X.n_cols;
        // These starting values are what CenterNone and ScaleNone leave in place: subtract 0,
        // divide by 1.
        arma::rowvec c(p, arma::fill::zeros), s(p, arma::fill::ones);
        switch (par.center) {
        case CenterNone: break;
        case CenterMean: c = arma::mean(X, 0); break;
        case CenterMedian: c = arma::median(X, 0); break;
        case CenterMinimum: c = arma::min(X, 0); break;
        default:
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Unknown centring method %1.").arg(int(par.center)));
        }
        switch (par.scale) {
        case ScaleNone: break;
        case ScalePareto: s = arma::sqrt(columnSd(X)); break;   // sqrt(sd)
        case ScaleStandardDeviation: s = columnSd(X); break;   // sd, n - 1
        case ScaleRange: s = arma::max(X, 0) - arma::min(X, 0); break;
        case ScaleIQR: {
            // Sorts each column on its own; columns are contiguous in memory, so colptr(j) can be
            // passed as a plain sorted array.
            const arma::mat sorted = arma::sort(X, "ascend", 0);
            for (arma::uword j = 0; j < p; ++j)   // Q3 - Q1
                s[j] = sortedQuantile(sorted.colptr(j), X.n_rows, 0.75) - sortedQuantile(sorted.colptr(j), X.n_rows, 0.25);
            break;
        }
        case ScaleMAD: {
            const arma::rowvec med = arma::median(X, 0);
            s = arma::median(arma::abs(X.each_row() - med), 0);   // median |x - median x|
            break;
        }
        default:
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Unknown scaling method %1.").arg(int(par.scale)));
        }
        // Written as !(s > 0) so that NaN is caught along with zero. This must come before the
        // division, and it also covers a range that overflowed to infinity.
        for (arma::uword j = 0; j < p; ++j)
            if (!(s[j] > 0.0) || !std::isfinite(s[j]))
                s[j] = 1.0;   // zero spread: left unscaled
        // y is a separate matrix, so X stays intact while it is read even when out is X.
        arma::mat y = X.each_row() - c;
        y.each_row() /= s;
        out = std::move(y);
        // c and s are moved away only after their last use. The spreads stored are those after the
        // replacement by 1, so they are positive and finite, as CenterScaleApply demands.
        if (fit) {
            fit->center = std::move(c);
            fit->spread = std::move(s);
        }
        return ResultOk;
    });
}

Result CenterScaleApply(const arma::mat& X, const CenterScaleFit& fit, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        // The lengths are checked first because the row-wise subtraction and division below need
        // exactly one value per column.
        if (fit.center.n_elem != X.n_cols || fit.spread.n_elem != X.n_cols)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "The stored centre and spread have %1 and %2 values; the data have %3 "
                                            "variables.")
                    .arg(fit.center.n_elem)
                    .arg(fit.spread.n_elem)
                    .arg(X.n_cols));
        // A zero spread is refused here, not replaced by 1 as in CenterScale: the stored values
        // are used as they are or not at all.
        if (!fit.center.is_finite() || !fit.spread.is_finite() || arma::any(fit.spread <= 0.0))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "The stored centre and spread are not valid."));
        arma::mat y = X.each_row() - fit.center;
        y.each_row() /= fit.spread;
        out = std::move(y);
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
