/*
 * Builds a value window for a PLS Monte Carlo UVE result; the cast decides whether anything is
 * built.
 */
#include "varsel/MdiVarSel_MCUVE_PLS.h"

#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_MCUVE_PLS::MdiVarSel_MCUVE_PLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_MCUVE_PLS*>(node);
    if (!varSelPlotNode)
        return;
    // Noise is included; a threshold of 2 gives lines at 2 and -2.
    buildValueWindow(qobject_cast<NodeCommandVarSelPLSMCUVE*>(varSelPlotNode->GetParent()), true, false);
}
