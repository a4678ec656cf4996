#pragma once
// The residuals windows of each model kind: MdiModelResidualsBase as it is.

#include "results/MdiModelOrthResidualsBase.h"
#include "results/MdiModelResidualsBase.h"

class MdiPCAResiduals : public MdiModelResidualsBase
{
    Q_OBJECT
public:
    using MdiModelResidualsBase::MdiModelResidualsBase;
};

class MdiPCRResiduals : public MdiModelResidualsBase
{
    Q_OBJECT
public:
    using MdiModelResidualsBase::MdiModelResidualsBase;
};

class MdiPLSResiduals : public MdiModelResidualsBase
{
    Q_OBJECT
public:
    using MdiModelResidualsBase::MdiModelResidualsBase;
};

class MdiPLSDAResiduals : public MdiModelResidualsBase
{
    Q_OBJECT
public:
    using MdiModelResidualsBase::MdiModelResidualsBase;
};

// The residuals windows of the O-PLS model kinds: MdiModelOrthResidualsBase
// as it is.

class MdiOPLSResiduals : public MdiModelOrthResidualsBase
{
    Q_OBJECT
public:
    using MdiModelOrthResidualsBase::MdiModelOrthResidualsBase;
};

class MdiOPLSDAResiduals : public MdiModelOrthResidualsBase
{
    Q_OBJECT
public:
    using MdiModelOrthResidualsBase::MdiModelOrthResidualsBase;
};
