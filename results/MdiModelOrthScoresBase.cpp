/*
 * Opens the shared scores window with its columns set to Columns::ModelSeries.
 */
#include "results/MdiModelOrthScoresBase.h"

MdiModelOrthScoresBase::MdiModelOrthScoresBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
    : MdiModelScoresBase(plotPage, node, Columns::ModelSeries)
{
}
