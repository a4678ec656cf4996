/*
 * Shows SR O-PLS-DA results by building the value window from the plot node's parent command; the
 * null test must come before GetParent is called.
 */
#include "varsel/MdiVarSel_SR_OPLSDA.h"

#include "nodes/varsel/NodeCommandVarSelSROPLSDA.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_SR_OPLSDA::MdiVarSel_SR_OPLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_SR_OPLSDA*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelSROPLSDA*>(varSelPlotNode->GetParent()), false, true);
}
