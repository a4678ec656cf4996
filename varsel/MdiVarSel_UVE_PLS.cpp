/*
 * Reaches the UVE PLS command through the plot node's parent and builds the value window with
 * true, false, as the other UVE windows do.
 */
#include "varsel/MdiVarSel_UVE_PLS.h"

#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_UVE_PLS::MdiVarSel_UVE_PLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_UVE_PLS*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelPLSUVE*>(varSelPlotNode->GetParent()), true, false);
}
