/*
 * Moves the features of a spectrum along the variable axis onto given positions, in two ways.
 * Aligns_COW cuts the reference row into segments once, in a CowWarper that the threads then only
 * read; warp finds for each other row the segment boundaries with the highest summed correlation
 * and resamples the row between them. Aligns_LocalLS needs no search: its anchor pairs define a
 * map of positions, at which the spectrum is interpolated. The guarded body of each checks its
 * arguments before it computes and assigns its output as the last step, so a refusal or a
 * cancellation there leaves the output alone.
 */
#include "algorithms/pretreat/Alignment.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/pretreat/PretreatCommon.h"
#include "algorithms/nr3wrapper.h"

namespace KVB {
namespace CDataPretreat {

using detail::checkData;
using detail::checkFinite;

namespace {

// Value of x (length n) at the fractional position pos, 0 <= pos <= n - 1.
inline double at(const double* x, int n, double pos)
{
    // Capping the left neighbour at n - 2 keeps x[a + 1] inside the array when pos is the last
    // point. For x = (2, 4, 8), pos 1.5 gives a = 1, f = 0.5 and the value 6; pos 2 gives a = 1, f
    // = 1 and exactly 8.
    const int a = std::min(int(pos), n - 2);
    const double f = pos - a;
    // With n == 1 the index a is -1, so x[0] has to be returned without touching x[a].
    return n == 1 ? x[0] : x[a] + f * (x[a + 1] - x[a]);
}

// One COW problem: the fixed reference segments and the warping of a sample.
class CowWarper
{
public:
    // Prepares everything that depends on the reference alone, so that warp can be called for many
    // samples, also at the same time: it is const and keeps its working arrays local. The segment
    // length must be at least 1, being a divisor here.
    CowWarper(const double* ref, int n, int segmentLength, int slack, int power)
        : m_n(n), m_slack(slack), m_power(power)
    {
        // The integer division leaves a remainder that goes to the last segment. With n = 11 and
        // segmentLength = 3 there are 10 / 3 = 3 segments with the boundaries 0, 3, 6, 10, the
        // last one four intervals long.
        m_segments = std::max(1, (n - 1) / segmentLength);
        m_t.resize(size_t(m_segments) + 1);
        for (int k = 0; k < m_segments; ++k)
            m_t[size_t(k)] = k * segmentLength;
        m_t[size_t(m_segments)] = n - 1;
        // centred reference segments and their norms
        m_refc.resize(size_t(m_segments));
        m_refNorm.resize(size_t(m_segments));
        for (int k = 0; k < m_segments; ++k) {
            const int a = m_t[size_t(k)], b = m_t[size_t(k) + 1];
            // Both boundary points belong to the segment, so neighbouring segments share a point
            // and a segment of L intervals holds L + 1 values.
            std::vector<double> seg(ref + a, ref + b + 1);
            double mean = 0.0;
            for (double v : seg)
                mean += v;
            mean /= double(seg.size());
            double ss = 0.0;
            for (double& v : seg) {
                v -= mean;
                ss += v * v;
            }
            m_refc[size_t(k)] = std::move(seg);
            m_refNorm[size_t(k)] = std::sqrt(ss);
        }
    }

    // DP cells per sample: the sum over the boundaries of their feasible shifts.
    qint64 cells() const
    {
        // For n = 11, segments of 3 and slack 1, boundaries 0 and 3 are fixed and boundaries 1 and
        // 2 may each shift by -1, 0 or 1, which makes 1 + 3 + 3 + 1 = 8 cells. The two fixed ends
        // mean that the result is at least 2, so callers may divide by it.
        qint64 c = 0;
        for (int k = 0; k <= m_segments; ++k)
            c += qint64(hi(k)) - lo(k) + 1;
        return c;
    }

