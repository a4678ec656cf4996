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
