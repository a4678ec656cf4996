#pragma once

// The standardized Euclidean and Mahalanobis distances written out from
// their definitions, as a check of the routines that compute them:
//   standardized: sqrt(sum_j (u_j - v_j)^2 / V_j), V_j the variance (n - 1)
//                 of column j of the training rows, columns of V_j = 0 left out;
//   Mahalanobis:  sqrt((u - v) S^+ (u - v)'), S^+ the pseudo-inverse of the
//                 training rows' covariance (its inverse where it has one).

#include <armadillo>

#include <cmath>

namespace TestSupport {

// Distances of the rows of Q to those of R under the metric of the rows
// of T; mahalanobis false: the standardized Euclidean distance.
inline arma::mat metricDistances(const arma::mat& Q, const arma::mat& R, const arma::mat& T, bool mahalanobis)
{
    arma::mat VI;
    if (mahalanobis) {
        VI = arma::pinv(arma::cov(T));
    } else {
        const arma::rowvec v = arma::var(T);
        arma::vec w(v.n_elem, arma::fill::zeros);
        for (arma::uword j = 0; j < v.n_elem; ++j)
            if (v[j] > 0)
                w[j] = 1.0 / v[j];
        VI = arma::diagmat(w);
    }
    arma::mat D(Q.n_rows, R.n_rows);
    for (arma::uword i = 0; i < Q.n_rows; ++i)
        for (arma::uword j = 0; j < R.n_rows; ++j) {
            const arma::rowvec d = Q.row(i) - R.row(j);
            D(i, j) = std::sqrt(std::max(0.0, arma::as_scalar(d * VI * d.t())));
        }
    return D;
}

} // namespace TestSupport
