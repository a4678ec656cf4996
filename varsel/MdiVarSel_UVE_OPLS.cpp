/*
 * Builds the value window for UVE on O-PLS from the plot node's parent, with the flags true, false
 * where VIP windows pass false, true.
 */
#include "varsel/MdiVarSel_UVE_OPLS.h"

#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_UVE_OPLS::MdiVarSel_UVE_OPLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_UVE_OPLS*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelOPLSUVE*>(varSelPlotNode->GetParent()), true, false);
}
