/*
 * Feeds the VIP O-PLS-DA command, found as the plot node's parent, to the value window builder;
 * without a matching plot node no build takes place.
 */
#include "varsel/MdiVarSel_VIP_OPLSDA.h"

#include "nodes/varsel/NodeCommandVarSelVIPOPLSDA.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_VIP_OPLSDA::MdiVarSel_VIP_OPLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_VIP_OPLSDA*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelVIPOPLSDA*>(varSelPlotNode->GetParent()), false, true);
}
