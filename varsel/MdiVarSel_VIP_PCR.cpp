/*
 * Builds the value window for VIP of PCR from the command that owns the plot node as its child; a
 * mismatched node skips this.
 */
#include "varsel/MdiVarSel_VIP_PCR.h"

#include "nodes/varsel/NodeCommandVarSelVIPPCR.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_VIP_PCR::MdiVarSel_VIP_PCR(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_VIP_PCR*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelVIPPCR*>(varSelPlotNode->GetParent()), false, true);
}
