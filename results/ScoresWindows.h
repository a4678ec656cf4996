#pragma once
// The scores windows of each model kind: MdiModelScoresBase as it is.

#include "results/MdiModelScoresBase.h"

class MdiPCAScores : public MdiModelScoresBase
{
    Q_OBJECT
public:
    using MdiModelScoresBase::MdiModelScoresBase;
};

class MdiPCRScores : public MdiModelScoresBase
{
    Q_OBJECT
public:
    using MdiModelScoresBase::MdiModelScoresBase;
};

class MdiPLSScores : public MdiModelScoresBase
{
    Q_OBJECT
public:
    using MdiModelScoresBase::MdiModelScoresBase;
};

class MdiPLSDAScores : public MdiModelScoresBase
{
    Q_OBJECT
public:
    using MdiModelScoresBase::MdiModelScoresBase;
};
