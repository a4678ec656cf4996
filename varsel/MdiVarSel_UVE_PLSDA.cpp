/*
 * Builds the UVE PLS-DA value window from the parent of the plot node, which is stored in
 * varSelPlotNode first and tested before it is used.
 */
#include "varsel/MdiVarSel_UVE_PLSDA.h"

#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_UVE_PLSDA::MdiVarSel_UVE_PLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_UVE_PLSDA*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelPLSDAUVE*>(varSelPlotNode->GetParent()), true, false);
}
