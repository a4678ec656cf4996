#pragma once

#include "algorithms/models/LatentFactors.h"

namespace KVB {
namespace VarSel {

// Selectivity ratio, Rajalahti, Arneberg, Berven, Myhr, Ulvik & Kvalheim
// (2009), Chemom. Intell. Lab. Syst. 95, 35, on the target-projected model
// of Kvalheim & Karstang (1989): with the regression vector b of a
// components (of the first y),
//   t_TP = Xp b / |b|,  p_TP = Xp't_TP / t_TP't_TP,  X_TP = t_TP p_TP',
//   SR_j = |X_TP column j|^2 / |(Xp - X_TP) column j|^2
// (explained over residual variance of variable j). Row a - 1 holds SR with
// a components; the last row uses them all. Xp is the preprocessed X the
// factors were fitted on.
arma::mat selectivityRatio(const arma::mat& Xp, const LatentFactors& f);

} // namespace VarSel
} // namespace KVB
