#pragma once

#include <armadillo>
#include <vector>

#include <QString>

#include "algorithms/classify/ClassStatistics.h"
#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/CenterScaler.h"
#include "algorithms/pretreat/Pdist.h"
#include "algorithms/Result.h"

namespace KVB {

namespace KMeans {

struct KMeansParameters
{
    int clusters = 2;                  // k, 1..n
    int maxIterations = 100;           // assignment passes of each run
    double overClustering = 1.0;       // >= 1: start with round(k * f) clusters, merge the nearest
                                       // centroids (size-weighted) down to k, then iterate again
    bool useInitialCentroids = false;  // start from initialCentroids (k x p, original units)
    arma::mat initialCentroids;
    bool allowEmptyClusters = false;   // false: an empty cluster takes the sample farthest from its centroid
    bool refinedStart = false;         // Bradley & Fayyad (1998) refined start
    int runningTimes = 10;             // sub-samplings of the refined start
    double percentage = 0.1;           // sub-sample size as a fraction of n, 0.0001..1
    Gfun::Distance_Type distance = Gfun::Euclidean;
    int P = 2;
    CDataPretreat::CenterMethod center = CDataPretreat::CenterNone;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
    arma::rowvec xWeights;
    unsigned int seed = 1;             // random starts: the same seed gives the same clustering
    int threads = 1;
    const KVB_OrvaneDLL_Control_Data* control = nullptr;
    KVB_OrvaneDLL_CallBackFun progress = nullptr;   // after each stage of the work
    void* progressContext = nullptr;
};

// Lloyd iterations: each sample to its nearest centroid (ties to the lower
// cluster), each centroid the mean of its samples, until no sample moves.
// A mean is taken from its members' differences from one of them, so that
// it is rounded once however close they lie. A centroid whose new mean lies
// within rounding of it (a few ulps, per member, of its own and its
// members' magnitudes, never of samples in other clusters) stays where it
// is, so that samples equal value for value, split between clusters,
// settle as any others do; a run that converges ends with every centroid
// the mean of its members to rounding.
// A run that reaches maxIterations first assigns the samples once more to
// the centroids it returns: labels, distances and within sums are always
// those of the returned centroids.
// The Euclidean, squared Euclidean, standardized Euclidean, Mahalanobis,
// city-block, Minkowski and Chebychev distances do not change with a shift
// of the data: they are taken of the preprocessed samples shifted to a
// point of their own (in each column the value nearest 0 where all its
// values share a sign, else 0), from which no sample's difference loses a
// digit, whatever the centring. So the centring does not change their
// clusters, to the last bit, and one sample far from the rest (a spectrum
// times 1e14, which draws the mean some 1e12 away from the others) leaves
// the others their digits. The other measures depend on the centring and
// take the samples centred. A centroid is reported in the samples' units
// as the mean of the samples it was last set to, taken in those units (its
// start where it never moved).
// Without initial centroids or refined start, k distinct samples drawn
// with the seed start it. The standardized Euclidean and Mahalanobis
// distances weigh the variables by the samples clustered (preprocessed),
// the same through the whole fit (not by the centroids of an iteration)
// and for new samples: the model keeps that metric; samples all alike,
// which give it no weight, are refused, and so, under the Mahalanobis
// distance, are samples that differ by little more than the rounding of
// their values, as taken from their origin (a centroid's rounding is then
// a tenth or more of their spread along a direction it weighs, and the
// passes never settle).
struct KMeansResult
{
    Result status = ResultError;
    QString message;
    CDataPretreat::CenterScaler xScaler;
    arma::uvec labels;                 // n: 0-based cluster of every sample
    arma::mat centroids;               // k x p, original units
    arma::mat centroidsPreprocessed;   // k x p, where the distances are taken: (x - origin) .* xScaler.factor()
    arma::rowvec origin;               // p: see above (the centre for the measures a shift changes); a model
                                       // without one takes the distances of xScaler.apply
    QString warning;                   // why the clusters may not be final (the run stopped at maxIterations)
    Gfun::DistanceMetric metric;       // standardized Euclidean, Mahalanobis: of the samples as measured
    arma::mat distances;               // n x k: distance of every sample to every centroid
    arma::uvec clusterSizes;           // k
    arma::vec withinSum;               // k: sum of the members' distances to their centroid
    double totalWithin = 0;            // sum of withinSum
    int iterations = 0;                // passes of the last run
    bool converged = false;            // the last run ended with no sample moved, not at maxIterations
    KMeansParameters parameters;
};

Result fitKMeans(const arma::mat& X, const KMeansParameters& params, KMeansResult& result);
// Nearest centroid of new samples (0-based) and their distances (n x k).
Result predictKMeans(const KMeansResult& model, const arma::mat& Xnew, arma::uvec& labels, arma::mat& distances,
                     QString& message);

} // namespace KMeans

} // namespace KVB
