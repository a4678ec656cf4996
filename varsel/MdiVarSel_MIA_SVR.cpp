/*
 * Builds the value window for a MIA-SVR plot node from the command that is its parent; a node of
 * another type skips the build.
 */
#include "varsel/MdiVarSel_MIA_SVR.h"

#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_MIA_SVR::MdiVarSel_MIA_SVR(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_MIA_SVR*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelMIA4SVR*>(varSelPlotNode->GetParent()), false, true);
}
