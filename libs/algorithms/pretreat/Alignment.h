#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"

// Alignment of spectra along the variable axis.
// Data holding NaN or an infinity are refused before anything is computed;
// the message names the first such cell (row, then column, 1-based).

namespace KVB {
namespace CDataPretreat {

// Correlation optimised warping, COW (Nielsen, Carstensen & Smedsgaard,
// J. Chromatogr. A 805 (1998) 17), of every row of X onto the row
// `referenceIndex` (0-based):
//   The reference is cut into N = floor((n - 1) / segmentLength) segments
//   with boundaries t_k = k * segmentLength (the last one ending at n - 1,
//   so it takes the remainder). The sample gets N segments with boundaries
//   t_k + u_k, u_0 = u_N = 0 and |u_k - u_{k-1}| <= slack (each sample
//   segment is up to `slack` points longer or shorter than its reference
//   segment, and keeps at least two points). Each sample segment is
//   stretched linearly onto its reference segment's points; dynamic
//   programming chooses the u_k that maximise sum_k c_k^power, c_k the
//   Pearson correlation of segment k with the reference segment (0 when
//   either is constant; the power keeps the sign of c_k). Among equal sums
//   the smallest u_{k-1} is taken at each step.
// The output row is the warped sample (its boundaries land on t_k), of the
// input's length; the reference row is copied unchanged.
// options: as handed by the alignment panel, (0, power, 0, 0, 0); entry 1 is
// the correlation power (1 to 4; 1 when the vector is shorter), the other
// entries are not used. Rows run in parallel; ctx.control is polled between
// rows. `out` may be X itself.
struct COWParameters
{
    int referenceIndex = 0;           // 0-based row of the reference (messages show it 1-based)
    int segmentLength = 20;           // 2 .. n - 1 variables
    int slack = 1;                    // >= 0
    arma::Col<unsigned int> options;  // see above
};
Result Aligns_COW(const arma::mat& X, const COWParameters& parameters, arma::mat& out,
                  const ComputeContext& ctx = {});

// Alignment by anchor points: the sample (values) is warped so that its
// points samplePoints[k] fall onto referencePoints[k] (0-based variable
// indices, one pair per k, in any order; after sorting by the reference
// point both lists must increase strictly). The warp maps output variable i
// to the sample position w(i): between two adjacent anchors the straight
// line through them (the least-squares line of the local pair, exact);
// before the first and after the last anchor a shift by that anchor's
// offset. aligned(i) = the sample linearly interpolated at w(i), positions
// beyond the sample's ends taking its end values. `aligned` has the input's
// length.
Result Aligns_LocalLS(const arma::Row<double>& values, arma::Row<double>& aligned,
                      arma::Col<unsigned int> referencePoints, arma::Col<unsigned int> samplePoints,
                      const ComputeContext& ctx = {});

} // namespace CDataPretreat
} // namespace KVB
