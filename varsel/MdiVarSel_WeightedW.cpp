/*
 * Builds the value window of the weighted loading weights from the plot node's parent command; a
 * node of another type leaves varSelPlotNode null.
 */
#include "varsel/MdiVarSel_WeightedW.h"

#include "nodes/varsel/NodeCommandVarSelWeightedW.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_WeightedW::MdiVarSel_WeightedW(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_WeightedW*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelWeightedW*>(varSelPlotNode->GetParent()), false, true);
}
