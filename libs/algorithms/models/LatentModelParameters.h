#pragma once

#include <armadillo>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/ModelCodes.h"

namespace KVB {

// Which latent-variable model fitLatentModel builds.
enum class LatentModelKind { PCA, PCR, PLS };

// Everything fitLatentModel needs besides the data. The process-wide
// switches (gCalculate_x_residual, gHotellingT2_limit_F, gOpenMP_core_num)
// are copied in by the caller; the computation reads no global.
struct LatentModelParameters
{
    LatentModelKind kind = LatentModelKind::PLS;
    // PCA and PCR: PCA::PCA_Algorithm (0 SVD, 1 NIPALS); PLS:
    // PLS1::PLS_Algorithm (0 SIMPLS, 1 NIPALS, 2 kernel).
    int algorithm = PLS1::PLS_NIPALS;
    int maxComponents = 10;
    // Applied to X and to Y alike, fitted on the calibration rows of each
    // fit (the whole set, then each cross-validation part).
    CDataPretreat::CenterMethod center = CDataPretreat::CenterMean;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
    arma::rowvec xWeights;   // empty, or one weight >= 0 per X column
    arma::rowvec yWeights;   // empty, or one weight > 0 per Y column
    // Segment of every calibration sample (see Gfun::makeCVindex); empty
    // for no cross-validation.
    arma::Col<unsigned int> cvIndex;
    // Also compute the X-residual results of the cross-validated samples
    // (gCalculate_x_residual). The calibration X residuals are always made.
    bool computeXResiduals = false;
    // Hotelling T² limit convention (gHotellingT2_limit_F).
    bool t2LimitF = true;
    // Worker threads, BLAS threads included (KVB::allowedThreadCount()); 0 or
    // less means 1.
    int threads = 1;
    // Polled between cross-validation segments; may be null.
    const KVB_OrvaneDLL_Control_Data* control = nullptr;
    // Told after each fit; called from worker threads, one call at a time.
    KVB_OrvaneDLL_CallBackFun progress = nullptr;
    void* progressContext = nullptr;
};

} // namespace KVB
