/*
 * Builds a value window for an O-PLS-DA Monte Carlo UVE result; another node type leaves it
 * unbuilt.
 */
#include "varsel/MdiVarSel_MCUVE_OPLSDA.h"

#include "nodes/varsel/NodeCommandVarSelOPLSDAMCUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_MCUVE_OPLSDA::MdiVarSel_MCUVE_OPLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_MCUVE_OPLSDA*>(node);
    if (!varSelPlotNode)
        return;
    // A parent of another type gives a null command and threshold 0.
    buildValueWindow(qobject_cast<NodeCommandVarSelOPLSDAMCUVE*>(varSelPlotNode->GetParent()), true, false);
}
