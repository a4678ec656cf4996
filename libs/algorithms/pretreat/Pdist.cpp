#include "algorithms/pretreat/Pdist.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "algorithms/models/ModelStatistics.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/pretreat/PretreatCommon.h"
#include "algorithms/pretreat/RowKernels.h"
#include "algorithms/pretreat/SquaredDistances.h"
#include "algorithms/ResultText.h"

namespace KVB {
namespace Gfun {

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Ranks 1..p of the values, tied values sharing the mean of their ranks.
arma::vec averageRanks(const arma::vec& x)
{
    const arma::uvec order = arma::stable_sort_index(x);
    arma::vec rank(x.n_elem);
    arma::uword k = 0;
    while (k < order.n_elem) {
        arma::uword e = k + 1;
        while (e < order.n_elem && x[order[e]] == x[order[k]])
            ++e;
        const double r = 0.5 * double(k + e - 1) + 1.0;   // mean of ranks k+1 .. e
        for (arma::uword t = k; t < e; ++t)
            rank[order[t]] = r;
        k = e;
    }
    return rank;
}

// Columns scaled to unit length, after centring when asked; a column of
// zero length becomes NaN (the measure is undefined for it).
void normaliseColumns(arma::mat& Z, bool centre)
{
    for (arma::uword c = 0; c < Z.n_cols; ++c) {
        if (centre)
            Z.col(c) -= arma::mean(Z.col(c));
        const double len = arma::norm(Z.col(c));
        if (len > 0.0)
            Z.col(c) /= len;
        else
            Z.col(c).fill(kNaN);
    }
}

// Kendall's tau-b of x and y (length p) by Knight's O(p log p) method
// (Knight, J. Am. Stat. Assoc. 61 (1966) 436), with
//   tau_b = (n0 - n1 - n2 + n3 - 2 s) / sqrt((n0 - n1)(n0 - n2)),
// n0 = p(p-1)/2, n1 and n2 the pairs tied in x and in y, n3 the pairs tied
// in both, s the number of swaps that sort y once the pairs are ordered by
// (x, y).
class KendallTau
{
public:
    double operator()(const double* x, const double* y, int p)
    {
        idx.resize(size_t(p));
        std::iota(idx.begin(), idx.end(), 0);
        std::sort(idx.begin(), idx.end(), [&](int a, int b) { return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]); });
        double n1 = 0, n3 = 0;
        for (int k = 0; k < p;) {
            int e = k + 1;
            while (e < p && x[idx[size_t(e)]] == x[idx[size_t(k)]])
                ++e;
            n1 += 0.5 * double(e - k) * double(e - k - 1);
            for (int a = k; a < e;) {   // runs tied in y inside the x-tie
                int b = a + 1;
                while (b < e && y[idx[size_t(b)]] == y[idx[size_t(a)]])
                    ++b;
                n3 += 0.5 * double(b - a) * double(b - a - 1);
                a = b;
            }
            k = e;
        }
        v.resize(size_t(p));
        tmp.resize(size_t(p));
        for (int k = 0; k < p; ++k)
            v[size_t(k)] = y[idx[size_t(k)]];
        const double swaps = double(mergeCount(0, p));
        double n2 = 0;
        for (int k = 0; k < p;) {
            int e = k + 1;
            while (e < p && v[size_t(e)] == v[size_t(k)])
                ++e;
            n2 += 0.5 * double(e - k) * double(e - k - 1);
            k = e;
        }
        const double n0 = 0.5 * double(p) * double(p - 1);
        const double denom = std::sqrt((n0 - n1) * (n0 - n2));
        if (!(denom > 0.0))
            return kNaN;
        return (n0 - n1 - n2 + n3 - 2.0 * swaps) / denom;
    }

private:
    // Sorts v[a, b) and returns the number of strict inversions.
    long long mergeCount(int a, int b)
    {
        if (b - a < 2)
            return 0;
        const int m = (a + b) / 2;
        long long s = mergeCount(a, m) + mergeCount(m, b);
        int i = a, j = m, k = a;
        while (i < m && j < b) {
            if (v[size_t(j)] < v[size_t(i)]) {
                s += m - i;
                tmp[size_t(k++)] = v[size_t(j++)];
            } else {
                tmp[size_t(k++)] = v[size_t(i++)];
            }
        }
        while (i < m)
            tmp[size_t(k++)] = v[size_t(i++)];
        while (j < b)
            tmp[size_t(k++)] = v[size_t(j++)];
        std::copy(tmp.begin() + a, tmp.begin() + b, v.begin() + a);
        return s;
    }

