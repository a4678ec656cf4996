/*
 * Builds the S-plot window from the O-PLS-DA command that is the plot node's parent, handing over
 * the same five labels in the same order as the O-PLS window does.
 */
#include "varsel/MdiVarSel_Splot_OPLSDA.h"

#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_Splot_OPLSDA::MdiVarSel_Splot_OPLSDA(QWidget* plotPage, NodeBase* node) : MdiVarSelSplotWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_Splot_OPLSDA*>(node);
    if (!varSelPlotNode)
        return;
    buildSplotWindow(qobject_cast<NodeCommandVarSelOplsDASPlot*>(varSelPlotNode->GetParent()),
                     {tr("V-Line (1)"), tr("V-Line (2)"), tr("Selected"), tr("Included by Force"),
                      tr("Excluded by Force")});
}
