#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/Result.h"

namespace KVB {
namespace VarSel {

// Fisher ratio of each variable for the classes of y (one class per distinct
// value): the between-class variance over the within-class variance,
//   F_j = [ sum_k n_k (m_kj - m_j)^2 / (K - 1) ] / [ sum_k sum_{i in k} (x_ij - m_kj)^2 / (n - K) ],
// the one-way analysis-of-variance F of variable j. A variable without
// within-class spread gets +Inf when its class means differ, else 0.
// ResultError when there are fewer than two classes or no more samples than
// classes.
Result fisherRatio(const arma::mat& X, const arma::vec& y, arma::rowvec& out, QString& message);

} // namespace VarSel
} // namespace KVB