    std::vector<int> idx;
    std::vector<double> v, tmp;
};

// Puts pairs of samples equal value for value at exactly 0, where their
// measure is defined (not NaN). The transforms the measures go through (the
// BLAS product of the Mahalanobis distance, whose rounding depends on where
// a row lies in the matrix; the sums of products of the cosine and
// correlation measures) leave about 1e-16 beside the distances between a
// sample and its copy. Rows are grouped by a hash of their values first, so
// that only rows of one hash are compared.
void zeroCopies(const arma::mat& X, arma::mat& D)
{
    const arma::uword n = X.n_rows;
    std::vector<std::pair<std::uint64_t, arma::uword>> keys(n);
    for (arma::uword i = 0; i < n; ++i)
        keys[i] = {0xcbf29ce484222325ull, i};
    for (arma::uword t = 0; t < X.n_cols; ++t) {
        const double* x = X.colptr(t);
        for (arma::uword i = 0; i < n; ++i) {
            std::uint64_t bits = 0;
            const double v = x[i] == 0.0 ? 0.0 : x[i];   // -0 and +0 alike
            std::memcpy(&bits, &v, sizeof bits);
            keys[i].first = (keys[i].first ^ bits) * 0x100000001b3ull;
        }
    }
    std::sort(keys.begin(), keys.end());
    for (arma::uword a = 0; a < n;) {
        arma::uword e = a + 1;
        while (e < n && keys[e].first == keys[a].first)
            ++e;
        for (arma::uword k = a; k < e; ++k)
            for (arma::uword l = k + 1; l < e; ++l) {
                const arma::uword i = keys[k].second, j = keys[l].second;
                if (std::isnan(D(i, j)) || !arma::all(X.row(i) == X.row(j)))
                    continue;
                D(i, j) = 0.0;
                D(j, i) = 0.0;
            }
        a = e;
    }
}

// The standard deviation (n - 1) of v, from its deviations divided by a
// power of two near their largest (no square over- or underflows); 0 when
// every value equals the first.
double spreadOf(const double* v, arma::uword n, double mean)
{
    double big = 0.0;
    bool equal = true;
    for (arma::uword i = 0; i < n; ++i) {
        big = std::max(big, std::abs(v[i] - mean));
        equal = equal && v[i] == v[0];
    }
    if (equal || n < 2 || big == 0.0)
        return 0.0;
    const double q = ModelStats::powerOfTwoScaleOf(big), inv = 1.0 / q;
    double sum = 0.0;
    for (arma::uword i = 0; i < n; ++i) {
        const double d = (v[i] - mean) * inv;
        sum += d * d;
    }
    return std::sqrt(sum / double(n - 1)) * q;
}

// The whitened rows of X under the metric (see DistanceMetric); false when
// one is not finite (X far beyond the magnitude of the metric's samples).
bool whiten(const DistanceMetric& m, const arma::mat& X, arma::mat& Y, const ComputeContext& ctx)
{
    const arma::uword n = X.n_rows, p = X.n_cols;
    arma::mat A(n, p);
    for (arma::uword j = 0; j < p; ++j) {
        const double inv = 1.0 / m.scale[j], c = m.centre[j];
        const double* x = X.colptr(j);
        double* a = A.colptr(j);
        for (arma::uword i = 0; i < n; ++i)
            a[i] = x[i] * inv - c;
    }
    if (m.type == StandardizedEuclidean) {
        const arma::uvec keep = arma::find(m.weights.row(0) > 0.0);
        Y = A.cols(keep);
        for (arma::uword k = 0; k < keep.n_elem; ++k)
            Y.col(k) /= m.weights(0, keep[k]);
    } else {
        rowProducts(A, m.weights, Y, ctx.threads);
    }
    return Y.is_finite();
}

// The Euclidean distances (root) or their squares between the rows of Q
// and those of R, from the sums of the squared differences of Q / s and
// R / s (s a common power of two near their largest magnitude, exact),
// which neither overflow nor, where the distance is of any size,
// underflow; a pair closer than that, equal rows among them, is taken from
// its own differences (exactly 0 for equal rows).
Result euclideanCross(const arma::mat& Q, const arma::mat& R, bool root, arma::mat& D, const ComputeContext& ctx)
{
    const double s = std::max(ModelStats::powerOfTwoScale(Q), ModelStats::powerOfTwoScale(R));
    std::atomic<bool> stop{false};
    squaredDistanceSums(Q / s, R / s, false, D, ctx, stop);
    if (stop)
        return ctx.fail(cancelledMessage(), ResultCancelled);
    if (!distancesFromSquaredSums(Q, R, s, root, D))
        return ctx.fail(ModelStats::magnitudeMessage());
    return ResultOk;
}

} // namespace

