#pragma once

// Helpers shared by the pretreatment and sample-selection routines.
//
// NaN and infinities: a routine that combines values (along a row, down a
// column or over a window) refuses data holding NaN, +infinity or -infinity
// before it computes anything, leaves its outputs untouched, and names the
// first such cell in its message (checkData, checkFinite). The element-wise
// routines (calculations, noise, transposition) take them: each output cell
// depends on its own input cell only, so the value stays where it is.

#include <QCoreApplication>
#include <QString>

#include <armadillo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "algorithms/models/ModelStatistics.h"
#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/OutputMatrix.h"
#include "algorithms/pretreat/ParallelFor.h"

namespace KVB {
namespace CDataPretreat {
namespace detail {

// First row of x[0 .. n) holding NaN or an infinity, n when there is none.
// A double is not finite when its 11 exponent bits are all set; adding one
// to the exponent field then carries into the sign bit. Blocks of 256 values
// are screened with that integer test (which the compiler vectorises), and
// only a block that fails is searched value by value.
inline arma::uword firstNonFiniteRow(const double* x, arma::uword n)
{
    const std::uint64_t exponent = 0x7ff0000000000000ull, one = std::uint64_t(1) << 52;
    for (arma::uword a = 0; a < n; a += 256) {
        const arma::uword b = std::min(n, a + 256);
        std::uint64_t carry = 0;
        for (arma::uword i = a; i < b; ++i) {
            std::uint64_t bits;
            std::memcpy(&bits, x + i, sizeof bits);
            carry |= (bits & exponent) + one;
        }
        if (carry >> 63)
            for (arma::uword i = a; i < b; ++i)
                if (!std::isfinite(x[i]))
                    return i;
    }
    return n;
}

// The first value of X that is NaN or infinite in reading order (row by
// row, as a table shows the data): its 0-based row and column. False when
// every value is finite. Columns are scanned on up to `threads` threads.
inline bool findNonFinite(const arma::mat& X, arma::uword& row, arma::uword& col, int threads = 1)
{
    const arma::uword n = X.n_rows, p = X.n_cols;
    if (n == 0 || p == 0)
        return false;
    std::vector<arma::uword> first(p, n);   // per column: its first bad row, n for none
    parallelFor(int(p), threads, int(std::max<arma::uword>(1, (arma::uword(1) << 16) / n)), [&](int c0, int c1) {
        for (int c = c0; c < c1; ++c)
            first[size_t(c)] = firstNonFiniteRow(X.colptr(arma::uword(c)), n);
    });
    arma::uword best = 0;   // the smallest row, then the smallest column
    for (arma::uword c = 1; c < p; ++c)
        if (first[size_t(c)] < first[size_t(best)])
            best = c;
    if (first[size_t(best)] == n)
        return false;
    row = first[size_t(best)];
    col = best;
    return true;
}

// How a message names a value that is not finite.
inline QString nonFiniteName(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    return v > 0 ? QCoreApplication::translate("KVB::CDataPretreat", "+infinity")
                 : QCoreApplication::translate("KVB::CDataPretreat", "-infinity");
}

// Refuses X when it holds NaN or an infinity, naming the first such cell,
// 1-based as the tables number rows and columns; `what` names the matrix
// ("the data", "y").
inline Result checkFinite(const arma::mat& X, const QString& what, const ComputeContext& ctx)
{
    arma::uword r = 0, c = 0;
    if (!findNonFinite(X, r, c, ctx.threads))
        return ResultOk;
    return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                "Row %1, column %2 of %3 is %4; only finite values can be processed.")
                        .arg(r + 1)
                        .arg(c + 1)
                        .arg(what, nonFiniteName(X(r, c))));
}

// A data matrix must hold at least one sample and one variable, and finite
// values only.
inline Result checkData(const arma::mat& X, const ComputeContext& ctx)
{
    if (X.n_rows == 0 || X.n_cols == 0)
        return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "The data matrix is empty (%1 x %2).")
                            .arg(X.n_rows)
                            .arg(X.n_cols));
    return checkFinite(X, QCoreApplication::translate("KVB::CDataPretreat", "the data"), ctx);
}

// checkData for a routine whose passes over X write a fresh output (cols
// columns): the data are screened on the routine's own first pass over
// them, and searched for the cell to name only when that pass saw a value
// that is not finite or the routine failed otherwise, so that the message
// and its precedence over every other check stay those of checkData
// before anything is computed. body(screen) runs the routine's checks and
// passes with `screen` (null where the output is written in place: the
// data are then checked first) and must leave `out` untouched once
// *screen is set.
template <typename Body>
Result screenedRun(const arma::mat& X, const arma::mat& out, arma::uword cols, const ComputeContext& ctx, Body&& body)
{
    const bool screen = !X.is_empty() && !OutputMatrix::writesInPlace(out, X, X.n_rows, cols);
    if (!screen)
        if (const Result r = checkData(X, ctx))
            return r;
    std::atomic<bool> nonFinite{false};
    const Result r = body(screen ? &nonFinite : nullptr);
    if (screen && (r != ResultOk || nonFinite))
        if (const Result c = checkData(X, ctx))
            return c;
    return nonFinite ? ResultError : r;
}

inline QString num(double v) { return QString::number(v, 'g', 10); }

// Data of any magnitude: when X's largest magnitude lies outside
// [2^-400, 2^400] (where sums of squares could overflow or underflow),
// run(Xs, out) works on Xs = X / s, s a power of two near that magnitude
// (exact), and the result is scaled back by s^degree (degree 1 for a
// routine whose result scales with the data, 0 for one that does not
// change with a common factor). A result a double cannot hold is refused
// with ModelStats::magnitudeMessage(). Otherwise run(X, out) as it is.
template <typename Run>
Result atSafeScale(const arma::mat& X, int degree, arma::mat& out, const ComputeContext& ctx, Run&& run)
{
    const double s = ModelStats::rangeScale(X);
    if (s == 1.0)
        return run(X, out);
    const arma::mat Xs = X / s;
    const Result r = run(Xs, out);
    if (r == ResultOk && !ModelStats::scaleBack(out, s, degree))
        return ctx.fail(ModelStats::magnitudeMessage());
    return r;
}

} // namespace detail
} // namespace CDataPretreat
} // namespace KVB
