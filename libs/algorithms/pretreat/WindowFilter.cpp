#include "algorithms/pretreat/WindowFilter.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "algorithms/pretreat/ParallelFor.h"

namespace KVB {

namespace {

// Rows per block: the window's input columns and the output column of a
// block (taps + 1 columns of blockRows doubles) should stay within about
// 256 KB of cache while an output column is summed; and there should be a
// few blocks per thread.
arma::uword blockRows(arma::uword rows, arma::uword taps, int threads)
{
    arma::uword b = (256 * 1024 / 8) / (taps + 1);
    const arma::uword perThread = (rows + 4 * arma::uword(std::max(1, threads)) - 1) / (4 * arma::uword(std::max(1, threads)));
    b = std::min(b, std::max<arma::uword>(perThread, 64));
    return std::max<arma::uword>(64, (b + 63) / 64 * 64);
}

// y[r] = sum_k w[k] x_k[r], r < m, where x_k = x0 + k * stride: taps taken
// four at a time so that each pass over y does up to four multiply-adds.
// The last pass writes y with non-temporal stores where it can (aligned
// SSE2): the output is not read again here, so it need not be fetched into
// the cache first.
void weightedSum(double* __restrict y, const double* x0, arma::uword stride, const double* w, arma::uword taps,
                 arma::uword m)
{
    arma::uword k = 0;
    bool first = true;
    while (k < taps) {
        const arma::uword g = std::min<arma::uword>(4, taps - k);
        const bool last = k + g == taps;
        const double* __restrict a = x0 + k * stride;
        const double* __restrict b = a + stride;
        const double* __restrict c = b + stride;
        const double* __restrict d = c + stride;
        const double wa = w[k], wb = g > 1 ? w[k + 1] : 0.0, wc = g > 2 ? w[k + 2] : 0.0, wd = g > 3 ? w[k + 3] : 0.0;
        const double keep = first ? 0.0 : 1.0;
        arma::uword r = 0;
#if defined(__SSE2__)
        if (last && (reinterpret_cast<std::uintptr_t>(y) & 15) == 0) {
            const __m128d vk = _mm_set1_pd(keep), va = _mm_set1_pd(wa), vb = _mm_set1_pd(wb), vc = _mm_set1_pd(wc),
                          vd = _mm_set1_pd(wd);
            for (; r + 2 <= m; r += 2) {
                __m128d s = first ? _mm_setzero_pd() : _mm_mul_pd(vk, _mm_load_pd(y + r));
                s = _mm_add_pd(s, _mm_mul_pd(va, _mm_loadu_pd(a + r)));
                if (g > 1)
                    s = _mm_add_pd(s, _mm_mul_pd(vb, _mm_loadu_pd(b + r)));
                if (g > 2)
                    s = _mm_add_pd(s, _mm_mul_pd(vc, _mm_loadu_pd(c + r)));
                if (g > 3)
                    s = _mm_add_pd(s, _mm_mul_pd(vd, _mm_loadu_pd(d + r)));
                _mm_stream_pd(y + r, s);
            }
        }
#endif
        if (first) {
            switch (g) {
            case 1: for (; r < m; ++r) y[r] = wa * a[r]; break;
            case 2: for (; r < m; ++r) y[r] = wa * a[r] + wb * b[r]; break;
            case 3: for (; r < m; ++r) y[r] = wa * a[r] + wb * b[r] + wc * c[r]; break;
            default: for (; r < m; ++r) y[r] = wa * a[r] + wb * b[r] + wc * c[r] + wd * d[r]; break;
            }
        } else {
            switch (g) {
            // summed left to right like the SSE2 path: ((y + wa a) + wb b) + ...
            case 1: for (; r < m; ++r) y[r] = y[r] + wa * a[r]; break;
            case 2: for (; r < m; ++r) y[r] = y[r] + wa * a[r] + wb * b[r]; break;
            case 3: for (; r < m; ++r) y[r] = y[r] + wa * a[r] + wb * b[r] + wc * c[r]; break;
            default: for (; r < m; ++r) y[r] = y[r] + wa * a[r] + wb * b[r] + wc * c[r] + wd * d[r]; break;
            }
        }
        first = false;
        k += g;
    }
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

void WindowFilter::apply(const arma::mat& X, arma::mat& Y, int threads) const
{
    if (int(X.n_cols) != m_columns)
        throw std::invalid_argument("WindowFilter: wrong number of columns");
    if (Y.n_rows != X.n_rows || Y.n_cols != X.n_cols)
        throw std::invalid_argument("WindowFilter: output of the wrong size");
    for (int s : m_start)
        if (s == -2)
            throw std::logic_error("WindowFilter: an end column has no window");
    run(X, Y, m_columns, threads);
}

void WindowFilter::valid(const arma::mat& X, const arma::vec& w, arma::mat& Y, int threads)
{
    if (w.n_elem == 0 || w.n_elem > X.n_cols)
        throw std::invalid_argument("WindowFilter: kernel longer than the row");
    const arma::uword p = X.n_cols - w.n_elem + 1;
    if (Y.n_rows != X.n_rows || Y.n_cols != p)
        throw std::invalid_argument("WindowFilter: output of the wrong size");
    // With left = 0 every output column j < p is interior and starts at j.
    const WindowFilter filter(int(X.n_cols), 0, int(w.n_elem) - 1, w);
    filter.run(X, Y, int(p), threads);
}

void WindowFilter::run(const arma::mat& X, arma::mat& Y, int count, int threads) const
{
    const arma::uword rows = X.n_rows;
    const arma::uword block = blockRows(rows, m_interior.n_elem, threads);
    const int blocks = int((rows + block - 1) / block);
    parallelFor(blocks, threads, 1, [&](int b0, int b1) {
        for (int b = b0; b < b1; ++b) {
            const arma::uword r0 = arma::uword(b) * block;
            const arma::uword m = std::min(rows, r0 + block) - r0;
            for (int i = 0; i < count; ++i) {
                const int own = m_start[size_t(i)];
                const int start = own >= 0 ? own : i - m_left;
                const arma::vec& w = own >= 0 ? m_weights[size_t(i)] : m_interior;
                weightedSum(Y.colptr(arma::uword(i)) + r0, X.colptr(arma::uword(start)) + r0, rows, w.memptr(),
                            w.n_elem, m);
            }
        }
#if defined(__SSE2__)
        _mm_sfence();   // non-temporal stores visible before the thread ends
#endif
    });
}

} // namespace KVB
