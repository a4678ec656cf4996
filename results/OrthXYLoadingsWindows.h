#pragma once
// The loadings scatter windows (component against component) of O-PLS
// and O-PLS-DA models: MdiModelOrthXYLoadingsBase as it is.

#include "results/MdiModelOrthXYLoadingsBase.h"

class MdiOPLSDAXYLoadings : public MdiModelOrthXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelOrthXYLoadingsBase::MdiModelOrthXYLoadingsBase;
};

class MdiOPLSXYLoadings : public MdiModelOrthXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelOrthXYLoadingsBase::MdiModelOrthXYLoadingsBase;
};
