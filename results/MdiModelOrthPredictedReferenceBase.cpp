/*
 * Opens the shared predicted versus reference window with orthModels set, which changes its
 * titles, its component list and the prediction column it draws.
 */
#include "results/MdiModelOrthPredictedReferenceBase.h"

MdiModelOrthPredictedReferenceBase::MdiModelOrthPredictedReferenceBase(Qtitan::RibbonPage* plotPage,
                                                                       KVB::Interfaces::NodeBase* node)
    : MdiModelPredictedReferenceBase(plotPage, node, true)
{
}
