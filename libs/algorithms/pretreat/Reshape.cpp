/*
 * Builds evenly spaced axes and resamples, block-averages or transposes matrices. The three matrix
 * functions compute into a local matrix and move it into out as their last step, so out may be X
 * itself and a refused call leaves it as it was. Arguments are checked before any result is
 * formed, and each refusal goes through ctx.fail with a translated message. An axis made by
 * MakeAxis can serve as xNew of Interpolate.
 */
#include "algorithms/pretreat/Reshape.h"

#include <QCoreApplication>

#include <cmath>

#include "algorithms/pretreat/PretreatCommon.h"
#include "algorithms/nr3wrapper.h"

namespace KVB {
namespace CDataPretreat {

using detail::checkData;
using detail::num;

Result MakeAxis(double start, double interval, double end, arma::vec& axis, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        // A NaN would pass the start > end test below and be refused only with the message about
        // too many points.
        if (!std::isfinite(start) || !std::isfinite(end))
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Start %1 and end %2 must be finite.")
                                .arg(num(start), num(end)));
        // Written as a negated comparison so that a NaN interval is refused too.
        if (!(interval > 0.0) || !std::isfinite(interval))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Interval %1 must be positive.").arg(num(interval)));
        if (start > end)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Start %1 lies above end %2.")
                                .arg(num(start), num(end)));
        // The 1e-9 keeps an end that lies on the grid from being lost to rounding: from 0 to 0.3
        // in steps of 0.1 the quotient is just below 3, and floor alone would give 2 steps instead
        // of 3.
        const double steps = std::floor((end - start) / interval + 1e-9);
        // Tested while still a double, because a huge or infinite quotient has no valid conversion
        // to an integer. At most 9,999,999 steps pass, which makes 10,000,000 points.
        if (!(steps < 1e7))
            return ctx.fail(QCoreApplication::translate(
                                "KVB::CDataPretreat", "From %1 to %2 in steps of %3 gives more than 10,000,000 points.")
                                .arg(num(start), num(end), num(interval)));
        const arma::uword count = arma::uword(steps) + 1;
        // Each point is computed from its own index, so rounding errors do not add up along the
        // axis. With start equal to end the axis is the single point start.
        axis = start + interval * arma::regspace<arma::vec>(0, double(count) - 1);
        return ResultOk;
    });
}

Result Interpolate(const arma::mat& X, const arma::vec& xOld, const arma::vec& xNew, arma::mat& out,
                   const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        const arma::uword p = X.n_cols;
        if (xOld.n_elem != p)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "The axis has %1 values; the rows have %2 variables.")
                    .arg(xOld.n_elem)
                    .arg(p));
        if (xNew.is_empty())
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "The new axis is empty."));
        // Fractional position of every new point on the old axis (also
        // checks that the old axis is monotonic and free of NaN).
        const arma::vec index = arma::regspace<arma::vec>(0, double(p) - 1);
        // Because the interpolated values are column indices, the result is itself a position: on
        // the old axis 10, 20, 40 the new point 25 gets 1.25.
        arma::vec pos;
        if (nr3wrapper::LinearInterp(xOld, index, xNew, pos) != ResultOk)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                        "The axis must run ascending or descending and hold no NaN."));
        // NaN marks a point outside the old axis. It must be caught before the loop below converts
        // positions to integers, which is undefined for NaN.
        for (arma::uword j = 0; j < xNew.n_elem; ++j)
            if (std::isnan(pos[j]))
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat",
                                                "The new axis point %1 lies outside the measured range %2 .. %3.")
                        .arg(num(xNew[j]), num(xOld.min()), num(xOld.max())));
        arma::mat y(X.n_rows, xNew.n_elem);
        for (arma::uword j = 0; j < xNew.n_elem; ++j) {
            // The conversion cuts off the fraction, so 1.25 gives a = 1 and f = 0.25, and the new
            // column is 0.75 of column 1 plus 0.25 of column 2.
            const arma::uword a = std::min(arma::uword(pos[j]), p - 1);
            const double f = pos[j] - double(a);
            // A point exactly on the old axis copies its column unchanged. The second test keeps a
            // + 1 from reaching past the last column.
            if (f == 0.0 || a + 1 >= p)
                y.col(j) = X.col(a);
            else
                y.col(j) = (1.0 - f) * X.col(a) + f * X.col(a + 1);
        }
        out = std::move(y);
        return ResultOk;
    });
}

Result ReduceAverage(const arma::mat& X, const ReduceAverageParameters& par, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        const bool rows = par.direction == ReduceSamples;
        // An enum based on int can hold values other than the named ones, so anything else is
        // refused here.
        if (!rows && par.direction != ReduceVariables)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Unknown reduction direction %1.")
                                .arg(int(par.direction)));
        const arma::uword count = rows ? X.n_rows : X.n_cols;
        // The signed test comes first: a negative factor converted to unsigned would turn into a
        // huge number.
        if (par.factor < 2 || arma::uword(par.factor) > count)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "Reduction factor %1 must lie between 2 and the number of %2 (%3).")
                    .arg(par.factor)
                    .arg(rows ? QCoreApplication::translate("KVB::CDataPretreat", "samples")
                              : QCoreApplication::translate("KVB::CDataPretreat", "variables"))
                    .arg(count));
        const arma::uword f = arma::uword(par.factor);
        // Rounds up: 10 columns with factor 4 give (10 + 3) / 4 = 3 groups, columns 0-3, 4-7 and
        // 8-9.
        const arma::uword groups = (count + f - 1) / f;
        arma::mat y = rows ? arma::mat(groups, X.n_cols) : arma::mat(X.n_rows, groups);
        for (arma::uword g = 0; g < groups; ++g) {
            // b is inclusive, as rows() and cols() expect. A short last group is divided by its
            // own size, not by f.
            const arma::uword a = g * f, b = std::min(count, a + f) - 1;
            if (rows)
                y.row(g) = arma::mean(X.rows(a, b), 0);
            else
                y.col(g) = arma::mean(X.cols(a, b), 1);
        }
        out = std::move(y);
        return ResultOk;
    });
}

Result Transpose(const arma::mat& X, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        arma::mat y = X.t();
        out = std::move(y);
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
