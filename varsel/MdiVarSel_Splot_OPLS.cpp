/*
 * Builds the S-plot window from the O-PLS command above the plot node, with five translated
 * labels: two vertical lines first, then selected, forced-in and forced-out variables.
 */
#include "varsel/MdiVarSel_Splot_OPLS.h"

#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_Splot_OPLS::MdiVarSel_Splot_OPLS(QWidget* plotPage, NodeBase* node) : MdiVarSelSplotWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_Splot_OPLS*>(node);
    if (!varSelPlotNode)
        return;
    buildSplotWindow(qobject_cast<NodeCommandVarSelOplsSPlot*>(varSelPlotNode->GetParent()),
                     {tr("V-Line (1)"), tr("V-Line (2)"), tr("Selected"), tr("Included by Force"),
                      tr("Excluded by Force")});
}
