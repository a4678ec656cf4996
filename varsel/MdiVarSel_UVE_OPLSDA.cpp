/*
 * Hands the UVE O-PLS-DA command, parent of the plot node, to the value window builder with the
 * flag pair true, false shared by the UVE windows.
 */
#include "varsel/MdiVarSel_UVE_OPLSDA.h"

#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_UVE_OPLSDA::MdiVarSel_UVE_OPLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_UVE_OPLSDA*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelOPLSDAUVE*>(varSelPlotNode->GetParent()), true, false);
}
