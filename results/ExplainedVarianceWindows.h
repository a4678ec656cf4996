#pragma once
// The explained-variance windows of each model kind: MdiModelXYERCalValBase
// as it is, but for PCA, whose models have no Y.

#include "results/MdiModelOrthXYERCalValBase.h"
#include "results/MdiModelXYERCalValBase.h"

class MdiPCRXYERCalVal : public MdiModelXYERCalValBase
{
    Q_OBJECT
public:
    using MdiModelXYERCalValBase::MdiModelXYERCalValBase;
};

class MdiPLSXYERCalVal : public MdiModelXYERCalValBase
{
    Q_OBJECT
public:
    using MdiModelXYERCalValBase::MdiModelXYERCalValBase;
};

class MdiPLSDAXYERCalVal : public MdiModelXYERCalValBase
{
    Q_OBJECT
public:
    using MdiModelXYERCalValBase::MdiModelXYERCalValBase;
};

// A PCA model has no Y: "Dependent Variable y" stays disabled.
class MdiPCAExplained : public MdiModelXYERCalValBase
{
    Q_OBJECT
public:
    MdiPCAExplained(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
        : MdiModelXYERCalValBase(plotPage, node)
    {
        if (m_yAction)
            m_yAction->setEnabled(false);
    }
};

// The explained-variance windows of O-PLS and O-PLS-DA models:
// MdiModelOrthXYERCalValBase as it is.

class MdiOPLSXYERCalVal : public MdiModelOrthXYERCalValBase
{
    Q_OBJECT
public:
    using MdiModelOrthXYERCalValBase::MdiModelOrthXYERCalValBase;
};

class MdiOPLSDAXYERCalVal : public MdiModelOrthXYERCalValBase
{
    Q_OBJECT
public:
    using MdiModelOrthXYERCalValBase::MdiModelOrthXYERCalValBase;
};
