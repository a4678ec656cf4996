#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/pretreat/ComputeContext.h"
#include "algorithms/pretreat/Pdist.h"
#include "algorithms/Result.h"

// Checks and distances shared by K-nearest neighbours, K-means and
// hierarchical clustering.

namespace KVB {

// Waits while the run is paused; true once it is cancelled.
bool cluCancelled(const KVB_OrvaneDLL_Control_Data* control);
// Refuses an empty X and non-finite values (naming the first one).
Result cluCheckFinite(const arma::mat& X, QString& message);
// Refuses unknown distance codes and Minkowski with P <= 0.
Result cluCheckDistance(Gfun::Distance_Type type, int P, QString& message);
// Distances of the rows of Q (queries) to the rows of R: Gfun::crossDistances,
// the standardized Euclidean and Mahalanobis distances under `metric`, the
// training samples' (Gfun::distanceMetric; unused by the other measures).
Result cluCrossDistances(const arma::mat& Q, const arma::mat& R, Gfun::Distance_Type type, int P,
                         const Gfun::DistanceMetric& metric, const ComputeContext& ctx, arma::mat& D);

} // namespace KVB
