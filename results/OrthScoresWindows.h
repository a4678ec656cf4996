#pragma once
// The scores windows of O-PLS and O-PLS-DA models: MdiModelOrthScoresBase
// as it is.

#include "results/MdiModelOrthScoresBase.h"

class MdiOPLSScores : public MdiModelOrthScoresBase
{
    Q_OBJECT
public:
    using MdiModelOrthScoresBase::MdiModelOrthScoresBase;
};

class MdiOPLSDAScores : public MdiModelOrthScoresBase
{
    Q_OBJECT
public:
    using MdiModelOrthScoresBase::MdiModelOrthScoresBase;
};
