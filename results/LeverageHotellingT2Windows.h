#pragma once
// The Hotelling T² and leverage windows of each model kind:
// MdiModelLeverageHotellingsT2Base as it is.

#include "results/MdiModelLeverageHotellingsT2Base.h"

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
