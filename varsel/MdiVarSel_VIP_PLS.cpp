/*
 * Turns a VIP PLS plot node into a value window by way of its parent command, with the flags
 * false, true used for VIP.
 */
#include "varsel/MdiVarSel_VIP_PLS.h"

#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_VIP_PLS::MdiVarSel_VIP_PLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_VIP_PLS*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelVIPPLS*>(varSelPlotNode->GetParent()), false, true);
}
