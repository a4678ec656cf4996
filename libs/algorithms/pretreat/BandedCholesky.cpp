/*
 * Factors a symmetric band matrix and solves systems with it, touching only entries inside the
 * band. A successful factor call must come before solve or solveRows, which read the stored factor
 * by forward and then backward substitution and overwrite the right-hand side.
 */
#include "algorithms/pretreat/BandedCholesky.h"

#include <algorithm>
#include <cmath>

namespace KVB {

bool BandedCholesky::factor(const arma::mat& band)
{
    // Dropping the old factor first means a failed call leaves order 0, with which the solvers
    // change nothing.
    m_l.reset();
    if (band.n_rows == 0 || band.n_cols == 0 || !band.is_finite())
        return false;
    const int n = int(band.n_cols);
    const int b = int(band.n_rows) - 1;
    arma::mat l(b + 1, n, arma::fill::zeros);
    // Column-oriented band Cholesky (Golub & Van Loan, Matrix Computations,
    // 4th ed., Alg. 4.3.5):
    //   L(j,j) = sqrt(A(j,j) - sum_k L(j,k)^2),
    //   L(i,j) = (A(i,j) - sum_k L(i,k) L(j,k)) / L(j,j),  j < i <= j + b.
    for (int j = 0; j < n; ++j) {
        // For the diagonal (4, 5) and sub-diagonal -2, L(0,0) = 2, L(1,0) = -2 / 2 = -1 and L(1,1)
        // = sqrt(5 - 1) = 2.
        double d = band(0, j);
        for (int k = std::max(0, j - b); k < j; ++k) {
            const double ljk = l(j - k, j);
            d -= ljk * ljk;
        }
        // Written as a negation so that a NaN pivot is refused too.
        if (!(d > 0.0))
            return false;
        const double ljj = std::sqrt(d);
        l(0, j) = ljj;
        const int last = std::min(n - 1, j + b);
        for (int i = j + 1; i <= last; ++i) {
            double s = band(i - j, i);
            for (int k = std::max(0, i - b); k < j; ++k)
                s -= l(i - k, i) * l(j - k, j);
            l(i - j, i) = s / ljj;
        }
    }
    m_l = std::move(l);
    return true;
}

void BandedCholesky::solve(double* r) const
{
    const int n = order();
    const int b = bandwidth();
    // L y = r
    for (int i = 0; i < n; ++i) {
        double s = r[i];
        for (int k = 1; k <= b && k <= i; ++k)
            s -= m_l(k, i) * r[i - k];
        r[i] = s / m_l(0, i);
    }
    // L^T z = y
    for (int i = n - 1; i >= 0; --i) {
        double s = r[i];
        for (int k = 1; k <= b && i + k < n; ++k)
            s -= m_l(k, i + k) * r[i + k];
        r[i] = s / m_l(0, i);
    }
}

void BandedCholesky::solveRows(arma::mat& R) const
{
    const int n = order();
    const int b = bandwidth();
    const arma::uword m = R.n_rows;
    // Column i of R holds unknown i of all systems; the columns before it are already solved when
    // they are subtracted.
    for (int i = 0; i < n; ++i) {
        double* ri = R.colptr(i);
        for (int k = 1; k <= b && k <= i; ++k) {
            const double c = m_l(k, i);
            const double* rk = R.colptr(i - k);
            for (arma::uword r = 0; r < m; ++r)
                ri[r] -= c * rk[r];
        }
        const double inv = 1.0 / m_l(0, i);
        for (arma::uword r = 0; r < m; ++r)
            ri[r] *= inv;
    }
    for (int i = n - 1; i >= 0; --i) {
        double* ri = R.colptr(i);
        for (int k = 1; k <= b && i + k < n; ++k) {
            const double c = m_l(k, i + k);
            const double* rk = R.colptr(i + k);
            for (arma::uword r = 0; r < m; ++r)
                ri[r] -= c * rk[r];
        }
        const double inv = 1.0 / m_l(0, i);
        for (arma::uword r = 0; r < m; ++r)
            ri[r] *= inv;
    }
}

} // namespace KVB
