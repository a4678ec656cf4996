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

// K-nearest neighbours, K-means and hierarchical clustering on the distances
// of Gfun::pdist (the 16 codes of Distance_Type; Minkowski needs P > 0).
// X is centred and scaled (center, scale, xWeights) before any distance is
// taken, fitted on the training rows. Where a distance needs column
// statistics (standardized Euclidean, Mahalanobis), they are taken over the
// rows whose distances are computed together: the training and the query
// samples of a cross-validation segment or prediction.

namespace KVB {

namespace KNN {

enum KNN_DistanceWeight { DistanceWeightNone = -1, DistanceWeightReciprocal = 0 };
enum KNN_SampleWeight { SampleWeightNone = -1, SampleWeightReciprocalClassSize = 0 };

struct KnnParameters
{
    int maxK = 5;                                   // K = 1..maxK are all evaluated
    KNN_DistanceWeight distanceWeight = DistanceWeightNone;   // Reciprocal: vote 1/d (neighbours at d = 0 alone vote when present)
    KNN_SampleWeight sampleWeight = SampleWeightNone;         // Reciprocal: vote 1 / training samples of the neighbour's class
    Gfun::Distance_Type distance = Gfun::Euclidean;
    int P = 2;                                      // Minkowski exponent
    CDataPretreat::CenterMethod center = CDataPretreat::CenterNone;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
    arma::rowvec xWeights;
    arma::Col<unsigned int> cvIndex;                // empty: K chosen on the calibration figures
    int threads = 1;
    const KVB_OrvaneDLL_Control_Data* control = nullptr;
    KVB_OrvaneDLL_CallBackFun progress = nullptr;   // after each stage of the work
    void* progressContext = nullptr;
};

// A sample takes the class with the largest summed vote among its K nearest
// training samples (distance ties: the lower sample index first; vote ties:
// the smaller class value). Calibration samples are classified by the whole
// training set, themselves included.
struct KnnResult
{
    Result status = ResultError;
    QString message;
    KnnParameters parameters;           // as fitted (cvIndex kept)
    CDataPretreat::CenterScaler xScaler;
    arma::mat trainingData;             // n x p preprocessed training rows
    arma::vec trainingClasses;          // n
    arma::vec classes;                  // C class values, ascending
    ClassStats::ClassificationSummary calibration;   // column / row K-1 for K = 1..maxK (no AUC)
    ClassStats::ClassificationSummary validation;    // the same for the cross-validation; empty without segments
    int bestK = 1;                      // smallest K with the lowest (CV) error rate
};

// Refused: NaN in X or y, class values that are not integers, one class, a
// class of one sample, maxK < 1 or above the samples outside the largest
// segment (above n without segments), Minkowski with P <= 0, bad weights
// codes or a bad segment vector.
Result fitKnn(const arma::mat& X, const arma::vec& y, const KnnParameters& params, KnnResult& result);
Result predictKnn(const KnnResult& model, const arma::mat& Xnew, int K, arma::vec& classes, QString& message);

} // namespace KNN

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
// Without initial centroids or refined start, k distinct samples drawn
// with the seed start it.
struct KMeansResult
{
    Result status = ResultError;
    QString message;
    CDataPretreat::CenterScaler xScaler;
    arma::uvec labels;                 // n: 0-based cluster of every sample
    arma::mat centroids;               // k x p, original units
    arma::mat centroidsPreprocessed;   // k x p, in the preprocessed space
    arma::mat distances;               // n x k: distance of every sample to every centroid
    arma::uvec clusterSizes;           // k
    arma::vec withinSum;               // k: sum of the members' distances to their centroid
    double totalWithin = 0;            // sum of withinSum
    int iterations = 0;                // passes of the last run
    bool converged = false;            // no sample moved in the last pass
    KMeansParameters parameters;
};

Result fitKMeans(const arma::mat& X, const KMeansParameters& params, KMeansResult& result);
// Nearest centroid of new samples (0-based) and their distances (n x k).
Result predictKMeans(const KMeansResult& model, const arma::mat& Xnew, arma::uvec& labels, arma::mat& distances,
                     QString& message);

} // namespace KMeans

namespace HCA {

enum HCALinkageMethods { SingleLinkage = 0, CompleteLinkage = 1, AverageLinkage = 2, MedianLinkage = 3, WardLinkage = 4 };

struct HcaParameters
{
    HCALinkageMethods linkage = AverageLinkage;
    Gfun::Distance_Type distance = Gfun::Euclidean;   // Ward always works on squared Euclidean distances
    int P = 2;
    CDataPretreat::CenterMethod center = CDataPretreat::CenterNone;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
    arma::rowvec xWeights;
    int threads = 1;
    const KVB_OrvaneDLL_Control_Data* control = nullptr;
    KVB_OrvaneDLL_CallBackFun progress = nullptr;   // after each stage of the work
    void* progressContext = nullptr;
};

// One node of the clustering tree. Leaves are nodes 0..n-1 (sample i is
// node i); the k-th merge makes node n + k; the root is node 2n - 2.
struct HcaTreeNode
{
    int parent = -1;                    // -1 for the root
    int firstChild = -1;                // -1 for a leaf
    int secondChild = -1;
    std::vector<arma::uword> samples;   // 0-based sample indices of the sub-tree (a leaf: its sample)
    double height = 0;                  // linkage distance of the merge (0 for a leaf)
};

// Agglomerative clustering: the two clusters at the smallest linkage
// distance are merged, distances to the new cluster by the Lance-Williams
// formulas: single min, complete max, average size-weighted mean, median
// sqrt(d1²/2 + d2²/2 - d12²/4) (as scipy), Ward
// ((n_i+n_k) d_ik + (n_j+n_k) d_jk - n_k d_ij) / (n_i+n_j+n_k) on squared
// Euclidean distances, so its heights are the squares of scipy's 'ward'.
// The first child is the node of the smaller number. The merges are found
// as scipy finds them, in O(n^2) time for all but median: single linkage as
// the minimum spanning tree (Prim), complete, average and Ward by
// nearest-neighbour chains, then ordered by height (ties in the order found);
// median linkage, which is not reducible, by the closest pair of each step.
struct HcaResult
{
    Result status = ResultError;
    QString message;
    arma::mat linkage;                  // (n-1) x 4: first node, second node, height, samples (scipy's layout)
    std::vector<HcaTreeNode> nodes;     // 2n - 1 nodes
    int root = -1;
};

// Refused: fewer than 2 samples, NaN in X, Minkowski with P <= 0, an
// unknown linkage; a distance undefined for some pair (NaN) as well.
Result fitHca(const arma::mat& X, const HcaParameters& params, HcaResult& result);

} // namespace HCA

} // namespace KVB
