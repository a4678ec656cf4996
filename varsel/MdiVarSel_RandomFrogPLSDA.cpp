/*
 * Joins a Random Frog PLS-DA plot node to the value window by handing over its parent command; a
 * null or differently typed node leaves varSelPlotNode null and nothing built.
 */
#include "varsel/MdiVarSel_RandomFrogPLSDA.h"

#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_RandomFrogPLSDA::MdiVarSel_RandomFrogPLSDA(QWidget* plotPage, NodeBase* node)
    : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_RandomFrogPLSDA*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelRandomfrogPLSDA*>(varSelPlotNode->GetParent()), false, true);
}
