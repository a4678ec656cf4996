#pragma once

#include "results/MdiModelPredictedReferenceBase.h"

// The predicted versus reference window of an O-PLS or O-PLS-DA model: the
// window of every regression kind over the model series, offered from
// model 1 ("PC1 + 1") on; component item c draws the predictions of model
// c + 1 against the reference values, for the calibration fit and the
// cross-validated fit.
class MdiModelOrthPredictedReferenceBase : public MdiModelPredictedReferenceBase
{
    Q_OBJECT
public:
    MdiModelOrthPredictedReferenceBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
        : MdiModelPredictedReferenceBase(plotPage, node, true)
    {
    }
};
