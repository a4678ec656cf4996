#include "algorithms/pretreat/WindowFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/pretreat/PretreatCommon.h"
#include "algorithms/pretreat/VectorLevel.h"

namespace KVB {

namespace {

// Rows per block: the window's input columns and the output column of a
// block (taps + 1 columns of blockRows doubles) should stay within about
// 256 KB of cache while an output column is summed.
arma::uword blockRows(arma::uword rows, arma::uword taps)
{
    const arma::uword b = std::min<arma::uword>((256 * 1024 / 8) / (taps + 1), std::max<arma::uword>(rows, 1));
    return std::max<arma::uword>(64, (b + 63) / 64 * 64);
}

// Output columns per panel: at least a huge page (2 MB) of the output, and
// wide enough beside the window that the taps - 1 input columns a panel
// shares with the next are a small part of what it reads.
arma::uword panelColumns(arma::uword rows, arma::uword taps)
{
    const arma::uword page = ((arma::uword(2) << 20) / sizeof(double) + rows - 1) / std::max<arma::uword>(rows, 1);
    return std::max<arma::uword>({1, page, 4 * (taps - 1)});
}

// y[r] = sum_k w[k] x_k[r], r < m, where x_k = x0 + k * stride, in one pass
// over the rows: the terms are summed left to right, ((w_0 x_0 + w_1 x_1) +
// w_2 x_2) + ..., each product and sum rounded on its own (this file is
// built without fused multiply-adds), so every processor gives the same
// bits whatever the width of its vector unit; a window of up to four taps
// starts from 0 + w_0 x_0 as it always has. y is written with
// non-temporal stores where it is aligned for them: the output is not read
// again here, so it need not be fetched into the cache first.
//
// The values of the taps from `screenFrom` on (taps: none) are screened as
// they are loaded, in the registers: x - x is +0 for a finite x and NaN for
// NaN or an infinity, and a sum of those stays +0 unless one is NaN. The
// result says whether one was; a separate pass to screen the data would
// read them from memory once more.
double weightedTerm(const double* x0, arma::uword stride, const double* w, arma::uword taps, arma::uword r)
{
    double s = taps <= 4 ? 0.0 + w[0] * x0[r] : w[0] * x0[r];
    for (arma::uword k = 1; k < taps; ++k)
        s = s + w[k] * x0[k * stride + r];
    return s;
}

bool finiteTaps(const double* x0, arma::uword stride, arma::uword from, arma::uword taps, arma::uword r)
{
    bool finite = true;
    for (arma::uword k = from; k < taps; ++k)
        finite = finite && std::isfinite(x0[k * stride + r]);
    return finite;
}

#define LUMETRIX_WEIGHTED_SUM(NAME, TARGET, VEC, WIDTH, LOADU, MUL, ADD, SUB, SET1, ZERO, STREAM, STOREU, FENCE)      \
    __attribute__((target(TARGET))) bool NAME(double* y, const double* x0, arma::uword stride, const double* w,       \
                                              arma::uword taps, arma::uword m, arma::uword screenFrom)                 \
    {                                                                                                                  \
        bool finite = true;                                                                                            \
        arma::uword r = 0;                                                                                             \
        for (; r < m && (reinterpret_cast<std::uintptr_t>(y + r) & (WIDTH * sizeof(double) - 1)) != 0; ++r) {          \
            y[r] = weightedTerm(x0, stride, w, taps, r);                                                              \
            finite = finite && finiteTaps(x0, stride, screenFrom, taps, r);                                           \
        }                                                                                                              \
        const bool zeroFirst = taps <= 4;                                                                              \
        const arma::uword plain = std::min(screenFrom, taps);                                                          \
        VEC bad = ZERO();                                                                                              \
        for (; r + WIDTH <= m; r += WIDTH) {                                                                           \
            const VEC x = LOADU(x0 + r);                                                                               \
            if (plain == 0)                                                                                            \
                bad = ADD(bad, SUB(x, x));                                                                             \
            VEC s = MUL(SET1(w[0]), x);                                                                                \
            if (zeroFirst)                                                                                             \
                s = ADD(ZERO(), s);                                                                                    \
            arma::uword k = 1;                                                                                         \
            for (; k < plain; ++k)                                                                                     \
                s = ADD(s, MUL(SET1(w[k]), LOADU(x0 + k * stride + r)));                                               \
            for (; k < taps; ++k) {                                                                                    \
                const VEC v = LOADU(x0 + k * stride + r);                                                              \
                bad = ADD(bad, SUB(v, v));                                                                             \
                s = ADD(s, MUL(SET1(w[k]), v));                                                                        \
            }                                                                                                          \
            STREAM(y + r, s);                                                                                          \
        }                                                                                                              \
        for (; r < m; ++r) {                                                                                           \
            y[r] = weightedTerm(x0, stride, w, taps, r);                                                              \
            finite = finite && finiteTaps(x0, stride, screenFrom, taps, r);                                           \
        }                                                                                                              \
        FENCE();                                                                                                       \
        double lanes[WIDTH];                                                                                           \
        STOREU(lanes, bad);                                                                                            \
        for (const double v : lanes)                                                                                   \
            finite = finite && v == 0.0;                                                                               \
        return finite;                                                                                                 \
    }

#if defined(__x86_64__)
LUMETRIX_WEIGHTED_SUM(weightedSum512, "avx512f", __m512d, 8, _mm512_loadu_pd, _mm512_mul_pd, _mm512_add_pd,
                      _mm512_sub_pd, _mm512_set1_pd, _mm512_setzero_pd, _mm512_stream_pd, _mm512_storeu_pd, _mm_sfence)
LUMETRIX_WEIGHTED_SUM(weightedSum256, "avx2", __m256d, 4, _mm256_loadu_pd, _mm256_mul_pd, _mm256_add_pd,
                      _mm256_sub_pd, _mm256_set1_pd, _mm256_setzero_pd, _mm256_stream_pd, _mm256_storeu_pd, _mm_sfence)
LUMETRIX_WEIGHTED_SUM(weightedSum128, "sse2", __m128d, 2, _mm_loadu_pd, _mm_mul_pd, _mm_add_pd, _mm_sub_pd,
                      _mm_set1_pd, _mm_setzero_pd, _mm_stream_pd, _mm_storeu_pd, _mm_sfence)
#endif

using WeightedSum = bool (*)(double*, const double*, arma::uword, const double*, arma::uword, arma::uword, arma::uword);

// The widest of the above the processor has, chosen once.
WeightedSum weightedSumFor()
{
#if defined(__x86_64__)
    const VectorLevel level = vectorLevel();
    if (level == VectorLevel::Avx512)
        return weightedSum512;
    if (level == VectorLevel::Avx2)
        return weightedSum256;
    return weightedSum128;
#else
    return [](double* y, const double* x0, arma::uword stride, const double* w, arma::uword taps, arma::uword m,
              arma::uword screenFrom) {
        bool finite = true;
        for (arma::uword r = 0; r < m; ++r) {
            y[r] = weightedTerm(x0, stride, w, taps, r);
            finite = finite && finiteTaps(x0, stride, screenFrom, taps, r);
        }
        return finite;
    };
#endif
}

// False when a screened value (taps screenFrom.. ) is NaN or infinite.
bool weightedSum(double* y, const double* x0, arma::uword stride, const double* w, arma::uword taps, arma::uword m,
                 arma::uword screenFrom)
{
    static const WeightedSum sum = weightedSumFor();
    return sum(y, x0, stride, w, taps, m, screenFrom);
}

} // namespace

WindowFilter::WindowFilter(int columns, int left, int right, const arma::vec& interior)
    : m_columns(columns), m_left(left), m_right(right), m_interior(interior),
      m_start(size_t(std::max(0, columns)), -1), m_weights(size_t(std::max(0, columns)))
{
    if (columns < 0 || left < 0 || right < 0 || interior.n_elem != arma::uword(left + right + 1))
        throw std::invalid_argument("WindowFilter: inconsistent window");
    for (int i = 0; i < columns; ++i)
        if (!isInterior(i))
            m_start[size_t(i)] = -2;   // must be given by setColumn
}

void WindowFilter::setColumn(int i, int start, const arma::vec& weights)
{
    if (i < 0 || i >= m_columns || start < 0 || weights.n_elem == 0
        || start + int(weights.n_elem) > m_columns)
        throw std::invalid_argument("WindowFilter: window outside the row");
    m_start[size_t(i)] = start;
    m_weights[size_t(i)] = weights;
}

void WindowFilter::apply(const arma::mat& X, arma::mat& Y, int threads, std::atomic<bool>* nonFinite) const
{
    if (int(X.n_cols) != m_columns)
        throw std::invalid_argument("WindowFilter: wrong number of columns");
    if (Y.n_rows != X.n_rows || Y.n_cols != X.n_cols)
        throw std::invalid_argument("WindowFilter: output of the wrong size");
    for (int s : m_start)
        if (s == -2)
            throw std::logic_error("WindowFilter: an end column has no window");
    run(X, Y, m_columns, threads, nonFinite);
}

void WindowFilter::valid(const arma::mat& X, const arma::vec& w, arma::mat& Y, int threads,
                         std::atomic<bool>* nonFinite)
{
    if (w.n_elem == 0 || w.n_elem > X.n_cols)
        throw std::invalid_argument("WindowFilter: kernel longer than the row");
    const arma::uword p = X.n_cols - w.n_elem + 1;
    if (Y.n_rows != X.n_rows || Y.n_cols != p)
        throw std::invalid_argument("WindowFilter: output of the wrong size");
    // With left = 0 every output column j < p is interior and starts at j.
    const WindowFilter filter(int(X.n_cols), 0, int(w.n_elem) - 1, w);
    filter.run(X, Y, int(p), threads, nonFinite);
}

void WindowFilter::run(const arma::mat& X, arma::mat& Y, int count, int threads, std::atomic<bool>* nonFinite) const
{
    // The output is written a panel of adjacent columns at a time, all its
    // rows before the next panel, and a thread takes whole panels where
    // there are enough of them. A fresh output's pages are zeroed by the
    // system when first written, a huge page (2 MB) at once: walking every
    // column for each block of rows faulted the whole output in the first
    // block, the zeroed pages left the cache before the other blocks wrote
    // them, and the output went to memory twice (with all threads faulting
    // the same pages in turn). Within a panel, blocks of rows keep the
    // window's input columns in the cache.
    const arma::uword rows = X.n_rows;
    const arma::uword taps = m_interior.n_elem;
    const arma::uword block = blockRows(rows, taps);
    const arma::uword width = panelColumns(rows, taps);
    const int panels = int((arma::uword(count) + width - 1) / width);
    // A few tasks per thread; with fewer panels than that, each panel's
    // rows are split among them.
    const int wanted = 4 * std::max(1, threads);
    const int parts = panels >= wanted ? 1 : (wanted + panels - 1) / panels;
    const arma::uword partRows = std::max<arma::uword>(64, (rows + arma::uword(parts) - 1) / arma::uword(parts));
    const int used = std::max(1, int((rows + partRows - 1) / partRows));
    const auto windowStart = [&](int i) {
        const int own = m_start[size_t(i)];
        return arma::uword(own >= 0 ? own : i - m_left);
    };
    const auto windowWeights = [&](int i) -> const arma::vec& {
        return m_start[size_t(i)] >= 0 ? m_weights[size_t(i)] : m_interior;
    };
    parallelFor(panels * used, threads, 1, [&](int t0, int t1) {
        bool seen = false;
        for (int t = t0; t < t1; ++t) {
            const int panel = t / used, part = t % used;
            const int c0 = int(arma::uword(panel) * width);
            const int c1 = std::min(count, int(arma::uword(panel + 1) * width));
            const arma::uword rowsFrom = arma::uword(part) * partRows, rowsTo = std::min(rows, rowsFrom + partRows);
            // The windows' ends only move right: the input columns before
            // the end of the previous panel's last window are screened by
            // the panels before this one.
            const arma::uword before = c0 == 0 ? 0 : windowStart(c0 - 1) + windowWeights(c0 - 1).n_elem;
            for (arma::uword r0 = rowsFrom; r0 < rowsTo; r0 += block) {
                const arma::uword m = std::min(rowsTo, r0 + block) - r0;
                // Each input column is screened once per block, as the first
                // window that reads it loads it (a column between two
                // windows, which none reads, on its own).
                arma::uword screened = before;
                for (int i = c0; i < c1; ++i) {
                    const arma::uword start = windowStart(i);
                    const arma::vec& w = windowWeights(i);
                    arma::uword screenFrom = w.n_elem;
                    if (nonFinite) {
                        for (; screened < start; ++screened)
                            seen = seen || CDataPretreat::detail::firstNonFiniteRow(X.colptr(screened) + r0, m) < m;
                        if (screened < start + w.n_elem) {
                            screenFrom = screened - start;
                            screened = start + w.n_elem;
                        }
                    }
                    if (!weightedSum(Y.colptr(arma::uword(i)) + r0, X.colptr(start) + r0, rows, w.memptr(), w.n_elem,
                                     m, screenFrom))
                        seen = true;
                }
                // Columns no window reads are refused all the same.
                for (; nonFinite && c1 == count && screened < X.n_cols; ++screened)
                    seen = seen || CDataPretreat::detail::firstNonFiniteRow(X.colptr(screened) + r0, m) < m;
            }
        }
        if (seen)
            *nonFinite = true;
    });
}

} // namespace KVB