    // Warps x (length n) into y; false when ctx's cancel flag was set.
    bool warp(const double* x, double* y, const ComputeContext& ctx) const
    {
        // Works in two passes: a forward pass fills the best score for every shift of every
        // boundary and remembers the predecessor, then a backward pass reads off the winning
        // shifts and resamples x between them.
        const int N = m_segments;
        const double minusInf = -std::numeric_limits<double>::infinity();
        // F over the previous and the current boundary; `from` keeps, for
        // every boundary and shift, the chosen shift of the boundary before.
        std::vector<double> prevF(1, 0.0), curF;
        std::vector<std::vector<int>> from(size_t(N) + 1);
        from[0].assign(1, 0);
        std::vector<double> seg;
        // After step k the entry for shift uk holds the highest benefit sum of the first k
        // segments when boundary k lies at t_k + uk. Only the preceding boundary's scores are
        // needed for that, but all predecessors must be kept for the trace back.
        for (int k = 1; k <= N; ++k) {
            if (ctx.cancelled())
                return false;
            // Shifts can be negative, so scores and predecessors are stored at index shift -
            // lo(k); every access has to subtract the lower limit of its own boundary.
            const int loK = lo(k), hiK = hi(k), loP = lo(k - 1), hiP = hi(k - 1);
            const int refLen = m_t[size_t(k)] - m_t[size_t(k) - 1];   // intervals of the reference segment
            curF.assign(size_t(hiK - loK + 1), minusInf);
            from[size_t(k)].assign(size_t(hiK - loK + 1), 0);
            for (int uk = loK; uk <= hiK; ++uk) {
                const int bk = m_t[size_t(k)] + uk;
                double best = minusInf;
                int arg = 0;
                // The window around uk limits the change of the segment's length to the slack, and
                // the limits of the preceding boundary keep the index into prevF valid.
                for (int up = std::max(loP, uk - m_slack); up <= std::min(hiP, uk + m_slack); ++up) {
                    const double prev = prevF[size_t(up - loP)];
                    // Minus infinity marks a shift that no admissible chain of boundaries reaches.
                    // Shift 0 throughout is admissible, as every reference segment has an
                    // interval, so the final boundary has a finite score.
                    if (prev == minusInf)
                        continue;
                    const int bp = m_t[size_t(k) - 1] + up;
                    if (bk - bp < 1)
                        continue;   // a segment keeps at least two points
                    const double v = prev + benefit(k - 1, x, bp, bk, refLen, seg);
                    if (v > best) {   // strictly greater: the smallest u_{k-1} wins ties
                        best = v;
                        arg = up;
                    }
                }
                curF[size_t(uk - loK)] = best;
                from[size_t(k)][size_t(uk - loK)] = arg;
            }
            // The swap hands this boundary's scores to the next step and reuses the old buffer,
            // which assign refills at the start of that step.
            prevF.swap(curF);
        }
        // Trace back from u_N = 0 and write the warped segments.
        std::vector<int> u(size_t(N) + 1, 0);
        // Runs from the last boundary down because each predecessor is looked up under the shift
        // already chosen for the boundary after it.
        for (int k = N; k >= 1; --k)
            u[size_t(k) - 1] = from[size_t(k)][size_t(u[size_t(k)] - lo(k))];
        for (int k = 0; k < N; ++k) {
            const int a = m_t[size_t(k)], b = m_t[size_t(k) + 1];
            const int bp = a + u[size_t(k)], bk = b + u[size_t(k) + 1];
            // Spreads the sample's bk - bp intervals evenly over the b - a output intervals. For a
            // = 3, b = 6 and shifts 0 and 1, bp = 3 and bk = 7, so the step is 4/3 and the output
            // points 3 to 6 read the positions 3, 4.33, 5.67 and 7.
            const double step = double(bk - bp) / double(b - a);
            // The shared boundary point is written by both neighbouring segments. Both read the
            // sample at the same boundary; the later one, with q = 0, hits it without rounding.
            for (int q = 0; q <= b - a; ++q)
                y[a + q] = at(x, m_n, bp + q * step);
        }
        return true;
    }

private:
    // Feasible shifts u_k of boundary k: |u_k| <= slack min(k, N-k), and the
    // boundary leaves at least one interval for each segment before and after it.
    int lo(int k) const { return std::max(-m_slack * std::min(k, m_segments - k), k - m_t[size_t(k)]); }
    // Mirrors lo at the other end: N - k segments follow, each needing one interval. At k = 0 and
    // k = N both limits come out as 0, which pins the ends of the sample to the ends of the
    // reference.
    int hi(int k) const
    {
        return std::min(m_slack * std::min(k, m_segments - k), (m_n - 1 - (m_segments - k)) - m_t[size_t(k)]);
    }

