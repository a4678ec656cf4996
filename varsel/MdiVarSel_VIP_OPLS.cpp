/*
 * Builds the value window for VIP of O-PLS from the plot node's parent command, and stops early
 * when the node is of another type.
 */
#include "varsel/MdiVarSel_VIP_OPLS.h"

#include "nodes/varsel/NodeCommandVarSelVIPOPLS.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_VIP_OPLS::MdiVarSel_VIP_OPLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_VIP_OPLS*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelVIPOPLS*>(varSelPlotNode->GetParent()), false, true);
}
