#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace CDataPretreat {

// Element-wise calculations y_ij = f(x_ij): abs, ceil, exp (e^x), exp10
// (10^x), exp2 (2^x), floor, log (natural), log10, log2, pow (x^exponent),
// round (half away from zero), sign (-1, 0 or 1; NaN stays NaN), sqrt,
// square. IEEE rules apply outside a function's domain (log of a negative
// value is NaN, log 0 is -inf); NaN and infinities in X are computed with
// like any value and stay in their cells. `exponent` is used by CalculatePow
// only.
// `out` may be X itself.
Result Calculate(const arma::mat& X, CalculateOperation operation, double exponent, arma::mat& out,
                 const ComputeContext& ctx = {});

// y_ij = base_ij ^ exponent_ij; the exponent is either 1 x 1 (one power for
// all) or of the base's shape. Any other shape is an error.
Result CalculatePowMatrix(const arma::mat& base, const arma::mat& exponent, arma::mat& out,
                    const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
