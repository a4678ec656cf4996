/*
 * Passes the parent command of an SR O-PLS plot node to the shared value window builder, after the
 * cast has proved the node's type.
 */
#include "varsel/MdiVarSel_SR_OPLS.h"

#include "nodes/varsel/NodeCommandVarSelSROPLS.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_SR_OPLS::MdiVarSel_SR_OPLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_SR_OPLS*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelSROPLS*>(varSelPlotNode->GetParent()), false, true);
}
