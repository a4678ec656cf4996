/*
 * Opens the shared T² and leverage window in its model-series form, chosen by the constructor's
 * last argument.
 */
#include "results/MdiModelOrthLeverageHotellingsT2Base.h"

MdiModelOrthLeverageHotellingsT2Base::MdiModelOrthLeverageHotellingsT2Base(Qtitan::RibbonPage* plotPage,
                                                                           KVB::Interfaces::NodeBase* node)
    : MdiModelLeverageHotellingsT2Base(plotPage, node, true)
{
}
