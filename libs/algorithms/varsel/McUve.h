#pragma once

#include "algorithms/varsel/Uve.h"

namespace KVB {
namespace VarSel {

// Monte Carlo UVE, Cai, Li, Shao (2008), Anal. Chim. Acta 623, 22: as UVE,
// but each of `times` models is fitted on a random subset of round(ratio n)
// samples; c_j = mean(b_j) / std(b_j) over the runs. Run r draws its subset
// from a generator seeded with seed + r, so the result does not depend on
// the number of threads. Noise columns as in UVE. The control record is
// polled before each run.
struct McUveSpec
{
    UveSpec uve;
    int times = 1000;
    double ratio = 0.8;
};

Result mcUve(const arma::mat& X, const arma::mat& Y, const McUveSpec& spec, arma::mat& values,
             arma::uword& noiseCount, QString& message);

} // namespace VarSel
} // namespace KVB
