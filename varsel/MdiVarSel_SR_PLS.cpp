/*
 * Builds the value window for SR of PLS from the plot node's parent; a parent of another type
 * reaches the builder as null.
 */
#include "varsel/MdiVarSel_SR_PLS.h"

#include "nodes/varsel/NodeCommandVarSelSRPLS.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_SR_PLS::MdiVarSel_SR_PLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_SR_PLS*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelSRPLS*>(varSelPlotNode->GetParent()), false, true);
}
