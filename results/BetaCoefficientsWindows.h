#pragma once
// The regression coefficients windows of each regression kind:
// MdiModelBetaCoefficientsBase as it is.

#include "results/MdiModelBetaCoefficientsBase.h"

class MdiPCRBetaCoefficients : public MdiModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    using MdiModelBetaCoefficientsBase::MdiModelBetaCoefficientsBase;
};

class MdiPLSBetaCoefficients : public MdiModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    using MdiModelBetaCoefficientsBase::MdiModelBetaCoefficientsBase;
};

class MdiPLSDABetaCoefficients : public MdiModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    using MdiModelBetaCoefficientsBase::MdiModelBetaCoefficientsBase;
};

class MdiMLRBetaCoefficients : public MdiModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    using MdiModelBetaCoefficientsBase::MdiModelBetaCoefficientsBase;
};
