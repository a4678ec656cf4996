#pragma once
// The influence windows of the O-PLS model kinds: MdiModelOrthInfluence2Base
// as it is.

#include "results/MdiModelOrthInfluence2Base.h"

class MdiOPLSInfluence2 : public MdiModelOrthInfluence2Base
{
    Q_OBJECT
public:
    using MdiModelOrthInfluence2Base::MdiModelOrthInfluence2Base;
};

class MdiOPLSDAInfluence2 : public MdiModelOrthInfluence2Base
{
    Q_OBJECT
public:
    using MdiModelOrthInfluence2Base::MdiModelOrthInfluence2Base;
};
