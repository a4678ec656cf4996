#pragma once

#include <armadillo>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/ModelCodes.h"

namespace KVB {

// Parameters of multiple linear regression (fitMlr).
struct MlrParameters
{
    // With intercept: X and Y are mean-centred for the fit (the least-squares
    // intercept); without: the fit goes through the origin. The centring
    // code of the command does not change this.
    bool withIntercept = true;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
    arma::rowvec xWeights;   // empty, or one weight > 0 per X column
    arma::Col<unsigned int> cvIndex;   // empty: no cross-validation
    const KVB_OrvaneDLL_Control_Data* control = nullptr;   // polled between segments; may be null
};

} // namespace KVB
