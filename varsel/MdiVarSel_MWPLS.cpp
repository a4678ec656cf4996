/*
 * Fills a value window from the moving-window PLS command above the given plot node, and returns
 * before the build if the node's type differs.
 */
#include "varsel/MdiVarSel_MWPLS.h"

#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_MWPLS::MdiVarSel_MWPLS(QWidget* plotPage, NodeBase* node) : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_MWPLS*>(node);
    if (!varSelPlotNode)
        return;
    buildValueWindow(qobject_cast<NodeCommandVarSelMWPLS*>(varSelPlotNode->GetParent()), false, true);
}
