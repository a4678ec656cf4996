#pragma once
// The per-sample variance windows of each model kind:
// MdiModelXOrY_ERCalValBase as it is.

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