bool needsMetric(Distance_Type type)
{
    return type == StandardizedEuclidean || type == Mahalanobis;
}

Result distanceMetric(const arma::Mat<double>& X, Distance_Type type, DistanceMetric& metric,
                      const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        const arma::uword n = X.n_rows, p = X.n_cols;
        if (!needsMetric(type))
            return ctx.fail(
                QCoreApplication::translate("KVB::Gfun", "The distance code %1 weighs no variables.").arg(int(type)));
        if (n == 0 || p == 0)
            return ctx.fail(
                QCoreApplication::translate("KVB::Gfun", "The data matrix is empty (%1 x %2).").arg(n).arg(p));
        if (const Result r = CDataPretreat::detail::checkFinite(
                X, QCoreApplication::translate("KVB::Gfun", "the data"), ctx))
            return r;
        DistanceMetric m;
        m.type = type;
        if (type == StandardizedEuclidean) {
            m.scale.set_size(p);
            m.centre.set_size(p);
            m.weights.set_size(1, p);
            arma::vec col(n);
            for (arma::uword j = 0; j < p; ++j) {
                m.scale[j] = ModelStats::powerOfTwoScaleOf(arma::abs(X.col(j)).max());
                col = X.col(j) / m.scale[j];
                m.centre[j] = arma::mean(col);
                m.weights(0, j) = spreadOf(col.memptr(), n, m.centre[j]);
            }
        } else {
            if (n < 2)
                return ctx.fail(
                    QCoreApplication::translate("KVB::Gfun", "The Mahalanobis distance needs at least 2 samples."));
            arma::mat C = X;
            m.scale.set_size(p);
            m.scale.fill(ModelStats::normalise(C));
            m.centre = arma::mean(C, 0);
            C.each_row() -= m.centre;
            // The covariance of the centred rows divided by their own power of
            // two, whose transform is that power times the one sought.
            const double c = ModelStats::normalise(C);
            const arma::mat S = arma::cov(C);   // n - 1
            arma::vec lambda;
            arma::mat V, U;
            if (!arma::eig_sym(lambda, V, S))
                return ctx.fail(QCoreApplication::translate("KVB::Gfun", "The covariance could not be decomposed."));
            const bool invertible = n > p && arma::chol(U, S);
            const double floor = invertible ? 0.0 : double(p) * lambda.max() * std::numeric_limits<double>::epsilon();
            const arma::uvec keep = arma::find(lambda > floor);
            m.weights = V.cols(keep);
            for (arma::uword k = 0; k < keep.n_elem; ++k)
                m.weights.col(k) /= std::sqrt(lambda[keep[k]]) * c;
            if (!m.weights.is_finite())
                return ctx.fail(ModelStats::magnitudeMessage());
        }
        metric = std::move(m);
        return ResultOk;
    });
}

bool metricFits(const DistanceMetric& m, Distance_Type type, arma::uword p)
{
    if (!needsMetric(type) || m.type != type || m.scale.n_elem != p || m.centre.n_elem != p || !m.centre.is_finite()
        || !m.weights.is_finite())
        return false;
    for (const double s : m.scale)
        if (!(s > 0.0) || !std::isfinite(s))
            return false;
    if (type == StandardizedEuclidean)
        return m.weights.n_rows == 1 && m.weights.n_cols == p && m.weights.min() >= 0.0;
    return m.weights.n_rows == p && m.weights.n_cols <= p;
}

bool metricDirectionsOrthogonal(const arma::mat& transform)
{
    if (!transform.is_finite())
        return false;
    // Each column divided by its largest magnitude (its spread may be far
    // from 1) and then by its length: the products of two are the cosines
    // of their angle, zero to within the rounding of p terms.
    arma::mat unit = transform;
    for (arma::uword k = 0; k < unit.n_cols; ++k) {
        const double largest = arma::abs(unit.col(k)).max();
        if (!(largest > 0.0))
            return false;
        unit.col(k) /= largest;
        unit.col(k) /= arma::norm(unit.col(k));
    }
    const double tolerance = std::sqrt(std::numeric_limits<double>::epsilon());
    const arma::mat cosines = unit.t() * unit;
    for (arma::uword a = 0; a < cosines.n_cols; ++a)
        for (arma::uword b = a + 1; b < cosines.n_cols; ++b)
            if (!(std::abs(cosines(a, b)) <= tolerance))
                return false;
    return true;
}

