#pragma once
// The predicted versus reference windows of each regression kind:
// MdiModelPredictedReferenceBase as it is.

#include "results/MdiModelPredictedReferenceBase.h"

class MdiPCRPredictedReference : public MdiModelPredictedReferenceBase
{
    Q_OBJECT
public:
    using MdiModelPredictedReferenceBase::MdiModelPredictedReferenceBase;
};

class MdiPLSPredictedReference : public MdiModelPredictedReferenceBase
{
    Q_OBJECT
public:
    using MdiModelPredictedReferenceBase::MdiModelPredictedReferenceBase;
};

class MdiPLSDAPredictedReference : public MdiModelPredictedReferenceBase
{
    Q_OBJECT
public:
    using MdiModelPredictedReferenceBase::MdiModelPredictedReferenceBase;
};

class MdiMLRPredictedReference : public MdiModelPredictedReferenceBase
{
    Q_OBJECT
public:
    using MdiModelPredictedReferenceBase::MdiModelPredictedReferenceBase;
};

class MdiSVCPredictedReference : public MdiModelPredictedReferenceBase
{
    Q_OBJECT
public:
    using MdiModelPredictedReferenceBase::MdiModelPredictedReferenceBase;
};

class MdiSVRPredictedReference : public MdiModelPredictedReferenceBase
{
    Q_OBJECT
public:
    using MdiModelPredictedReferenceBase::MdiModelPredictedReferenceBase;
};
