#include "algorithms/pretreat/SampleSelection.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/pretreat/OutputMatrix.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/pretreat/PretreatCommon.h"
#include "algorithms/pretreat/SquaredDistances.h"

using KVB::ComputeContext;
using KVB::Result;
using KVB::CDataPretreat::detail::checkFinite;

namespace {

constexpr int kTooSmall = -2;

// Steps 1 and 2 of the Kennard-Stone rule on a finished distance matrix.
int kennardStoneOnDistances(arma::Col<unsigned int>& order, const arma::mat& D, const ComputeContext& ctx)
{
    const arma::uword n = D.n_rows;
    if (D.has_nan())
        return ctx.fail(QCoreApplication::translate(
            "KVB::CDataPretreat", "Some distances are undefined (NaN); no sample order can be formed."));
    // 1. first pair: strictly greater replaces, so the first in scan order wins ties
    double best = 0.0;
    arma::uword bi = 0, bj = 0;
    bool found = false;
    for (arma::uword i = 0; i + 1 < n; ++i)
        for (arma::uword j = i + 1; j < n; ++j)
            if (D(i, j) > best) {
                best = D(i, j);
                bi = i;
                bj = j;
                found = true;
            }
    if (!found)
        return ctx.fail(
            QCoreApplication::translate("KVB::CDataPretreat", "No two samples differ; the samples cannot be ordered."));
    std::vector<unsigned int> sel;
    sel.reserve(n);
    sel.push_back(unsigned(bj));
    sel.push_back(unsigned(bi));
    // 2. greedy max-min; m(r) kept up to date as samples are selected. The
    // remaining samples are those not yet taken, walked in ascending order
    // (the first of equal values wins), m(r) in place for every sample.
    std::vector<char> taken(n, 0);
    std::vector<double> m(n);
    taken[bi] = taken[bj] = 1;
    for (arma::uword r = 0; r < n; ++r)
        m[r] = std::min(D(bi, r), D(bj, r));
    for (arma::uword left = n - 2; left > 0; --left) {
        arma::uword s = n;   // the first remaining sample, until one lies farther
        double value = 0.0;
        for (arma::uword r = 0; r < n; ++r) {
            if (taken[r])
                continue;
            if (s == n)
                s = r;
            if (m[r] > value) {
                value = m[r];
                s = r;
            }
        }
        sel.push_back(unsigned(s));
        taken[s] = 1;
        // D is symmetric: read column s, which lies contiguous in memory.
        const double* ds = D.colptr(s);
        for (arma::uword r = 0; r < n; ++r)
            m[r] = std::min(m[r], ds[r]);
    }
    order = arma::Col<unsigned int>(sel);
    return KVB::ResultOk;
}

// Kennard-Stone on the Euclidean (root) or squared Euclidean distances of
// the rows of X, making the same choices as kennardStoneOnDistances on
// pdist's matrix, from the Gram form of the squared distances,
//
//   A(i, j) = q_i + q_j - 2 z_i'z_j,   q_i = z_i'z_i,
//
// of the centred rows z_i (one product of the BLAS on every thread, where
// the exact sums take three vector operations per value and pair). Every
// A(i, j) lies within delta of the exact sum S(i, j) that pdist takes of
// the same rows: the products and sums of n terms err by at most
// n u |z_i| |z_j| whatever their order (Higham, "Accuracy and Stability of
// Numerical Algorithms", 3.1), and the centring by u |z| a value, so
// delta = 16 (p + 8) (u max q + 2^-1022) is a bound with room to spare.
// Each choice (the farthest pair, then the sample farthest from those
// chosen) takes the largest approximate value; every rival within
// 2 delta of it (and a margin in which square roots could round two sums
// alike) is decided on its exact sums, taken as pdist takes them, and
// compared as kennardStoneOnDistances compares them. A sample that lies
// further below cannot win, so the order is the one the distance matrix
// gives, ties included. Where the rivals are so many that their exact sums
// would cost a good part of the whole matrix's (many samples at one
// distance), `exhausted` is set and the caller takes the matrix instead.
Result kennardStoneByGram(arma::Col<unsigned int>& order, const arma::mat& X, bool root, const ComputeContext& ctx,
                          bool& exhausted)
{
    exhausted = false;
    const arma::uword n = X.n_rows, p = X.n_cols;
    const int threads = std::max(1, ctx.threads);
    const auto cancelled = [&]() {
        return ctx.fail(QCoreApplication::translate("KVB::Gfun", "Cancelled."), KVB::ResultCancelled);
    };
    // The rows divided by pdist's power of two (exact), centred.
    const double scale = KVB::ModelStats::powerOfTwoScale(X);
    arma::mat Z;
    KVB::setSizeLarge(Z, n, p);
    KVB::parallelFor(int(p), threads, 16, [&](int c0, int c1) {
        for (int c = c0; c < c1; ++c) {
            const double* x = X.colptr(arma::uword(c));
            double* z = Z.colptr(arma::uword(c));
            double sum = 0.0;
            for (arma::uword i = 0; i < n; ++i)
                sum += (z[i] = x[i] / scale);
            const double mean = sum / double(n);
            for (arma::uword i = 0; i < n; ++i)
                z[i] -= mean;
        }
    });
    if (ctx.cancelled())
        return cancelled();
    // The upper triangle of ZZ' a block of columns at a time (the cancel
    // flag seen between them): the block above the diagonal, then the
    // diagonal block's own triangle.
    arma::mat A;
    KVB::setSizeLarge(A, n, n);
    {
        KVB::BlasThreads blas(threads);
        const arma::uword block = 1024;
        for (arma::uword b0 = 0; b0 < n; b0 += block) {
            if (ctx.cancelled())
                return cancelled();
            const arma::uword b1 = std::min(n, b0 + block);
            const arma::blas_int above = arma::blas_int(b0), cols = arma::blas_int(b1 - b0), k = arma::blas_int(p),
                                 ld = arma::blas_int(n);
            const double one = 1.0, zero = 0.0;
            if (above > 0)
                arma::blas::gemm<double>("N", "T", &above, &cols, &k, &one, Z.memptr(), &ld, Z.memptr() + b0, &ld,
                                         &zero, A.colptr(b0), &ld);
            arma::blas::syrk<double>("U", "N", &cols, &k, &one, Z.memptr() + b0, &ld, &zero, A.colptr(b0) + b0, &ld);
        }
    }
    Z.reset();
    // A in both triangles from the upper one, the largest value of the
    // upper one on the way.
    const arma::vec q = A.diag();
    const double qMax = q.max();
    const arma::uword tile = 64, tiles = (n + tile - 1) / tile;
    std::vector<double> tileTop(tiles, -std::numeric_limits<double>::infinity());
    KVB::parallelFor(int(tiles), threads, 1, [&](int k0, int k1) {
        for (int k = k0; k < k1; ++k) {
            // Tile columns from either end in turn: long and short alike.
            const arma::uword J = (k % 2 == 0) ? arma::uword(k / 2) : tiles - 1 - arma::uword(k / 2);
            const arma::uword j0 = J * tile, j1 = std::min(n, j0 + tile);
            double top = tileTop[J];
            for (arma::uword i0 = 0; i0 <= j0; i0 += tile)
                for (arma::uword j = j0; j < j1; ++j)
                    for (arma::uword i = i0; i < std::min(i0 + tile, j); ++i) {
                        const double a = (q[i] + q[j]) - 2.0 * A(i, j);
                        A(i, j) = a;
                        A(j, i) = a;
                        top = a > top ? a : top;
                    }
            tileTop[J] = top;
        }
    });
    A.diag().zeros();
    if (ctx.cancelled())
        return cancelled();

    const double u = std::ldexp(1.0, -53);
    const double delta = 16.0 * double(p + 8) * (u * qMax + std::ldexp(1.0, -1022));
    // Values below this one cannot win against the largest approximate
    // value top: their exact sums lie below its exact sum by more than
    // their square roots could round together.
    const auto floorBelow = [&](double top) { return top - 2.0 * delta - std::ldexp(std::abs(top) + 2.0 * delta, -48); };
    // The exact sums, of rows laid out one per column (made on first need).
    arma::mat rowsT;
    double budget = double(n) * double(n) / (64.0 * threads) + 4.0 * double(n);
    const auto exact = [&](arma::uword i, arma::uword j) {
        if (rowsT.is_empty())
            rowsT = (X / scale).t();
        budget -= 1.0;
        return KVB::Gfun::squaredDistanceSum(rowsT.colptr(i), rowsT.colptr(j), p);
    };
    const auto key = [&](double sum) { return root ? std::sqrt(sum) : sum; };

    // 1. The farthest pair, first in the scan order i < j on ties.
    const double bar = floorBelow(*std::max_element(tileTop.begin(), tileTop.end()));
    std::vector<std::vector<std::pair<arma::uword, arma::uword>>> near(tiles);   // (i, j) per tile column
    KVB::parallelFor(int(tiles), threads, 1, [&](int k0, int k1) {
        for (int J = k0; J < k1; ++J)
            for (arma::uword j = arma::uword(J) * tile; j < std::min(n, arma::uword(J + 1) * tile); ++j) {
                const double* a = A.colptr(j);
                for (arma::uword i = 0; i < j; ++i)
                    if (a[i] >= bar)
                        near[size_t(J)].emplace_back(i, j);
            }
    });
    std::vector<std::pair<arma::uword, arma::uword>> rivals;   // (i, j)
    for (const auto& v : near)
        rivals.insert(rivals.end(), v.begin(), v.end());
    if (double(rivals.size()) > budget) {
        exhausted = true;
        return KVB::ResultError;
    }
    std::sort(rivals.begin(), rivals.end());
    arma::uword bi = 0, bj = 0;
    bool found = false;
    if (rivals.size() == 1 && A(rivals[0].first, rivals[0].second) - delta > 0.0) {
        bi = rivals[0].first;
        bj = rivals[0].second;
        found = true;
    } else {
        double best = 0.0;
        for (const auto& [i, j] : rivals)
            if (const double d = key(exact(i, j)); d > best) {
                best = d;
                bi = i;
                bj = j;
                found = true;
            }
    }
    if (!found)
        return ctx.fail(
            QCoreApplication::translate("KVB::CDataPretreat", "No two samples differ; the samples cannot be ordered."));

    // 2. Greedy max-min. m holds each remaining sample's approximate
    // distance to its nearest chosen sample (-inf once chosen); its exact
    // one, mExact, is brought up to date only for rivals, over the samples
    // chosen since (`upTo` of them counted), taking the exact sums of those
    // that could be the nearest.
    std::vector<unsigned int> sel;
    sel.reserve(n);
    sel.push_back(unsigned(bj));
    sel.push_back(unsigned(bi));
    const double taken = -std::numeric_limits<double>::infinity();
    std::vector<double> m(n), mExact(n, std::numeric_limits<double>::infinity());
    std::vector<arma::uword> upTo(n, 0);
    // The largest two values of m (first at s) as it is brought up to
    // date with the sample last chosen.
    double first = taken, second = taken;
    arma::uword s = n;
    const auto update = [&](const double* a, const double* b) {
        first = second = taken;
        for (arma::uword r = 0; r < n; ++r) {
            const double v = std::min(m[r], std::min(a[r], b[r]));
            m[r] = v;
            if (v > second) {
                if (v > first) {
                    second = first;
                    first = v;
                    s = r;
                } else {
                    second = v;
                }
            }
        }
    };
    std::fill(m.begin(), m.end(), std::numeric_limits<double>::infinity());
    m[bi] = m[bj] = taken;
    update(A.colptr(bi), A.colptr(bj));
    std::vector<arma::uword> candidates;
    for (arma::uword left = n - 2; left > 0; --left) {
        if (left % 256 == 0 && ctx.cancelled())
            return cancelled();
        const double floor = floorBelow(first);
        if (second >= floor) {
            candidates.clear();
            for (arma::uword r = 0; r < n; ++r)
                if (m[r] >= floor)
                    candidates.push_back(r);
            double value = 0.0;
            s = candidates.front();
            for (const arma::uword r : candidates) {
                const double* ar = A.colptr(r);
                for (; upTo[r] < sel.size(); ++upTo[r]) {
                    const arma::uword t = sel[upTo[r]];
                    if (ar[t] <= std::min(m[r] + 2.0 * delta, mExact[r] + delta))
                        mExact[r] = std::min(mExact[r], exact(t, r));
                }
                if (const double d = key(mExact[r]); d > value) {
                    value = d;
                    s = r;
                }
            }
            if (budget < 0.0) {
                exhausted = true;
                return KVB::ResultError;
            }
        }
        sel.push_back(unsigned(s));
        m[s] = taken;
        const double* as = A.colptr(s);
        update(as, as);
    }
    order = arma::Col<unsigned int>(sel);
    return KVB::ResultOk;
}

} // namespace

