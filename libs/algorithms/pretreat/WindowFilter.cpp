#include "WindowFilter.h"

#include <algorithm>
#include <stdexcept>

#include "ParallelFor.h"

namespace KVB {

namespace {
// Rows per block: 512 doubles of each of the window's columns stay in the
// first-level cache while the output column is summed.
constexpr arma::uword kBlockRows = 512;
}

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
    for (int s : m_start)
        if (s == -2)
            throw std::logic_error("WindowFilter: an end column has no window");
    Y.set_size(X.n_rows, X.n_cols);
    const int blocks = int((X.n_rows + kBlockRows - 1) / kBlockRows);
    parallelFor(blocks, threads, 1, [&](int b0, int b1) {
        for (int b = b0; b < b1; ++b) {
            const arma::uword r0 = arma::uword(b) * kBlockRows;
            applyBlock(X, Y, r0, std::min<arma::uword>(X.n_rows, r0 + kBlockRows));
        }
    });
}

void WindowFilter::valid(const arma::mat& X, const arma::vec& w, arma::mat& Y, int threads)
{
    if (w.n_elem == 0 || w.n_elem > X.n_cols)
        throw std::invalid_argument("WindowFilter: kernel longer than the row");
    const arma::uword p = X.n_cols - w.n_elem + 1;
    WindowFilter filter(int(p + w.n_elem - 1), 0, int(w.n_elem) - 1, w);
    Y.set_size(X.n_rows, p);
    const int blocks = int((X.n_rows + kBlockRows - 1) / kBlockRows);
    parallelFor(blocks, threads, 1, [&](int b0, int b1) {
        for (int b = b0; b < b1; ++b) {
            const arma::uword r0 = arma::uword(b) * kBlockRows;
            filter.applyColumns(X, Y, r0, std::min<arma::uword>(X.n_rows, r0 + kBlockRows), int(p));
        }
    });
}

void WindowFilter::applyBlock(const arma::mat& X, arma::mat& Y, arma::uword r0, arma::uword r1) const
{
    applyColumns(X, Y, r0, r1, m_columns);
}

void WindowFilter::applyColumns(const arma::mat& X, arma::mat& Y, arma::uword r0, arma::uword r1, int count) const
{
    const arma::uword m = r1 - r0;
    for (int i = 0; i < count; ++i) {
        const int own = m_start[size_t(i)];
        const int start = own >= 0 ? own : i - m_left;
        const arma::vec& w = own >= 0 ? m_weights[size_t(i)] : m_interior;
        double* y = Y.colptr(arma::uword(i)) + r0;
        const double* x = X.colptr(arma::uword(start)) + r0;
        const double w0 = w[0];
        for (arma::uword r = 0; r < m; ++r)
            y[r] = w0 * x[r];
        for (arma::uword k = 1; k < w.n_elem; ++k) {
            const double wk = w[k];
            if (wk == 0.0)
                continue;
            const double* xk = X.colptr(arma::uword(start) + k) + r0;
            for (arma::uword r = 0; r < m; ++r)
                y[r] += wk * xk[r];
        }
    }
}

} // namespace KVB
