/*
 * Builds a value window for a MIA result with support vector classification, if the node is one.
 */
#include "varsel/MdiVarSel_MIA_SVC.h"

#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_MIA_SVC::MdiVarSel_MIA_SVC(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_MIA_SVC*>(node);
    if (!varSelPlotNode)
        return;
    // No noise part, and a single line at the threshold.
    buildValueWindow(qobject_cast<NodeCommandVarSelMIA4SVC*>(varSelPlotNode->GetParent()), false, true);
}
