/*
 * Builds a value window for a PLS-DA Monte Carlo UVE result and nothing for other nodes.
 */
#include "varsel/MdiVarSel_MCUVE_PLSDA.h"

#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_MCUVE_PLSDA::MdiVarSel_MCUVE_PLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_MCUVE_PLSDA*>(node);
    if (!varSelPlotNode)
        return;
    // The values end with noise variables, and two lines are drawn.
    buildValueWindow(qobject_cast<NodeCommandVarSelPLSDAMCUVE*>(varSelPlotNode->GetParent()), true, false);
}
