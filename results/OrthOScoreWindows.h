#pragma once
// The orthogonal scores windows of the O-PLS model kinds:
// MdiModelOrthOScoreBase as it is (the base's meta-object serves them).

#include "results/MdiModelOrthOScoreBase.h"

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
