/*
 * Builds the value window for VIP of PLS-DA from the plot node's parent command, once the cast has
 * shown that the node has the expected type.
 */
#include "varsel/MdiVarSel_VIP_PLSDA.h"

#include "nodes/varsel/NodeCommandVarSelVIPPLSDA.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_VIP_PLSDA::MdiVarSel_VIP_PLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_VIP_PLSDA*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelVIPPLSDA*>(varSelPlotNode->GetParent()), false, true);
}
