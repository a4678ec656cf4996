/*
 * Computes derivatives along the rows by turning each method into one row of stencil weights and
 * running WindowFilter::valid over the data with it. The gap derivative is the gap-segment
 * derivative with segments of one point; the plain difference uses the binomial weights directly.
 * Both filters run inside screenedRun, which is given the expected column count and passes the
 * body a flag that is tested after filtering. The output has only the columns where the whole
 * stencil fits, and firstColumn says which input column the first of them stands for.
 */
#include "algorithms/pretreat/Derivative.h"

#include <QCoreApplication>

#include <cmath>

#include "algorithms/pretreat/OutputMatrix.h"
#include "algorithms/pretreat/PretreatCommon.h"
#include "algorithms/pretreat/WindowFilter.h"

namespace KVB {
namespace CDataPretreat {

using detail::checkData;
using detail::screenedRun;

namespace {

// C(m, k) (-1)^(m-k), k = 0..m
arma::vec differenceWeights(int m)
{
    // binom moves from C(m, k) to C(m, k+1) by multiplying before dividing, so the division comes
    // out whole. For m = 2 it runs 1, 2, 1 and the weights are 1, -2, 1; for m = 1 they are -1, 1.
    arma::vec c(arma::uword(m) + 1);
    double binom = 1.0;
    for (int k = 0; k <= m; ++k) {
        c[arma::uword(k)] = ((m - k) % 2 ? -1.0 : 1.0) * binom;
        binom = binom * (m - k) / (k + 1);
    }
    return c;
}

// Columns of a gap-segment derivative's result (those of valid parameters;
// any number for others).
arma::uword gapSegmentColumns(arma::uword p, const GapSegmentParameters& par)
{
    // With order 1, segment 5 and gap 5 the span is 2 * 5 + 1 * 5 = 15, so rows of 100 variables
    // give 86 columns. A stencil that does not fit gives 0. This runs before the parameters are
    // checked.
    const qint64 span = qint64(par.derivativeOrder + 1) * par.segment + qint64(par.derivativeOrder) * par.gap;
    return span >= 1 && span <= qint64(p) ? p - arma::uword(span) + 1 : 0;
}

} // namespace

Result Derivative_GapSegment(const arma::mat& X, const GapSegmentParameters& par, arma::mat& out, int* firstColumn,
                             const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        return screenedRun(X, out, gapSegmentColumns(X.n_cols, par), ctx, [&](std::atomic<bool>* screen) -> Result {
            const int m = par.derivativeOrder;
            if (m < 1 || m > 4)
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat", "Derivative order %1 must lie between 1 and 4.")
                        .arg(m));
            if (par.segment < 1)
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Segment size %1 must be at least 1.")
                                    .arg(par.segment));
            if (par.gap < 0)
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Gap size %1 is negative.").arg(par.gap));
            const qint64 span = qint64(m + 1) * par.segment + qint64(m) * par.gap;
            // For odd m, (m + 1) * segment is even, so the parity of the span is that of the gap;
            // for even m, m * gap is even and the segment decides. The message therefore names the
            // one parameter that can mend the parity.
            if (span % 2 == 0)
                return ctx.fail(m % 2
                                    ? QCoreApplication::translate("KVB::CDataPretreat",
                                                                  "The gap size %1 must be odd for derivative order %2.")
                                          .arg(par.gap)
                                          .arg(m)
                                    : QCoreApplication::translate(
                                          "KVB::CDataPretreat", "The segment size %1 must be odd for derivative order %2.")
                                          .arg(par.segment)
                                          .arg(m));
            // Must come before the output is sized: the column count there is an unsigned
            // subtraction that would wrap for a span longer than the row.
            if (span > qint64(X.n_cols))
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat",
                                                "The derivative spans %1 variables (segment %2, gap %3, order %4); "
                                                "the rows have only %5.")
                        .arg(span)
                        .arg(par.segment)
                        .arg(par.gap)
                        .arg(m)
                        .arg(X.n_cols));
            // Stencil: segment k covers offsets k h .. k h + segment - 1, h = segment + gap.
            const int h = par.segment + par.gap;
            const arma::vec c = differenceWeights(m);
            arma::vec w(arma::uword(span), arma::fill::zeros);
            // With order 1, segment 5 and gap 5, h is 10 and norm is 1 / (5 * 10) = 0.02. The
            // weights are then -0.02 at offsets 0 to 4, zero at 5 to 9 and +0.02 at 10 to 14.
            // Segments never overlap, because h is at least the segment length.
            const double norm = 1.0 / (par.segment * std::pow(double(h), m));   // mean, then / h^m
            for (int k = 0; k <= m; ++k)
                for (int j = 0; j < par.segment; ++j)
                    w[arma::uword(k * h + j)] += c[arma::uword(k)] * norm;
            OutputMatrix y(out, X, X.n_rows, X.n_cols - w.n_elem + 1);
            WindowFilter::valid(X, w, y.get(), ctx.threads, screen);
            // A set flag ends the run before firstColumn is written and before y.finish() is
            // called.
            if (screen && *screen)
                return ResultError;
            // The span is odd, so this is its exact centre: 7 for a span of 15.
            if (firstColumn)
                *firstColumn = int((span - 1) / 2);
            y.finish();
            return ResultOk;
        });
    });
}

Result Derivative_Gap(const arma::mat& X, const GapParameters& par, arma::mat& out, int* firstColumn,
                      const ComputeContext& ctx)
{
    // All checks and messages come from the gap-segment routine. A segment of 1 is odd, so orders
    // 2 and 4 accept any gap from 0 up that fits the row; gap 5 at order 1 spans 7 points and
    // gives firstColumn 3.
    return Derivative_GapSegment(X, GapSegmentParameters{1, par.gap, par.derivativeOrder}, out, firstColumn, ctx);
}

Result Derivative_Difference(const arma::mat& X, const DifferenceParameters& par, arma::mat& out, int* firstColumn,
                             const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        const arma::uword cols = X.n_cols - arma::uword(std::max(par.order, 0));
        return screenedRun(X, out, cols, ctx, [&](std::atomic<bool>* screen) -> Result {
            // An order equal to the number of variables would need one point more than a row has,
            // so the largest order leaves a single output column.
            if (par.order < 1 || par.order >= int(X.n_cols))
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat",
                                                "Difference order %1 must lie between 1 and %2 (one less than the "
                                                "number of variables).")
                        .arg(par.order)
                        .arg(int(X.n_cols) - 1));
            OutputMatrix y(out, X, X.n_rows, X.n_cols - arma::uword(par.order));
            WindowFilter::valid(X, differenceWeights(par.order), y.get(), ctx.threads, screen);
            if (screen && *screen)
                return ResultError;
            // Order 1 gives 0 and order 2 gives 1, the middle of its three points; for odd orders
            // the stencil has no middle point and the one left of centre is taken.
            if (firstColumn)
                *firstColumn = par.order / 2;
            y.finish();
            return ResultOk;
        });
    });
}

} // namespace CDataPretreat
} // namespace KVB
