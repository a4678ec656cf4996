#pragma once
// The scores windows of each model kind: MdiModelScoresBase as it is.

#include "results/MdiModelOrthOScoreBase.h"
#include "results/MdiModelOrthScoresBase.h"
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

// The scores windows of O-PLS and O-PLS-DA models: MdiModelOrthScoresBase
// as it is.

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

// The orthogonal scores windows of the O-PLS model kinds:
// MdiModelOrthOScoreBase as it is (the base's meta-object serves them).

class MdiOPLSOScore : public MdiModelOrthOScoreBase
{
public:
    using MdiModelOrthOScoreBase::MdiModelOrthOScoreBase;
};

class MdiOPLSDAOScore : public MdiModelOrthOScoreBase
{
public:
    using MdiModelOrthOScoreBase::MdiModelOrthOScoreBase;
};
