#pragma once
// The explained-variance windows of O-PLS and O-PLS-DA models:
// MdiModelOrthXYERCalValBase as it is.

#include "results/MdiModelOrthXYERCalValBase.h"

class MdiOPLSXYERCalVal : public MdiModelOrthXYERCalValBase
{
    Q_OBJECT
public:
    using MdiModelOrthXYERCalValBase::MdiModelOrthXYERCalValBase;
};

class MdiOPLSDAXYERCalVal : public MdiModelOrthXYERCalValBase
{
    Q_OBJECT
public:
    using MdiModelOrthXYERCalValBase::MdiModelOrthXYERCalValBase;
};
