/*
 * Finds the Random Frog PLS command as the parent of the plot node and builds the value window
 * from it; a failed node cast ends construction early.
 */
#include "varsel/MdiVarSel_RandomFrogPLS.h"

#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_RandomFrogPLS::MdiVarSel_RandomFrogPLS(QWidget* plotPage, NodeBase* node)
    : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_RandomFrogPLS*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelRandomfrogPLS*>(varSelPlotNode->GetParent()), false, true);
}
