#pragma once

#include <armadillo>

namespace KVB {

// Cholesky factor A = L L^T of a symmetric positive definite band matrix of
// order n with half bandwidth b (A(i, j) = 0 for |i - j| > b). Factoring
// costs O(n b^2) and each solve O(n b), against O(n^3) and O(n^2) for a
// dense matrix; used by the penalised least-squares smoothers, whose
// matrices W + lambda D^T D have b equal to the difference order.
//
// Band storage: band(k, i) = A(i, i - k), k = 0..b (row 0 the diagonal,
// row k the k-th sub-diagonal; entries with i - k < 0 are ignored).
class BandedCholesky
{
public:
    // Factors the matrix; false (and no factor) when it is not positive
    // definite or holds a non-finite value.
    bool factor(const arma::mat& band);

    int order() const { return int(m_l.n_cols); }
    int bandwidth() const { return m_l.n_rows ? int(m_l.n_rows) - 1 : 0; }

    // Solves A z = r in place for one right-hand side of length n.
    void solve(double* r) const;

    // Solves A Z^T = R^T in place for every row of R (R is m x n, one
    // right-hand side per row): the substitution runs over R's columns, each
    // step a contiguous axpy over all m rows at once.
    void solveRows(arma::mat& R) const;

private:
    arma::mat m_l;   // band(k, i) = L(i, i - k)
};

} // namespace KVB
