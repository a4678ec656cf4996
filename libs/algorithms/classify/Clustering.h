#pragma once

// K-nearest neighbours, K-means and hierarchical clustering on the distances
// of Gfun::pdist (the 16 codes of Distance_Type; Minkowski needs P > 0).
// X is centred and scaled (center, scale, xWeights) before any distance is
// taken, fitted on the training rows. Where a distance needs column
// statistics (standardized Euclidean, Mahalanobis), they are taken over the
// rows whose distances are computed together: the training and the query
// samples of a cross-validation segment or prediction.
//
// One header for the three methods; each lives in its own file pair.

#include "algorithms/classify/Hca.h"
#include "algorithms/classify/KMeans.h"
#include "algorithms/classify/Knn.h"
