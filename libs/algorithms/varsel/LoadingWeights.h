#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/Result.h"

namespace KVB {
namespace VarSel {

// Loading weights of the first PLS component as variable importance. On the
// mean-centred X and Y (no scaling), the first weight vector w is the
// dominant left singular vector of Xc'Yc (w = Xc'yc / |Xc'yc| for one y).
//   unweighted: |w_j|
//   weighted:   |w_j| * s_j, s_j the standard deviation (n - 1) of variable j,
// so that the weighted value reflects the variable's share in the first
// score in its own units. ResultError when X'Y vanishes.
Result loadingWeights(const arma::mat& X, const arma::mat& Y, bool weighted, arma::rowvec& out, QString& message);

} // namespace VarSel
} // namespace KVB
