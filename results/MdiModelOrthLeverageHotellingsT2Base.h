#pragma once

#include "results/MdiModelLeverageHotellingsT2Base.h"

// The Hotelling T² and leverage window of an O-PLS or O-PLS-DA model: the
// window of every model kind over the model series, offered from model 1
// ("PC1 + 1") on. Combo item c draws column c + 1 of the T² or leverage
// matrix and, in the T² view, the limit of column c of the limit matrix.
class MdiModelOrthLeverageHotellingsT2Base : public MdiModelLeverageHotellingsT2Base
{
    Q_OBJECT
public:
    MdiModelOrthLeverageHotellingsT2Base(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
        : MdiModelLeverageHotellingsT2Base(plotPage, node, true)
    {
    }
};
