/*
 * Builds the value window of the unweighted loading weights from the plot node's parent command,
 * with the same flags as the window of the weighted ones.
 */
#include "varsel/MdiVarSel_UnweightedW.h"

#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_UnweightedW::MdiVarSel_UnweightedW(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_UnweightedW*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelUnweightedW*>(varSelPlotNode->GetParent()), false, true);
}
