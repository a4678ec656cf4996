#pragma once
// The loadings windows of each model kind, O-PLS and O-PLS-DA included:
// MdiModelLoadingBase as it is. Only the PCA class has a meta-object of
// its own; the others answer with the base's.

#include "results/MdiModelLoadingBase.h"
#include "results/MdiModelOrthOLoadingsBase.h"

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

// The orthogonal loadings windows of O-PLS and O-PLS-DA models:
// MdiModelOrthOLoadingsBase as it is. They have no meta-object of their
// own: they answer with the base's.

class MdiOPLSOLoading : public MdiModelOrthOLoadingsBase
{
public:
    using MdiModelOrthOLoadingsBase::MdiModelOrthOLoadingsBase;
};

class MdiOPLSDAOLoading : public MdiModelOrthOLoadingsBase
{
public:
    using MdiModelOrthOLoadingsBase::MdiModelOrthOLoadingsBase;
};
