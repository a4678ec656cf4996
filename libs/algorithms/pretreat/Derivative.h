#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/Smoothing.h"

// Derivatives along the rows of a data matrix (samples in rows, variables in
// columns), all with respect to the variable index (unit spacing). `out` may
// be X itself. Savitzky-Golay derivatives keep the row length (see
// SavitzkyGolay in Smoothing.h, with derivativeOrder >= 1); the gap,
// gap-segment and difference derivatives are defined only where their
// stencil fits and return shorter rows: `firstColumn`, when given, receives
// the input column whose variable (name, axis value) the first output column
// stands for, output column j standing for input column firstColumn + j.
// Data holding NaN or an infinity are refused before anything is computed;
// the message names the first such cell (row, then column, 1-based).

namespace KVB {
namespace CDataPretreat {

// Norris gap-segment derivative (Norris & Williams, Cereal Chem. 61 (1984)
// 158; Hopkins, NIR news 12 (2001) 3): the order-m finite difference of the
// means of m + 1 segments of `segment` points each, adjacent segments
// separated by `gap` skipped points, so that their centres lie h = segment +
// gap apart:
//
//   y_i = sum_{k=0..m} (-1)^(m-k) C(m,k) mean(segment k) / h^m,
//
// exact for polynomials of degree m. The stencil spans S = (m+1) segment +
// m gap points centred on variable i, so S must be odd: the gap must be odd
// for orders 1 and 3, the segment odd for orders 2 and 4. The output keeps
// the variables (S-1)/2 .. p-1-(S-1)/2.
struct GapSegmentParameters
{
    int segment = 5;          // >= 1
    int gap = 5;              // >= 0
    int derivativeOrder = 1;  // 1 .. 4
};
Result Derivative_GapSegment(const arma::mat& X, const GapSegmentParameters& parameters, arma::mat& out,
                             int* firstColumn = nullptr, const ComputeContext& ctx = {});

// Norris gap derivative: the gap-segment derivative with segments of one
// point, y_i = sum_k (-1)^(m-k) C(m,k) x_{i-(S-1)/2+k(gap+1)} / (gap+1)^m.
// The gap must be odd for orders 1 and 3.
struct GapParameters
{
    int gap = 5;              // >= 0
    int derivativeOrder = 1;  // 1 .. 4
};
Result Derivative_Gap(const arma::mat& X, const GapParameters& parameters, arma::mat& out,
                      int* firstColumn = nullptr, const ComputeContext& ctx = {});

// Differences of order k: y_j = sum_{i=0..k} (-1)^(k-i) C(k,i) x_{j+i}, for
// j = 0 .. p-1-k (k = 1: x_{j+1} - x_j). Output column j stands for input
// column j + k/2 (integer division), the centre of its stencil for even k.
struct DifferenceParameters
{
    int order = 1;   // 1 .. number of variables - 1
};
Result Derivative_Difference(const arma::mat& X, const DifferenceParameters& parameters, arma::mat& out,
                             int* firstColumn = nullptr, const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
