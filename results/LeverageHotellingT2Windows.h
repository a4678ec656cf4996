#pragma once
// The Hotelling T² and leverage windows of each model kind:
// MdiModelLeverageHotellingsT2Base as it is.

#include "results/MdiModelLeverageHotellingsT2Base.h"
#include "results/MdiModelOrthLeverageHotellingsT2Base.h"

class MdiPCALeverageHotellingT2 : public MdiModelLeverageHotellingsT2Base
{
    Q_OBJECT
public:
    using MdiModelLeverageHotellingsT2Base::MdiModelLeverageHotellingsT2Base;
};

class MdiPCRLeverageHotellingT2 : public MdiModelLeverageHotellingsT2Base
{
    Q_OBJECT
public:
    using MdiModelLeverageHotellingsT2Base::MdiModelLeverageHotellingsT2Base;
};

class MdiPLSLeverageHotellingT2 : public MdiModelLeverageHotellingsT2Base
{
    Q_OBJECT
public:
    using MdiModelLeverageHotellingsT2Base::MdiModelLeverageHotellingsT2Base;
};

class MdiPLSDALeverageHotellingT2 : public MdiModelLeverageHotellingsT2Base
{
    Q_OBJECT
public:
    using MdiModelLeverageHotellingsT2Base::MdiModelLeverageHotellingsT2Base;
};

// The Hotelling T² and leverage windows of the O-PLS model kinds:
// MdiModelOrthLeverageHotellingsT2Base as it is.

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
