#pragma once
// The residuals windows of the O-PLS model kinds: MdiModelOrthResidualsBase
// as it is.

#include "results/MdiModelOrthResidualsBase.h"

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
