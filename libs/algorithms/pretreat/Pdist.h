#pragma once

#include <armadillo>

#include "algorithms/pretreat/ComputeContext.h"

namespace KVB {
namespace Gfun {

// Distance measures between two samples u and v (rows of X, p variables).
// The codes are stored and shown in the partition dialogs: never renumber.
enum Distance_Type : int {
    Euclidean = 0,              // sqrt(sum (u - v)^2)
    SquaredEuclidean = 1,       // sum (u - v)^2
    StandardizedEuclidean = 2,  // sqrt(sum (u - v)^2 / V_j), V_j the variance of column j (n - 1)
    Mahalanobis = 3,            // sqrt((u - v)^T S^-1 (u - v)), S the covariance of X's columns
    CityBlock = 4,              // sum |u - v|
    Minkowski = 5,              // (sum |u - v|^P)^(1/P), P > 0
    Chebychev = 6,              // max |u - v|
    Cosine = 7,                 // 1 - c, c = u.v / (|u| |v|)
    AbsoluteCosine = 8,         // 1 - |c|
    Correlation = 9,            // 1 - r, r the Pearson correlation of u and v
    AbsoluteCorrelation = 10,   // 1 - |r|
    Hamming = 11,               // share of the variables where u != v
    Jaccard = 12,               // share of u != v among the variables where u or v is non-zero (0 when none is)
    Spearman = 13,              // 1 - rho, rho the correlation of the ranks (ties take their mean rank)
    Kendall = 14,               // 1 - tau_b (Kendall's tau with the tie correction)
    BrayCurtis = 15             // sum |u - v| / sum |u + v|
};

// The metric of the standardized Euclidean and Mahalanobis distances,
// taken from one set of samples (a model's training samples) and applied
// to any samples since: the distance of u and v is the Euclidean distance
// of their whitened rows w(u) and w(v),
//   standardized: w(x)_j = (x_j / scale_j - centre_j) / spread_j, over the
//                 columns of spread_j > 0
//   Mahalanobis:  w(x) = (x / scale - centre) transform
// `scale` holds powers of two (exact divisions) near the largest magnitude
// of each column (standardized) or of the whole set (Mahalanobis);
// `centre` the scaled set's column means. spread_j is the standard
// deviation (n - 1) of the scaled column, taken from its deviations divided
// by a power of two near their largest, and exactly 0 for a column of
// equal values (left out: it adds nothing, both values being equal). The
// transform is V L^-1/2 / c, S = V L V' the covariance of the scaled and
// centred set divided by a power of two c near its largest magnitude,
// over the eigenvalues above 0 where S is invertible (more samples than
// variables and S positive definite) and over those above p eps max L
// otherwise: transform transform' is the inverse of the scaled set's
// covariance, or its pseudo-inverse where that is singular (the variables
// outnumber the samples).
struct DistanceMetric
{
    Distance_Type type = Euclidean;   // StandardizedEuclidean or Mahalanobis once taken
    arma::rowvec scale;               // p powers of two
    arma::rowvec centre;              // p
    arma::mat weights;                // standardized: 1 x p spreads; Mahalanobis: p x r transform
};

// Whether the measure weighs the variables by a set of samples (the
// standardized Euclidean and Mahalanobis distances).
bool needsMetric(Distance_Type type);

// The metric of `type` (a measure that needs one) from the rows of X: the
// data's checks of pdist; Mahalanobis needs at least 2 samples.
Result distanceMetric(const arma::Mat<double>& X, Distance_Type type, DistanceMetric& metric,
                      const ComputeContext& ctx = {});

// Whether `metric` is a whole metric of `type` for p variables, with finite
// values (what a model read from a file must hold before it is used).
bool metricFits(const DistanceMetric& metric, Distance_Type type, arma::uword p);

// Whether the columns of a Mahalanobis transform lie at right angles to one
// another (within rounding), as the covariance's directions distanceMetric
// keeps do, each divided by its spread; a column of zeros is no direction.
// A transform changed in one entry no longer is (one column excepted).
bool metricDirectionsOrthogonal(const arma::mat& transform);

// Distances of the rows of Q (queries) to the rows of R (references): D is
// nq x nr, D(i, j) the distance of pdist between Q's row i and R's row j.
// The standardized Euclidean and Mahalanobis distances are those of
// `metric` (taken from the training samples: a query's distances depend on
// no other query), a metric of another measure or size is refused; the
// other measures use no metric. The Euclidean ones (whitened rows among
// them) are taken from the differences of each pair as pdist takes them:
// a query equal to a reference is at exactly 0, at any magnitude of the
// data; whitened rows a double cannot hold (queries far beyond the
// training samples' magnitude) are refused with
// ModelStats::magnitudeMessage(). The other measures are the block of
// pdist over the stacked rows (each of their distances is of its pair
// alone). D must not alias Q or R.
Result crossDistances(const arma::Mat<double>& Q, const arma::Mat<double>& R, Distance_Type type, int P,
                      const DistanceMetric& metric, arma::Mat<double>& D, const ComputeContext& ctx = {});

// Distance matrix of the rows of X: on success D is n x n, symmetric, with
// D(i, j) the distance between rows i and j under `type` and a zero
// diagonal. The definitions are those of scipy.spatial.distance.pdist (and
// scipy.stats for Spearman and Kendall), with these choices of ours:
//   - Standardized Euclidean and Mahalanobis use the metric of X itself
//     (distanceMetric above): Mahalanobis the inverse covariance, or its
//     pseudo-inverse when the covariance is singular (for instance when
//     the variables outnumber the samples), and it needs at least 2
//     samples; standardized Euclidean leaves out columns of zero variance.
//   - Minkowski needs P > 0 (P <= 0 is an error).
//   - A measure undefined for a pair (a zero vector under cosine, a constant
//     row under correlation, Spearman or Kendall, u + v = 0 under Bray-
//     Curtis) gives NaN for that pair.
// X holding NaN or an infinity is refused; the message names the first such
// cell (row, then column, 1-based).
// `groups` (one integer per sample) and `option` are accepted for the
// callers' sake and do not change the distances; a non-empty `groups` must
// have one entry per sample. Pairs are computed in parallel (ctx.threads);
// ctx.control is polled between rows. D must not alias X.
// Distances are taken of X divided by a power of two near its largest
// magnitude and scaled back, so data of any magnitude give the distances of
// the data as they are; a distance a double cannot hold (squared Euclidean
// of very large or very small values) is refused with
// ModelStats::magnitudeMessage(). The measures of squared differences take
// a pair too close for its squares (equal rows among them: exactly 0) from
// its own differences (distancesFromSquaredSums), and Minkowski divides
// each pair's differences by a power of two near the largest, so that no
// P over- or underflows. Under every measure two samples equal value for
// value are at exactly 0 (where the measure is defined for them), and the
// cosine and correlation measures lie within [0, 2] ([0, 1] for their
// absolute forms).
Result pdist(const arma::Mat<double>& X, const arma::Col<int>& groups, arma::Mat<double>& D, Distance_Type type,
             int P, int option, const ComputeContext& ctx = {});

// How a distance scales with the data: d(c u, c v) = |c|^k d(u, v), k 1 for
// Euclidean, city-block, Minkowski and Chebychev, 2 for squared Euclidean,
// 0 for the others (they do not change with a common factor).
int distanceDegree(Distance_Type type);

} // namespace Gfun
} // namespace KVB
