#pragma once
// The S-plot windows of O-PLS and O-PLS-DA models: MdiModelOrthSplotBase as
// it is.

#include "results/MdiModelOrthSplotBase.h"

class MdiModelOPLSSplot : public MdiModelOrthSplotBase
{
    Q_OBJECT
public:
    using MdiModelOrthSplotBase::MdiModelOrthSplotBase;
};

class MdiModelOPLSDASplot : public MdiModelOrthSplotBase
{
    Q_OBJECT
public:
    using MdiModelOrthSplotBase::MdiModelOrthSplotBase;
};
