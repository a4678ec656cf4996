/*
 * Opens the shared residuals window with its model-series flag set.
 */
#include "results/MdiModelOrthResidualsBase.h"

MdiModelOrthResidualsBase::MdiModelOrthResidualsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
    : MdiModelResidualsBase(plotPage, node, true)
{
}
