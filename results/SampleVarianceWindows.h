#pragma once
// The per-sample variance windows of each model kind:
// MdiModelXOrY_ERCalValBase as it is.

#include "results/MdiModelOrthXOrY_ERCalValBase.h"
#include "results/MdiModelXOrY_ERCalValBase.h"

class MdiPCACalValERSamples : public MdiModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    using MdiModelXOrY_ERCalValBase::MdiModelXOrY_ERCalValBase;
};

class MdiPCRXOrY_ERCalVal : public MdiModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    using MdiModelXOrY_ERCalValBase::MdiModelXOrY_ERCalValBase;
};

class MdiPLSXOrY_ERCalVal : public MdiModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    using MdiModelXOrY_ERCalValBase::MdiModelXOrY_ERCalValBase;
};

class MdiPLSDAXOrY_ERCalVal : public MdiModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    using MdiModelXOrY_ERCalValBase::MdiModelXOrY_ERCalValBase;
};

// The per-sample variance windows of O-PLS and O-PLS-DA models:
// MdiModelOrthXOrY_ERCalValBase as it is.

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