int kennardStoneSelect(arma::Col<unsigned int>& order, const arma::Mat<double>& X, const arma::Col<int>& groups,
                       KVB::Gfun::Distance_Type type, int P, int option, const ComputeContext& context)
{
    const ComputeContext ctx = context.forWork(double(X.n_rows) * double(X.n_rows) * double(X.n_cols));
    return ctx.guarded([&]() -> Result {
        if (X.n_rows < 2 || X.n_cols == 0)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "Kennard-Stone needs at least 2 samples and 1 variable (%1 x %2).")
                    .arg(X.n_rows)
                    .arg(X.n_cols),
                kTooSmall);
        if (const Result r = checkFinite(X, QCoreApplication::translate("KVB::CDataPretreat", "the data"), ctx))
            return r;
        if ((type == KVB::Gfun::Euclidean || type == KVB::Gfun::SquaredEuclidean)
            && (groups.is_empty() || groups.n_elem == X.n_rows)) {
            bool exhausted = false;
            arma::Col<unsigned int> byGram;
            const Result r = kennardStoneByGram(byGram, X, type == KVB::Gfun::Euclidean, ctx, exhausted);
            if (!exhausted) {
                if (r == KVB::ResultOk)
                    order = std::move(byGram);
                return r;
            }
            // pdist's distances of X divided by its power of two, left in
            // those units: the order is the same, and no magnitude of the
            // data is refused.
            arma::mat D;
            std::atomic<bool> stop{false};
            KVB::Gfun::squaredDistanceSums(X / KVB::ModelStats::powerOfTwoScale(X), type == KVB::Gfun::Euclidean, D,
                                           ctx, stop);
            if (stop)
                return ctx.fail(QCoreApplication::translate("KVB::Gfun", "Cancelled."), KVB::ResultCancelled);
            return kennardStoneOnDistances(order, D, ctx);
        }
        arma::mat D;
        if (const Result r = KVB::Gfun::pdist(X, groups, D, type, P, option, ctx))
            return r;
        return kennardStoneOnDistances(order, D, ctx);
    });
}