Result crossDistances(const arma::Mat<double>& Q, const arma::Mat<double>& R, Distance_Type type, int P,
                      const DistanceMetric& metric, arma::Mat<double>& D, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (Q.n_cols != R.n_cols)
            return ctx.fail(QCoreApplication::translate("KVB::Gfun", "%1 variables for samples of %2.")
                                .arg(Q.n_cols)
                                .arg(R.n_cols));
        if (type == Euclidean || type == SquaredEuclidean)
            return euclideanCross(Q, R, type == Euclidean, D, ctx);
        if (needsMetric(type)) {
            if (!metricFits(metric, type, Q.n_cols))
                return ctx.fail(QCoreApplication::translate(
                    "KVB::Gfun", "The distance has no weights of the training samples for %1 variables.")
                                    .arg(Q.n_cols));
            arma::mat Yq, Yr;
            if (!whiten(metric, Q, Yq, ctx) || !whiten(metric, R, Yr, ctx))
                return ctx.fail(ModelStats::magnitudeMessage());
            return euclideanCross(Yq, Yr, true, D, ctx);
        }
        arma::mat all;
        if (const Result r = pdist(arma::join_cols(Q, R), arma::Col<int>(), all, type, P, 0, ctx))
            return r;
        D = all.submat(0, Q.n_rows, Q.n_rows - 1, all.n_cols - 1);
        return ResultOk;
    });
}

int distanceDegree(Distance_Type type)
{
    switch (type) {
    case Euclidean:
    case CityBlock:
    case Minkowski:
    case Chebychev:
        return 1;
    case SquaredEuclidean:
        return 2;
    default:
        return 0;
    }
}

