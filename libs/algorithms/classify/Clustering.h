#pragma once

// K-nearest neighbours, K-means and hierarchical clustering on the distances
// of Gfun::pdist (the 16 codes of Distance_Type; Minkowski needs P > 0).
// X is centred and scaled (center, scale, xWeights) before any distance is
// taken, fitted on the training rows. Where a distance needs column
// statistics (standardized Euclidean, Mahalanobis: Gfun::DistanceMetric),
// they are taken of the training rows alone and kept with the model (KNN:
// the training samples, in a cross-validation those outside the segment;
// K-means: the samples clustered), so that no sample's distances depend on
// the other samples measured with it.
//
// One header for the three methods; each lives in its own file pair.

#include "algorithms/classify/Hca.h"
#include "algorithms/classify/KMeans.h"
#include "algorithms/classify/Knn.h"
