#pragma once
// The X and Y loadings windows (over the variables) of O-PLS and O-PLS-DA
// models: MdiModelOrthExteriorXYLoadingsBase as it is.

#include "results/MdiModelOrthExteriorXYLoadingsBase.h"

class MdiOPLSDAExteriorXYLoadings : public MdiModelOrthExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelOrthExteriorXYLoadingsBase::MdiModelOrthExteriorXYLoadingsBase;
};

class MdiOPLSExteriorXYLoadings : public MdiModelOrthExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelOrthExteriorXYLoadingsBase::MdiModelOrthExteriorXYLoadingsBase;
};
