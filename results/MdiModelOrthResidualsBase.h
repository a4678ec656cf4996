#pragma once

#include "results/MdiModelResidualsBase.h"

// The residuals window of an O-PLS or O-PLS-DA model: each sample's Q
// residual for one model of the series, offered from model 1 ("PC1 + 1")
// on, combo item c drawing column c + 1 of the residual matrix.
class MdiModelOrthResidualsBase : public MdiModelResidualsBase
{
    Q_OBJECT
public:
    MdiModelOrthResidualsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
        : MdiModelResidualsBase(plotPage, node, true)
    {
    }
};
