/*
 * Builds a value window for an O-PLS Monte Carlo UVE result, whose parent node is the command.
 */
#include "varsel/MdiVarSel_MCUVE_OPLS.h"

#include "nodes/varsel/NodeCommandVarSelOPLSMCUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_MCUVE_OPLS::MdiVarSel_MCUVE_OPLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_MCUVE_OPLS*>(node);
    if (!varSelPlotNode)
        return;
    // Noise variables end the values; two threshold lines.
    buildValueWindow(qobject_cast<NodeCommandVarSelOPLSMCUVE*>(varSelPlotNode->GetParent()), true, false);
}
