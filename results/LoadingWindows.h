#pragma once
// The loadings windows of each model kind, O-PLS and O-PLS-DA included:
// MdiModelLoadingBase as it is. Only the PCA class has a meta-object of
// its own; the others answer with the base's.

#include "results/MdiModelLoadingBase.h"

class MdiPCALoadings : public MdiModelLoadingBase
{
    Q_OBJECT
public:
    using MdiModelLoadingBase::MdiModelLoadingBase;
};

class MdiPCRLoading : public MdiModelLoadingBase
{
public:
    using MdiModelLoadingBase::MdiModelLoadingBase;
};

class MdiPLSLoading : public MdiModelLoadingBase
{
public:
    using MdiModelLoadingBase::MdiModelLoadingBase;
};

class MdiPLSDALoading : public MdiModelLoadingBase
{
public:
    using MdiModelLoadingBase::MdiModelLoadingBase;
};

class MdiOPLSLoading : public MdiModelLoadingBase
{
public:
    using MdiModelLoadingBase::MdiModelLoadingBase;
};

class MdiOPLSDALoading : public MdiModelLoadingBase
{
public:
    using MdiModelLoadingBase::MdiModelLoadingBase;
};
