/*
 * Builds a value window for a PCR Monte Carlo UVE result, taking the command from the node's
 * parent.
 */
#include "varsel/MdiVarSel_MCUVE_PCR.h"

#include "nodes/varsel/NodeCommandVarSelPCRMCUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_MCUVE_PCR::MdiVarSel_MCUVE_PCR(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_MCUVE_PCR*>(node);
    if (!varSelPlotNode)
        return;
    // With noise variables, and lines at both signs.
    buildValueWindow(qobject_cast<NodeCommandVarSelPCRMCUVE*>(varSelPlotNode->GetParent()), true, false);
}
