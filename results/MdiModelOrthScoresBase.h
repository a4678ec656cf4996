#pragma once

#include "results/MdiModelScoresBase.h"

// The scores window of an O-PLS or O-PLS-DA model: the predictive score of
// one model of the series against that of another, for the calibration
// and the validation samples, without a confidence ellipse. Item k of the
// X and Y combos is model k + 1 ("PC1 + %1"); marks samples, each point its
// own sample.
class MdiModelOrthScoresBase : public MdiModelScoresBase
{
    Q_OBJECT
public:
    MdiModelOrthScoresBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
        : MdiModelScoresBase(plotPage, node, Columns::ModelSeries)
    {
    }
};
