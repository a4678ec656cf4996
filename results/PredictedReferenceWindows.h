/*
 * Gives each model kind a window class of its own for predicted versus reference plots, on top of
 * two shared bases. The classes add no data and override nothing, so a change of behaviour in a
 * base reaches each kind derived from it. Q_OBJECT gives each class its own meta-object, so
 * className() and qobject_cast can tell the kinds apart.
 */
#pragma once
// The predicted versus reference windows of each regression kind:
// MdiModelPredictedReferenceBase as it is.

#include "results/MdiModelOrthPredictedReferenceBase.h"
#include "results/MdiModelPredictedReferenceBase.h"

// The using declaration takes over the base's constructors with their parameters and access, so a
// changed signature there needs no edit here.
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

// The predicted versus reference windows of the O-PLS model kinds:
// MdiModelOrthPredictedReferenceBase as it is.

class MdiOPLSPredictedReference : public MdiModelOrthPredictedReferenceBase
{
    Q_OBJECT
public:
    using MdiModelOrthPredictedReferenceBase::MdiModelOrthPredictedReferenceBase;
};

class MdiOPLSDAPredictedReference : public MdiModelOrthPredictedReferenceBase
{
    Q_OBJECT
public:
    using MdiModelOrthPredictedReferenceBase::MdiModelOrthPredictedReferenceBase;
};
