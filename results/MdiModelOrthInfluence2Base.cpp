/*
 * Opens the shared influence window with its model-series flag set.
 */
#include "results/MdiModelOrthInfluence2Base.h"

MdiModelOrthInfluence2Base::MdiModelOrthInfluence2Base(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
    : MdiModelInfluence2Base(plotPage, node, true)
{
}
