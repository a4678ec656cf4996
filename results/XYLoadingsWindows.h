#pragma once
// The X and Y loadings windows of PCR, PLS and PLS-DA: over the variables
// (MdiModelExteriorXYLoadingsBase) and component against component
// (MdiModelXYLoadingsBase), each as it is.

#include "results/MdiModelExteriorXYLoadingsBase.h"
#include "results/MdiModelOrthExteriorXYLoadingsBase.h"
#include "results/MdiModelOrthXYLoadingsBase.h"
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

// The loadings scatter windows (component against component) of O-PLS
// and O-PLS-DA models: MdiModelOrthXYLoadingsBase as it is.

class MdiOPLSDAXYLoadings : public MdiModelOrthXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelOrthXYLoadingsBase::MdiModelOrthXYLoadingsBase;
};

class MdiOPLSXYLoadings : public MdiModelOrthXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelOrthXYLoadingsBase::MdiModelOrthXYLoadingsBase;
};

// The X and Y loadings windows (over the variables) of O-PLS and O-PLS-DA
// models: MdiModelOrthExteriorXYLoadingsBase as it is.

class MdiOPLSDAExteriorXYLoadings : public MdiModelOrthExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelOrthExteriorXYLoadingsBase::MdiModelOrthExteriorXYLoadingsBase;
};

class MdiOPLSExteriorXYLoadings : public MdiModelOrthExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    using MdiModelOrthExteriorXYLoadingsBase::MdiModelOrthExteriorXYLoadingsBase;
};
