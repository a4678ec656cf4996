/*
 * Builds the value window for UVE on PCR from the plot node's parent command; a node that fails
 * the cast ends construction before that.
 */
#include "varsel/MdiVarSel_UVE_PCR.h"

#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_UVE_PCR::MdiVarSel_UVE_PCR(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_UVE_PCR*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelPCRUVE*>(varSelPlotNode->GetParent()), true, false);
}
