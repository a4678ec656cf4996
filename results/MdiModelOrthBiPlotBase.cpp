/*
 * Opens the shared biplot window with its axes set to Axes::ModelSeries.
 */
#include "results/MdiModelOrthBiPlotBase.h"

MdiModelOrthBiPlotBase::MdiModelOrthBiPlotBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
    : MdiModelBiPlotBase(plotPage, node, Axes::ModelSeries)
{
}
