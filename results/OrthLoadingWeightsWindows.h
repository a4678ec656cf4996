#pragma once
// The loading weights windows of O-PLS and O-PLS-DA models:
// MdiModelOrthLoadingWeightsBase as it is.

#include "results/MdiModelOrthLoadingWeightsBase.h"

class MdiOPLSLoadingWeights : public MdiModelOrthLoadingWeightsBase
{
    Q_OBJECT
public:
    using MdiModelOrthLoadingWeightsBase::MdiModelOrthLoadingWeightsBase;
};

class MdiOPLSDALoadingWeights : public MdiModelOrthLoadingWeightsBase
{
    Q_OBJECT
public:
    using MdiModelOrthLoadingWeightsBase::MdiModelOrthLoadingWeightsBase;
};
