#pragma once
// The X and Y loadings windows of PCR, PLS and PLS-DA: over the variables
// (MdiModelExteriorXYLoadingsBase) and component against component
// (MdiModelXYLoadingsBase), each as it is.

#include "results/MdiModelExteriorXYLoadingsBase.h"
#include "results/MdiModelXYLoadingsBase.h"

class MdiPCRExteriorXYLoadings : public MdiModelExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelExteriorXYLoadingsBase::MdiModelExteriorXYLoadingsBase;
};

class MdiPLSExteriorXYLoadings : public MdiModelExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelExteriorXYLoadingsBase::MdiModelExteriorXYLoadingsBase;
};

class MdiPLSDAExteriorXYLoadings : public MdiModelExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelExteriorXYLoadingsBase::MdiModelExteriorXYLoadingsBase;
};

class MdiPCRXYLoadings : public MdiModelXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelXYLoadingsBase::MdiModelXYLoadingsBase;
};

class MdiPLSXYLoadings : public MdiModelXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelXYLoadingsBase::MdiModelXYLoadingsBase;
};

class MdiPLSDAXYLoadings : public MdiModelXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelXYLoadingsBase::MdiModelXYLoadingsBase;
};
