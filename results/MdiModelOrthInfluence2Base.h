#pragma once

#include "results/MdiModelInfluence2Base.h"

// The influence window of an O-PLS or O-PLS-DA model: the influence window
// of every model kind over the model series, offered from model 1
// ("PC1 + 1") on; combo item c draws column c + 1 of the T² (or leverage)
// and Q residual matrices. The validation points take the cross-validated
// Q residuals.
class MdiModelOrthInfluence2Base : public MdiModelInfluence2Base
{
    Q_OBJECT
public:
    MdiModelOrthInfluence2Base(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
        : MdiModelInfluence2Base(plotPage, node, true)
    {
    }
};
