#include "algorithms/pretreat/SampleSelection.h"

#include <QCoreApplication>

#include <random>
#include <vector>

#include "algorithms/pretreat/PretreatCommon.h"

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

} // namespace

int kennardStoneSelect(arma::Col<unsigned int>& order, const arma::Mat<double>& X, const arma::Col<int>& groups,
                       KVB::Gfun::Distance_Type type, int P, int option, const ComputeContext& ctx)
{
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
        arma::mat D;
        if (const Result r = KVB::Gfun::pdist(X, groups, D, type, P, option, ctx))
            return r;
        return kennardStoneOnDistances(order, D, ctx);
    });
}

int spxySelect(arma::Col<unsigned int>& order, const arma::Mat<double>& X, const arma::Mat<double>& y,
               const arma::Col<int>& groups, KVB::Gfun::Distance_Type type, int P, int option,
               const ComputeContext& ctx)
{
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