    // c^power (sign kept) of the reference segment `seg` and the sample
    // points bp .. bk stretched onto it.
    double benefit(int segIndex, const double* x, int bp, int bk, int refLen, std::vector<double>& s) const
    {
        // The sample is read at the same positions that warp later writes out, so the score
        // measures the final result. The caller's buffer s is resized here and reused between
        // calls to avoid an allocation per cell.
        const std::vector<double>& r = m_refc[size_t(segIndex)];
        s.resize(size_t(refLen) + 1);
        const double step = double(bk - bp) / double(refLen);
        double mean = 0.0;
        for (int q = 0; q <= refLen; ++q) {
            s[size_t(q)] = at(x, m_n, bp + q * step);
            mean += s[size_t(q)];
        }
        mean /= double(refLen + 1);
        double sr = 0.0, ss = 0.0;
        for (int q = 0; q <= refLen; ++q) {
            const double d = s[size_t(q)] - mean;
            // The reference values are already centred, so only the sample's mean has to be
            // removed here.
            sr += d * r[size_t(q)];
            ss += d * d;
        }
        const double denom = std::sqrt(ss) * m_refNorm[size_t(segIndex)];
        // A constant segment has no defined correlation and counts as 0, neither favouring nor
        // penalising a path. The negated test also catches a NaN.
        if (!(denom > 0.0))
            return 0.0;
        const double c = sr / denom;   // Pearson correlation
        if (m_power == 1)
            return c;
        // Even powers would lose the sign and reward an inverted match, so it is put back: c =
        // -0.5 with power 2 gives -0.25.
        const double v = std::pow(std::abs(c), m_power);
        return c < 0 ? -v : v;
    }

    int m_n;
    // Largest difference in length between a sample segment and its reference segment, in points.
    int m_slack;
    int m_power;
    int m_segments = 1;
    std::vector<int> m_t;                    // reference boundaries
    std::vector<std::vector<double>> m_refc; // centred reference segments
    // Square root of each centred segment's sum of squares; a 0 here makes benefit return 0 for
    // that segment.
    std::vector<double> m_refNorm;
};

} // namespace

Result Aligns_COW(const arma::mat& X, const COWParameters& par, arma::mat& out, const ComputeContext& ctx)
{
    // A common factor leaves the correlations, and with them the chosen boundaries, unchanged, and
    // the interpolation is linear, so scaling back gives the same warp. The nested call tests the
    // range again and goes on only when the scaled matrix reports 1.0.
    if (ModelStats::rangeScale(X) != 1.0)   // the correlations' squares: on X / s, the result scaled back
        return detail::atSafeScale(X, 1, out, ctx,
                                   [&](const arma::mat& Xs, arma::mat& o) { return Aligns_COW(Xs, par, o, ctx); });
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        const int rows = int(X.n_rows), n = int(X.n_cols);
        if (par.referenceIndex < 0 || par.referenceIndex >= rows)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                        "Reference sample %1 lies outside the samples 1 .. %2.")
                                .arg(qint64(par.referenceIndex) + 1)
                                .arg(rows));
        // Guarantees at least one full segment. With fewer than three variables no length passes.
        if (par.segmentLength < 2 || par.segmentLength > n - 1)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "Segment length %1 must lie between 2 and %2 (one less than the number "
                                            "of variables).")
                    .arg(par.segmentLength)
                    .arg(n - 1));
        if (par.slack < 0)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Slack %1 is negative.").arg(par.slack));
        int power = 1;
        if (par.options.n_elem > 1) {
            power = int(par.options[1]);
            if (power < 1 || power > 4)
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat", "Correlation power %1 must lie between 1 and 4.")
                        .arg(power));
        }
        // Armadillo stores columns contiguously, and the warper reads and writes a spectrum
        // through a plain pointer.
        const arma::mat xt = X.t();   // one spectrum per column
        // A slack larger than the segments can use changes nothing but the work.
        const int slack = std::min(par.slack, par.segmentLength);
        const CowWarper warper(xt.colptr(arma::uword(par.referenceIndex)), n, par.segmentLength, slack, power);
        // The path table takes 4 bytes a cell and sample; keep it below
        // about 1 GB over all threads, and refuse problems far beyond that.
        const qint64 cells = warper.cells();
        if (cells > (qint64(1) << 28))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "COW with %1 segments of %2 variables and slack %3 is too large; lengthen "
                                            "the segments or reduce the slack.")
                    .arg((n - 1) / par.segmentLength)
                    .arg(par.segmentLength)
                    .arg(par.slack));
        // Each thread holds one path table at a time, so the cell budget is shared out: with 2^27
        // cells per sample at most two threads run.
        const int threads = int(std::max<qint64>(1, std::min<qint64>(ctx.threads, (qint64(1) << 28) / cells)));
        arma::mat yt(arma::size(xt));
        std::atomic<bool> stop{false};
        // Each row writes only its own column of yt, so the flag is the only thing the threads
        // both change. Once it is set, the others stop before their next row.
        parallelFor(rows, threads, 1, [&](int r0, int r1) {
            for (int r = r0; r < r1 && !stop; ++r) {
                if (r == par.referenceIndex)
                    yt.col(arma::uword(r)) = xt.col(arma::uword(r));
                else if (!warper.warp(xt.colptr(arma::uword(r)), yt.colptr(arma::uword(r)), ctx))
                    stop = true;
            }
        });
        if (stop)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Cancelled."), ResultCancelled);
        out = yt.t();
        return ResultOk;
    });
}

