/*
 * Builds a value window when the node is a Fisher coefficient result, and stops after the base
 * constructor otherwise.
 */
#include "varsel/MdiVarSel_FisherCoefficient.h"

#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_FisherCoefficient::MdiVarSel_FisherCoefficient(QWidget* plotPage, NodeBase* node)
    : MdiVarSelValueWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_FisherCoefficient*>(node);
    if (!varSelPlotNode)
        return;
    // No noise variables, and one threshold line.
    buildValueWindow(qobject_cast<NodeCommandVarSelFisherCoeff*>(varSelPlotNode->GetParent()), false, true);
}
