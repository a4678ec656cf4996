#pragma once
// The regression coefficients windows of each regression kind:
// MdiModelBetaCoefficientsBase as it is.

#include "results/MdiModelBetaCoefficientsBase.h"
#include "results/MdiModelOrthBetaCoefficientsBase.h"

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

// The regression coefficients windows of O-PLS and O-PLS-DA models:
// MdiModelOrthBetaCoefficientsBase as it is.

class MdiOPLSDABetaCoefficients : public MdiModelOrthBetaCoefficientsBase
{
    Q_OBJECT
public:
    using MdiModelOrthBetaCoefficientsBase::MdiModelOrthBetaCoefficientsBase;
};

class MdiOPLSBetaCoefficients : public MdiModelOrthBetaCoefficientsBase
{
    Q_OBJECT
public:
    using MdiModelOrthBetaCoefficientsBase::MdiModelOrthBetaCoefficientsBase;
};
