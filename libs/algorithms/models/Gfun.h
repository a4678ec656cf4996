#pragma once

#include <armadillo>
#include <vector>

#include <QString>

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Gfun {

// Cross-validation segment of every sample: out[i] is the 0-based segment
// number of sample i, equal numbers forming one segment.
//
//   CV_LeaveOneOut  out[i] = i (nSegments and startingSample are not used)
//   CV_Random       a seeded shuffle of the samples, then dealt out like
//                   CV_Interleaved; the same arguments always give the same
//                   vector, on every platform
//   CV_Blocks       contiguous blocks "112233"; the sizes differ by at most
//                   one, the larger blocks first
//   CV_Interleaved  "123123": sample i goes to segment i mod k
//   CV_Custom       the caller supplies its own vector; this function gives
//                   the CV_Interleaved division as a starting point
//
// startingSample (1-based) shifts the pattern: the pattern starts at that
// sample and wraps around, so sample startingSample gets what sample 1 would
// get unshifted.
//
// Arguments outside their range are tolerated, because the segment dialogs
// ask before their spin boxes have ranges: nSegments below 1 counts as 1 and
// above nSamples as nSamples, a startingSample outside 1..nSamples as 1, and
// an unknown type (-1 among others) as CV_Interleaved. The vector is then
// still filled, and the function returns ResultError to say that it
// corrected its arguments. nSamples below 0 gives an empty vector and
// ResultError; 0 gives an empty vector and ResultOk.
Result makeCVindex(CV_Type type, int nSegments, int startingSample, int nSamples, arma::Col<unsigned int>& out);

// Why makeCVindex had to correct its arguments for nSamples samples, said
// as what the division needs ("A cross-validation in 10 segments needs at
// least 10 samples; there are 2."); empty when it did not.
QString cvIndexProblem(CV_Type type, int nSegments, int startingSample, int nSamples);

// The segment vector for the y order of the cross-validation: with
// CV_Y_Original out is cvIndex; with CV_Y_Sorted the pattern of cvIndex is
// laid over the samples in ascending order of y (ties keep their order), so
// that, for instance, "123123" deals the sorted y values out evenly. Returns
// ResultError (out = cvIndex) when the lengths differ or the code is unknown.
Result applyYOrder(const arma::Col<unsigned int>& cvIndex, const arma::vec& y, CV_Y_Order order,
                   arma::Col<unsigned int>& out);

// The segments of a segment vector as lists of sample indices, ordered by
// segment number; each list is ascending.
std::vector<arma::uvec> cvSegments(const arma::Col<unsigned int>& cvIndex);

// Checks a segment vector for a model of nComponents components on nSamples
// samples: one entry per sample, at least two segments, and every
// calibration part (the samples outside one segment) keeps more than
// nComponents + (centred ? 1 : 0) - 1 samples. Returns ResultOk, or
// ResultError with the reason in message.
Result checkCVindex(const arma::Col<unsigned int>& cvIndex, int nSamples, int nComponents, bool centred,
                    QString& message);

} // namespace Gfun
} // namespace KVB
