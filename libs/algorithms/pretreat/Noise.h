#pragma once

#include <armadillo>

#include <cstdint>

#include "algorithms/pretreat/ComputeContext.h"

namespace KVB {
namespace CDataPretreat {

// Adds reproducible Gaussian noise: y = x + level |x| e1 + standardDeviation e2,
// with e1, e2 independent standard normal numbers, a proportional part (level
// is a fraction of the signal, 0.03 for 3 %) and a constant part. The
// numbers come from std::mt19937 seeded with `seed` (53-bit uniforms, Box-
// Muller), drawn element by element in column-major order, e1 before e2, so
// the same seed gives the same result on every platform. NaN and infinities
// in X stay in their cells. `out` may be X.
struct NoiseParameters
{
    double level = 0.0;              // >= 0
    double standardDeviation = 0.0;  // >= 0
    std::uint32_t seed = 5489;       // mt19937's default seed
};
Result AddNoise(const arma::mat& X, const NoiseParameters& parameters, arma::mat& out,
                const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