Result pdist(const arma::Mat<double>& Xin, const arma::Col<int>& groups, arma::Mat<double>& D, Distance_Type type,
             int P, int option, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        const arma::uword n = Xin.n_rows, p = Xin.n_cols;
        if (n == 0 || p == 0)
            return ctx.fail(
                QCoreApplication::translate("KVB::Gfun", "The data matrix is empty (%1 x %2).").arg(n).arg(p));
        if (const Result r = CDataPretreat::detail::checkFinite(
                Xin, QCoreApplication::translate("KVB::Gfun", "the data"), ctx))
            return r;
        if (!groups.is_empty() && groups.n_elem != n)
            return ctx.fail(
                QCoreApplication::translate("KVB::Gfun", "%1 group labels for %2 samples.").arg(groups.n_elem).arg(n));
        if (int(type) < 0 || int(type) > int(BrayCurtis))
            return ctx.fail(QCoreApplication::translate("KVB::Gfun", "Unknown distance code %1.").arg(int(type)));
        if (type == Minkowski && P <= 0)
            return ctx.fail(
                QCoreApplication::translate("KVB::Gfun", "The Minkowski distance needs a positive P; P is %1.").arg(P));
        // Distances of X / s (exact), scaled back at the end.
        arma::mat X = Xin;
        const double scale = ModelStats::normalise(X);

        // The measures built on squared differences take one sample per row
        // of R (the rows whose differences they sum are W, divided by a
        // power of two wScale); the others one sample per column of Z.
        // Either is transformed so that the kernel below is simple.
        arma::mat Z, R, W;
        double wScale = scale;
        switch (type) {
        case Euclidean:
        case SquaredEuclidean:
            R = std::move(X);
            break;
        case StandardizedEuclidean:
        case Mahalanobis: {
            DistanceMetric metric;
            if (const Result r = distanceMetric(Xin, type, metric, ctx))
                return r;
            if (!whiten(metric, Xin, W, ctx))
                return ctx.fail(ModelStats::magnitudeMessage());
            R = W;
            wScale = ModelStats::normalise(R);
            break;
        }
        case Cosine:
        case AbsoluteCosine:
            Z = X.t();
            normaliseColumns(Z, false);
            break;
        case Correlation:
        case AbsoluteCorrelation:
            Z = X.t();
            normaliseColumns(Z, true);
            break;
        case Spearman:
            Z.set_size(p, n);
            for (arma::uword i = 0; i < n; ++i)
                Z.col(i) = averageRanks(X.row(i).t());
            normaliseColumns(Z, true);
            break;
        default:
            Z = X.t();
            break;
        }
        const arma::uword m = Z.n_rows;
        const double invP = type == Minkowski ? 1.0 / P : 1.0;

        arma::mat dist;
        std::atomic<bool> stop{false};
        const bool squares =
            type == Euclidean || type == StandardizedEuclidean || type == Mahalanobis || type == SquaredEuclidean;
        if (squares)
            squaredDistanceSums(R, false, dist, ctx, stop);
        else
            dist.zeros(n, n);
        // Row k of the work list is sample i = k/2 or n-1-k/2 alternately, so
        // that contiguous chunks get short and long rows alike.
        parallelFor(squares ? 0 : int(n), ctx.threads, 8, [&](int k0, int k1) {
            KendallTau kendall;
            for (int k = k0; k < k1 && !stop; ++k) {
                if (ctx.cancelled()) {
                    stop = true;
                    return;
                }
                const arma::uword i = (k % 2 == 0) ? arma::uword(k / 2) : n - 1 - arma::uword(k / 2);
                const double* u = Z.colptr(i);
                for (arma::uword j = i + 1; j < n; ++j) {
                    const double* v = Z.colptr(j);
                    double d = 0.0;
                    switch (type) {
                    case Euclidean:
                    case StandardizedEuclidean:
                    case Mahalanobis:
                    case SquaredEuclidean:
                        break;   // squaredDistanceSums
                    case CityBlock:
                        for (arma::uword t = 0; t < m; ++t)
                            d += std::abs(u[t] - v[t]);
                        break;
                    case Minkowski: {
                        // Of the differences divided by a power of two near
                        // the largest (exact): a large P neither overflows
                        // nor lets the pair's own terms underflow to 0.
                        double big = 0.0;
                        for (arma::uword t = 0; t < m; ++t)
                            big = std::max(big, std::abs(u[t] - v[t]));
                        if (big == 0.0)
                            break;
                        const double s = ModelStats::powerOfTwoScaleOf(big), inv = 1.0 / s;
                        for (arma::uword t = 0; t < m; ++t)
                            d += std::pow(std::abs(u[t] - v[t]) * inv, double(P));
                        d = std::pow(d, invP) * s;
                        break;
                    }
                    case Chebychev:
                        for (arma::uword t = 0; t < m; ++t)
                            d = std::max(d, std::abs(u[t] - v[t]));
                        break;
                    case Cosine:
                    case Correlation:
                    case Spearman:
                    case AbsoluteCosine:
                    case AbsoluteCorrelation: {
                        // u, v already centred (where asked) and of unit
                        // length; no rounding takes |c| beyond 1 (a negative
                        // distance), and NaN (undefined) stays NaN.
                        double c = 0.0;
                        for (arma::uword t = 0; t < m; ++t)
                            c += u[t] * v[t];
                        c = std::clamp(c, -1.0, 1.0);
                        d = (type == AbsoluteCosine || type == AbsoluteCorrelation) ? 1.0 - std::abs(c) : 1.0 - c;
                        break;
                    }
                    case Hamming: {
                        arma::uword diff = 0;
                        for (arma::uword t = 0; t < m; ++t)
                            diff += u[t] != v[t];
                        d = double(diff) / double(m);
                        break;
                    }
                    case Jaccard: {
                        arma::uword nz = 0, diff = 0;
                        for (arma::uword t = 0; t < m; ++t) {
                            const bool any = u[t] != 0.0 || v[t] != 0.0;
                            nz += any;
                            diff += any && u[t] != v[t];
                        }
                        d = nz ? double(diff) / double(nz) : 0.0;
                        break;
                    }
                    case Kendall:
                        d = 1.0 - kendall(u, v, int(m));
                        break;
                    case BrayCurtis: {
                        double num = 0.0, den = 0.0;
                        for (arma::uword t = 0; t < m; ++t) {
                            num += std::abs(u[t] - v[t]);
                            den += std::abs(u[t] + v[t]);
                        }
                        d = den > 0.0 ? num / den : kNaN;
                        break;
                    }
                    }
                    dist(i, j) = d;
                    dist(j, i) = d;
                }
            }
        });
        if (stop)
            return ctx.fail(QCoreApplication::translate("KVB::Gfun", "Cancelled."), ResultCancelled);
        // The sums of squares are scaled back to the units of the rows they
        // were taken of (the data's for the Euclidean pair, the whitened
        // rows' for the standardised and Mahalanobis distances), and their
        // near pairs taken from those rows themselves.
        const bool plain = type == Euclidean || type == SquaredEuclidean;
        if (squares ? !distancesFromSquaredSums(plain ? Xin : W, plain ? Xin : W, wScale, type != SquaredEuclidean, dist)
                    : !ModelStats::scaleBack(dist, scale, distanceDegree(type)))
            return ctx.fail(ModelStats::magnitudeMessage());
        zeroCopies(Xin, dist);
        D = std::move(dist);
        return ResultOk;
    });
}

} // namespace Gfun
} // namespace KVB
