#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/PretreatTypes.h"

// Pretreatments that change the shape of a data matrix (samples in rows,
// variables in columns). `out` may be X itself. Interpolate and
// ReduceAverage refuse data holding NaN or an infinity, naming the first
// such cell (row, then column, 1-based); Transpose moves them with their
// cells.

namespace KVB {
namespace CDataPretreat {

// The evenly spaced axis start, start + interval, ..., up to end (end
// included when it lies on the grid, within 1e-9 of an interval). Fails for
// a non-positive interval, start > end, or more than 10,000,000 points.
Result MakeAxis(double start, double interval, double end, arma::vec& axis, const ComputeContext& ctx = {});

// Linear interpolation of every row from the axis xOld (one value per
// column of X, ascending or descending, repeated values allowed) onto the
// axis xNew: y(:, j) = (1 - f) X(:, a) + f X(:, a + 1) where xNew[j] lies
// at the fractional position a + f of xOld. Every point of xNew must lie
// within the range of xOld (no extrapolation).
Result Interpolate(const arma::mat& X, const arma::vec& xOld, const arma::vec& xNew, arma::mat& out,
                   const ComputeContext& ctx = {});

// Averages groups of `factor` adjacent rows (ReduceSamples) or columns
// (ReduceVariables): group g covers g*factor .. min((g+1)*factor, count) - 1,
// so there are ceil(count / factor) groups and the last one averages what
// remains.
struct ReduceAverageParameters
{
    ReduceDirection direction = ReduceVariables;
    int factor = 2;   // 2 .. number of rows or columns
};
Result ReduceAverage(const arma::mat& X, const ReduceAverageParameters& parameters, arma::mat& out,
                     const ComputeContext& ctx = {});

// out = X^T.
Result Transpose(const arma::mat& X, arma::mat& out, const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
