#pragma once
// The influence windows of each model kind: MdiModelInfluence2Base as it
// is. The PCA influence result of its own kind has MdiPCAInfluence.

#include "results/MdiModelInfluence2Base.h"
#include "results/MdiModelOrthInfluence2Base.h"
#include "results/MdiPCAInfluence.h"

class MdiPCAInfluence2 : public MdiModelInfluence2Base
{
    Q_OBJECT
public:
    using MdiModelInfluence2Base::MdiModelInfluence2Base;
};

class MdiPCRInfluence2 : public MdiModelInfluence2Base
{
    Q_OBJECT
public:
    using MdiModelInfluence2Base::MdiModelInfluence2Base;
};

class MdiPLSInfluence2 : public MdiModelInfluence2Base
{
    Q_OBJECT
public:
    using MdiModelInfluence2Base::MdiModelInfluence2Base;
};

class MdiPLSDAInfluence2 : public MdiModelInfluence2Base
{
    Q_OBJECT
public:
    using MdiModelInfluence2Base::MdiModelInfluence2Base;
};

// The influence windows of the O-PLS model kinds: MdiModelOrthInfluence2Base
// as it is.

class MdiOPLSInfluence2 : public MdiModelOrthInfluence2Base
{
    Q_OBJECT
public:
    using MdiModelOrthInfluence2Base::MdiModelOrthInfluence2Base;
};

class MdiOPLSDAInfluence2 : public MdiModelOrthInfluence2Base
{
    Q_OBJECT
public:
    using MdiModelOrthInfluence2Base::MdiModelOrthInfluence2Base;
};