// Builds the position map w from the sorted anchors and then reads the spectrum at w. For the
// anchors 10 -> 12 and 20 -> 26, output 5 reads position 7, output 15 reads 12 + 0.5 * 14 = 19,
// and output 25 reads 31.
Result Aligns_LocalLS(const arma::Row<double>& values, arma::Row<double>& aligned,
                      arma::Col<unsigned int> referencePoints, arma::Col<unsigned int> samplePoints,
                      const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        const arma::uword n = values.n_elem;
        if (n == 0)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "The spectrum is empty."));
        if (const Result r = checkFinite(values, QCoreApplication::translate("KVB::CDataPretreat", "the spectrum"),
                                         ctx))
            return r;
        if (referencePoints.n_elem != samplePoints.n_elem)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                        "%1 reference points but %2 sample points; they must pair up.")
                                .arg(referencePoints.n_elem)
                                .arg(samplePoints.n_elem));
        if (referencePoints.is_empty())
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "No anchor points are given."));
        for (arma::uword k = 0; k < referencePoints.n_elem; ++k)
            if (referencePoints[k] >= n || samplePoints[k] >= n)
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                            "Anchor point %1 / %2 lies outside the %3 variables.")
                                    .arg(referencePoints[k] + 1)
                                    .arg(samplePoints[k] + 1)
                                    .arg(n));
        // The pairs may come in any order; sorting an index keeps each sample point with its
        // reference point.
        const arma::uvec order = arma::stable_sort_index(referencePoints);
        // Kept as doubles because the offsets s - r may be negative, which would wrap around in
        // unsigned arithmetic.
        arma::vec r(order.n_elem), s(order.n_elem);
        for (arma::uword k = 0; k < order.n_elem; ++k) {
            r[k] = referencePoints[order[k]];
            s[k] = samplePoints[order[k]];
            // Equal reference points would leave the map undefined there, and a sample point that
            // falls back would make it run backwards, so both are refused.
            if (k > 0 && (r[k] <= r[k - 1] || s[k] <= s[k - 1]))
                return ctx.fail(
                    QCoreApplication::translate("KVB::CDataPretreat",
                                                "Anchor points must increase together: reference %1 -> sample %2 "
                                                "follows reference %3 -> sample %4.")
                        .arg(r[k] + 1)
                        .arg(s[k] + 1)
                        .arg(r[k - 1] + 1)
                        .arg(s[k - 1] + 1));
        }
        // w(i): through the anchors, shifted beyond them.
        arma::vec idx = arma::regspace<arma::vec>(0, double(n) - 1);
        arma::vec w(n);
        const arma::uword last = r.n_elem - 1;
        // With a single anchor these two branches cover every i. With more, the points strictly
        // between the first and last anchor stay unset until the next block fills them.
        for (arma::uword i = 0; i < n; ++i) {
            const double t = double(i);
            if (t <= r[0])
                w[i] = t + (s[0] - r[0]);
            else if (t >= r[last])
                w[i] = t + (s[last] - r[last]);
        }
        if (r.n_elem > 1) {
            arma::vec inner;
            nr3wrapper::LinearInterp(r, s, idx, inner);   // NaN outside [r_0, r_last]
            for (arma::uword i = 0; i < n; ++i)
                if (double(i) > r[0] && double(i) < r[last])
                    w[i] = inner[i];
        }
        // LinearInterp answers NaN outside the source range, so positions beyond the ends are
        // moved onto them and take the end values. With 30 variables, a position of 33 becomes 29.
        w = arma::clamp(w, 0.0, double(n) - 1);
        arma::vec y;
        if (nr3wrapper::LinearInterp(idx, arma::vec(values.t()), w, y) != ResultOk)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "The sample could not be interpolated."));
        aligned = y.t();
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
