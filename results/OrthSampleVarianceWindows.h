#pragma once
// The per-sample variance windows of O-PLS and O-PLS-DA models:
// MdiModelOrthXOrY_ERCalValBase as it is.

#include "results/MdiModelOrthXOrY_ERCalValBase.h"

class MdiOPLSXOrY_ERCalVal : public MdiModelOrthXOrY_ERCalValBase
{
    Q_OBJECT
public:
    using MdiModelOrthXOrY_ERCalValBase::MdiModelOrthXOrY_ERCalValBase;
};

class MdiOPLSDAXOrY_ERCalVal : public MdiModelOrthXOrY_ERCalValBase
{
    Q_OBJECT
public:
    using MdiModelOrthXOrY_ERCalValBase::MdiModelOrthXOrY_ERCalValBase;
};
