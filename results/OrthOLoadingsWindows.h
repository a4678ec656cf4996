#pragma once
// The orthogonal loadings windows of O-PLS and O-PLS-DA models:
// MdiModelOrthOLoadingsBase as it is. They have no meta-object of their
// own: they answer with the base's.

#include "results/MdiModelOrthOLoadingsBase.h"

class MdiOPLSOLoading : public MdiModelOrthOLoadingsBase
{
public:
    using MdiModelOrthOLoadingsBase::MdiModelOrthOLoadingsBase;
};

class MdiOPLSDAOLoading : public MdiModelOrthOLoadingsBase
{
public:
    using MdiModelOrthOLoadingsBase::MdiModelOrthOLoadingsBase;
};
