#pragma once
// The loading weights windows of PLS and PLS-DA:
// MdiModelLoadingWeightsBase as it is (O-PLS and O-PLS-DA below). The
// biplot window has no classes of its own: MdiModelBiPlotBase serves every
// model kind.

#include "results/MdiModelBiPlotBase.h"
#include "results/MdiModelLoadingWeightsBase.h"
#include "results/MdiModelOrthLoadingWeightsBase.h"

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

// The loading weights windows of O-PLS and O-PLS-DA models:
// MdiModelOrthLoadingWeightsBase as it is.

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
