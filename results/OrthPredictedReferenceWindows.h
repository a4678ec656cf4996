#pragma once
// The predicted versus reference windows of the O-PLS model kinds:
// MdiModelOrthPredictedReferenceBase as it is.

#include "results/MdiModelOrthPredictedReferenceBase.h"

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
