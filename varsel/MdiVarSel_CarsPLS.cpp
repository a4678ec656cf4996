/*
 * Builds the table-only window when the node is a CARS PLS result; with another node the tables
 * stay unfilled.
 */
#include "varsel/MdiVarSel_CarsPLS.h"

#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_CarsPLS::MdiVarSel_CarsPLS(QWidget* plotPage, NodeBase* node) : MdiVarSelDirectWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_CarsPLS*>(node);
    if (!varSelPlotNode)
        return;
    // The command is the result node's parent.
    buildDirectWindow(qobject_cast<NodeCommandVarSelCarsPLS*>(varSelPlotNode->GetParent()), tr("Selected Data"));
}
