#pragma once
// The loading weights windows of PLS and PLS-DA:
// MdiModelLoadingWeightsBase as it is. The biplot window has no classes of
// its own: MdiModelBiPlotBase serves every model kind.

#include "results/MdiModelBiPlotBase.h"
#include "results/MdiModelLoadingWeightsBase.h"

class MdiPLSLoadingWeights : public MdiModelLoadingWeightsBase
{
    Q_OBJECT
public:
    using MdiModelLoadingWeightsBase::MdiModelLoadingWeightsBase;
};

class MdiPLSDALoadingWeights : public MdiModelLoadingWeightsBase
{
    Q_OBJECT
public:
    using MdiModelLoadingWeightsBase::MdiModelLoadingWeightsBase;
};
