#pragma once
// The regression coefficients windows of O-PLS and O-PLS-DA models:
// MdiModelOrthBetaCoefficientsBase as it is.

#include "results/MdiModelOrthBetaCoefficientsBase.h"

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
