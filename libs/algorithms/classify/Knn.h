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
// training set, themselves included. The standardized Euclidean and
// Mahalanobis distances weigh the variables by the training samples (the
// metric of trainingData; in a cross-validation, of the samples outside the
// segment), so a sample's class does not depend on the samples classified
// with it.
struct KnnResult
{
    Result status = ResultError;
    QString message;
    KnnParameters parameters;           // as fitted (cvIndex kept)
    CDataPretreat::CenterScaler xScaler;
    arma::mat trainingData;             // n x p preprocessed training rows
    Gfun::DistanceMetric metric;        // standardized Euclidean, Mahalanobis: that of trainingData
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

} // namespace KVB
