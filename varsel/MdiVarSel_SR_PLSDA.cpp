/*
 * Takes the SR PLS-DA command from the plot node's parent and builds the value window on it,
 * unless the node itself fails the cast.
 */
#include "varsel/MdiVarSel_SR_PLSDA.h"

#include "nodes/varsel/NodeCommandVarSelSRPLSDA.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_SR_PLSDA::MdiVarSel_SR_PLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_SR_PLSDA*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelSRPLSDA*>(varSelPlotNode->GetParent()), false, true);
}
