// Built with -ffp-contract=off (pretreat's CMakeLists): a fused multiply-add
// rounds once where a multiplication and an addition round twice, and would
// change the sums on processors that have it.
#include "algorithms/pretreat/SquaredDistances.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "algorithms/models/ModelStatistics.h"
#include "algorithms/pretreat/OutputMatrix.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/pretreat/VectorLevel.h"

namespace KVB {
namespace Gfun {

namespace {

constexpr arma::uword kLanes = 8;   // rows per panel
typedef double Lanes __attribute__((vector_size(kLanes * sizeof(double))));

// Continues the sums of one panel of eight rows (ip) against two panels
// (jp0, jp1) over `count` values, each panel laid out value by value
// ([t][lane]): acc[r * 16 + l] for row r of ip and row l of jp0 (l < 8) or
// jp1 (l >= 8), read at the start and written back at the end, so that a
// sum runs on in the order of t across calls. Inlined into one function per
// vector unit below, each compiled for its unit; every lane is summed term
// by term alike, so all of them give the same bits.
inline __attribute__((always_inline)) void panelSumsIn(const double* ip, const double* jp0, const double* jp1,
                                                       arma::uword count, double* acc)
{
    Lanes a0[kLanes], a1[kLanes];
    for (arma::uword r = 0; r < kLanes; ++r) {
        std::memcpy(&a0[r], acc + r * 2 * kLanes, sizeof a0[r]);
        std::memcpy(&a1[r], acc + r * 2 * kLanes + kLanes, sizeof a1[r]);
    }
    for (arma::uword t = 0; t < count; ++t) {
        Lanes x0, x1;
        std::memcpy(&x0, jp0 + t * kLanes, sizeof x0);
        std::memcpy(&x1, jp1 + t * kLanes, sizeof x1);
        const double* u = ip + t * kLanes;
        for (arma::uword r = 0; r < kLanes; ++r) {
            const Lanes e0 = x0 - u[r], e1 = x1 - u[r];
            a0[r] = a0[r] + e0 * e0;
            a1[r] = a1[r] + e1 * e1;
        }
    }
    for (arma::uword r = 0; r < kLanes; ++r) {
        std::memcpy(acc + r * 2 * kLanes, &a0[r], sizeof a0[r]);
        std::memcpy(acc + r * 2 * kLanes + kLanes, &a1[r], sizeof a1[r]);
    }
}

using PanelSums = void (*)(const double*, const double*, const double*, arma::uword, double*);

void panelSumsBase(const double* ip, const double* jp0, const double* jp1, arma::uword count, double* acc)
{
    panelSumsIn(ip, jp0, jp1, count, acc);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void panelSums256(const double* ip, const double* jp0, const double* jp1,
                                                  arma::uword count, double* acc)
{
    panelSumsIn(ip, jp0, jp1, count, acc);
}

__attribute__((target("avx512f"))) void panelSums512(const double* ip, const double* jp0, const double* jp1,
                                                     arma::uword count, double* acc)
{
    panelSumsIn(ip, jp0, jp1, count, acc);
}
#endif

// The widest of the above the processor has.
PanelSums panelSumsFor()
{
#if defined(__x86_64__)
    const VectorLevel level = vectorLevel();
    if (level == VectorLevel::Avx512)
        return panelSums512;
    if (level == VectorLevel::Avx2)
        return panelSums256;
#endif
    return panelSumsBase;
}

// The rows of Z in panels of eight: panel b holds rows 8b .. 8b+7, value t
// of row 8b+l at [b][t][l]; the rows past the last are zeros whose sums
// are dropped.
std::vector<double> sumPanels(const arma::mat& Z, const ComputeContext& ctx)
{
    const arma::uword n = Z.n_rows, m = Z.n_cols;
    const arma::uword panels = (n + kLanes - 1) / kLanes;
    std::vector<double> packed(panels * m * kLanes, 0.0);
    parallelFor(int(panels), ctx.threads, 16, [&](int b0, int b1) {
        for (int b = b0; b < b1; ++b) {
            double* panel = packed.data() + arma::uword(b) * m * kLanes;
            const arma::uword r0 = arma::uword(b) * kLanes, rows = std::min(kLanes, n - r0);
            for (arma::uword t = 0; t < m; ++t) {
                const double* z = Z.colptr(t) + r0;
                for (arma::uword l = 0; l < rows; ++l)
                    panel[t * kLanes + l] = z[l];
            }
        }
    });
    return packed;
}

} // namespace

void squaredDistanceSums(const arma::mat& Z, bool root, arma::mat& D, const ComputeContext& ctx,
                         std::atomic<bool>& stop)
{
    const arma::uword n = Z.n_rows, m = Z.n_cols;
    const arma::uword panels = (n + kLanes - 1) / kLanes;
    const std::vector<double> packed = sumPanels(Z, ctx);
    const PanelSums panelSums = panelSumsFor();
    // Every entry off the diagonal is written below: no pass to clear them.
    setSizeLarge(D, n, n);
    D.diag().zeros();
    const auto panel = [&](arma::uword b) { return packed.data() + b * m * kLanes; };
    // Second panels are taken a group at a time, about 1 MB of them, which
    // stay in the core's cache while every first panel of a thread passes
    // over them; each pair's sums run over all values in the registers.
    const arma::uword group =
        std::max<arma::uword>(2, ((arma::uword(1) << 20) / (m * kLanes * sizeof(double))) & ~arma::uword(1));
    // Work item k is panel row a = k/2 or panels-1-k/2 alternately, so that
    // contiguous chunks get short and long rows of the triangle alike.
    parallelFor(int(panels), ctx.threads, 1, [&](int k0, int k1) {
        std::vector<arma::uword> mine;
        for (int k = k0; k < k1; ++k)
            mine.push_back((k % 2 == 0) ? arma::uword(k / 2) : panels - 1 - arma::uword(k / 2));
        double out[kLanes * 2 * kLanes];
        for (arma::uword g0 = 0; g0 < panels && !stop; g0 += group) {
            if (ctx.cancelled()) {
                stop = true;
                return;
            }
            for (const arma::uword a : mine) {
                // Panels a, a+2, ... start the pairs of this first panel.
                arma::uword b = std::max(a, g0);
                if ((b - a) % 2)
                    ++b;
                for (; b < std::min(panels, g0 + group); b += 2) {
                    const arma::uword b1 = std::min(b + 1, panels - 1);
                    std::fill(out, out + kLanes * 2 * kLanes, 0.0);
                    panelSums(panel(a), panel(b), panel(b1), m, out);
                    for (arma::uword r = 0; r < kLanes; ++r) {
                        const arma::uword i = a * kLanes + r;
                        if (i >= n)
                            break;
                        for (arma::uword l = 0; l < 2 * kLanes; ++l) {
                            const arma::uword j = (l < kLanes ? b : b + 1) * kLanes + (l % kLanes);
                            if (j >= n || (l >= kLanes && b + 1 >= panels))
                                break;
                            if (j <= i)
                                continue;
                            const double d = root ? std::sqrt(out[r * 2 * kLanes + l]) : out[r * 2 * kLanes + l];
                            D(i, j) = d;
                            D(j, i) = d;
                        }
                    }
                }
            }
        }
    });
}

void squaredDistanceSums(const arma::mat& Q, const arma::mat& R, bool root, arma::mat& D, const ComputeContext& ctx,
                         std::atomic<bool>& stop)
{
    // The smaller matrix goes to the first panels (eight rows broadcast),
    // the larger to the second ones (sixteen rows a pass), so that the
    // zero rows that fill the last panels cost least; a thread takes the
    // rows of the larger matrix sixteen at a time against all of the other.
    const bool swapped = Q.n_rows > R.n_rows;
    const arma::mat& A = swapped ? R : Q;
    const arma::mat& B = swapped ? Q : R;
    const arma::uword na = A.n_rows, nb = B.n_rows, m = Q.n_cols;
    const arma::uword panelsA = (na + kLanes - 1) / kLanes, panelsB = (nb + kLanes - 1) / kLanes;
    const std::vector<double> packedA = sumPanels(A, ctx), packedB = sumPanels(B, ctx);
    const PanelSums panelSums = panelSumsFor();
    const auto panelA = [&](arma::uword b) { return packedA.data() + b * m * kLanes; };
    const auto panelB = [&](arma::uword b) { return packedB.data() + b * m * kLanes; };
    setSizeLarge(D, Q.n_rows, R.n_rows);   // every entry is written below
    parallelFor(int((panelsB + 1) / 2), ctx.threads, 1, [&](int k0, int k1) {
        double out[kLanes * 2 * kLanes];
        for (int k = k0; k < k1 && !stop; ++k) {
            if (ctx.cancelled()) {
                stop = true;
                return;
            }
            const arma::uword b = 2 * arma::uword(k), b1 = std::min(b + 1, panelsB - 1);
            for (arma::uword a = 0; a < panelsA; ++a) {
                std::fill(out, out + kLanes * 2 * kLanes, 0.0);
                panelSums(panelA(a), panelB(b), panelB(b1), m, out);
                for (arma::uword r = 0; r < kLanes; ++r) {
                    const arma::uword i = a * kLanes + r;
                    if (i >= na)
                        break;
                    for (arma::uword l = 0; l < 2 * kLanes; ++l) {
                        const arma::uword j = (l < kLanes ? b : b + 1) * kLanes + (l % kLanes);
                        if (j >= nb || (l >= kLanes && b + 1 >= panelsB))
                            break;
                        const double v = out[r * 2 * kLanes + l];
                        (swapped ? D(j, i) : D(i, j)) = root ? std::sqrt(v) : v;
                    }
                }
            }
        }
    });
}

double squaredDistanceSum(const double* a, const double* b, arma::uword m)
{
    double s = 0.0;
    for (arma::uword t = 0; t < m; ++t) {
        const double e = b[t] - a[t];
        s = s + e * e;
    }
    return s;
}

bool rowDistance(const arma::mat& A, arma::uword i, const arma::mat& B, arma::uword j, bool squared, double& out)
{
    const arma::uword m = A.n_cols;
    double h = 1.0, big = 0.0;
    for (arma::uword t = 0; t < m; ++t)
        big = std::max(big, std::abs(A(i, t) - B(j, t)));
    if (std::isinf(big)) {
        h = 0.5;
        big = 0.0;
        for (arma::uword t = 0; t < m; ++t)
            big = std::max(big, std::abs(h * A(i, t) - h * B(j, t)));
    }
    if (big == 0.0) {
        out = 0.0;
        return true;
    }
    const double s = ModelStats::powerOfTwoScaleOf(big);
    const double inv = 1.0 / s;   // exact, as s is a power of two
    double sum = 0.0;
    for (arma::uword t = 0; t < m; ++t) {
        const double d = (h * A(i, t) - h * B(j, t)) * inv;
        sum += d * d;
    }
    const double back = 1.0 / h;
    out = squared ? ((sum * s) * s) * back * back : (std::sqrt(sum) * s) * back;
    return std::isnormal(out);
}

bool distancesFromSquaredSums(const arma::mat& Q, const arma::mat& R, double s, bool root, arma::mat& D)
{
    bool ok = true;
    for (arma::uword j = 0; j < D.n_cols; ++j)
        for (arma::uword i = 0; i < D.n_rows; ++i) {
            double& v = D(i, j);
            if (v < 0x1p-900) {
                ok = rowDistance(Q, i, R, j, !root, v) && ok;
                continue;
            }
            if (root)
                v = std::sqrt(v);
            if (s != 1.0) {
                v = root ? v * s : (v * s) * s;
                ok = ok && std::isnormal(v);
            }
        }
    return ok;
}

} // namespace Gfun
} // namespace KVB
