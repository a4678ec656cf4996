#pragma once

#include <armadillo>

namespace KVB {

// Band storage (see BandedCholesky) of lambda * D^T D, where D is the
// (n - order) x n matrix of order-th differences: row r of D holds the
// binomial coefficients (-1)^(order - k) C(order, k) at columns r + k,
// k = 0..order. Half bandwidth = order. Requires 1 <= order < n.
arma::mat differencePenaltyBand(int n, int order, double lambda);

} // namespace KVB