int spxySelect(arma::Col<unsigned int>& order, const arma::Mat<double>& X, const arma::Mat<double>& y,
               const arma::Col<int>& groups, KVB::Gfun::Distance_Type type, int P, int option,
               const ComputeContext& context)
{
    const ComputeContext ctx =
        context.forWork(double(X.n_rows) * double(X.n_rows) * double(X.n_cols + y.n_cols));
    return ctx.guarded([&]() -> Result {
        if (X.n_rows < 2 || X.n_cols == 0)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                        "SPXY needs at least 2 samples and 1 variable (%1 x %2).")
                                .arg(X.n_rows)
                                .arg(X.n_cols),
                            kTooSmall);
        if (y.n_rows != X.n_rows || y.n_cols == 0)
            return ctx.fail(QCoreApplication::translate(
                                "KVB::CDataPretreat", "SPXY needs y with one row per sample: %1 samples, y is %2 x %3.")
                                .arg(X.n_rows)
                                .arg(y.n_rows)
                                .arg(y.n_cols),
                            kTooSmall);
        if (const Result r = checkFinite(X, QCoreApplication::translate("KVB::CDataPretreat", "the data"), ctx))
            return r;
        if (const Result r = checkFinite(y, QStringLiteral("y"), ctx))
            return r;
        arma::mat Dx, Dy;
        if (const Result r = KVB::Gfun::pdist(X, groups, Dx, type, P, option, ctx))
            return r;
        if (const Result r = KVB::Gfun::pdist(y, groups, Dy, KVB::Gfun::Euclidean, 2, option, ctx))
            return r;
        if (Dx.has_nan() || Dy.has_nan())
            return ctx.fail(QCoreApplication::translate(
                "KVB::CDataPretreat", "Some distances are undefined (NaN); no sample order can be formed."));
        const double mx = Dx.max(), my = Dy.max();
        if (!(mx > 0.0))
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "SPXY: no two samples differ in X."));
        if (!(my > 0.0))
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "SPXY: no two samples differ in y."));
        return kennardStoneOnDistances(order, Dx / mx + Dy / my, ctx);   // D = Dx/max Dx + Dy/max Dy
    });
}

int randomPartitionOrder(arma::Col<unsigned int>& order, int n, unsigned int seed)
{
    if (n < 0)
        return KVB::ResultError;
    std::mt19937 engine(seed);
    arma::vec u(static_cast<arma::uword>(n));
    for (int k = 0; k < n; ++k) {
        const std::uint32_t a = engine() >> 5, b = engine() >> 6;
        u[arma::uword(k)] = (a * 67108864.0 + b) / 9007199254740992.0;   // [0, 1), 53 bits
    }
    order = arma::conv_to<arma::Col<unsigned int>>::from(arma::stable_sort_index(u));
    return KVB::ResultOk;
}
