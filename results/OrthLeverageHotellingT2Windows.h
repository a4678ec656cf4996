#pragma once
// The Hotelling T² and leverage windows of the O-PLS model kinds:
// MdiModelOrthLeverageHotellingsT2Base as it is.

#include "results/MdiModelOrthLeverageHotellingsT2Base.h"

class MdiOPLSLeverageHotellingT2 : public MdiModelOrthLeverageHotellingsT2Base
{
    Q_OBJECT
public:
    using MdiModelOrthLeverageHotellingsT2Base::MdiModelOrthLeverageHotellingsT2Base;
};

class MdiOPLSDALeverageHotellingT2 : public MdiModelOrthLeverageHotellingsT2Base
{
    Q_OBJECT
public:
    using MdiModelOrthLeverageHotellingsT2Base::MdiModelOrthLeverageHotellingsT2Base;
};
