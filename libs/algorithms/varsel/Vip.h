#pragma once

#include "algorithms/models/LatentFactors.h"

namespace KVB {
namespace VarSel {

// Variable importance in projection, Wold, Johansson & Cocchi (1993), in
// "3D QSAR in Drug Design", 523; Wold, Sjöström & Eriksson (2001), Chemom.
// Intell. Lab. Syst. 58, 109:
//   VIP_j(A) = sqrt( p * sum_{a<=A} SS_a (w_ja / |w_a|)^2 / sum_{a<=A} SS_a ),
//   SS_a = sum_m q_ma^2 * t_a't_a   (the y variance explained by component a)
// with the loading weights W (P for PCR), the Y loadings Q and the scores T
// of the fit. Row a - 1 holds VIP with a components; the last row uses them
// all.
arma::mat vip(const LatentFactors& f);

} // namespace VarSel
} // namespace KVB
