/*
 * Builds a direct window, not a value window, from the stepwise MLR command above the plot node,
 * titled with the translated text "Selected Data".
 */
#include "varsel/MdiVarSel_StepMLR.h"

#include "nodes/varsel/NodeCommandVarSelStepMLR.h"
#include "nodes/varsel/NodeVarSelPlots.h"

using namespace KVB::Interfaces;

MdiVarSel_StepMLR::MdiVarSel_StepMLR(QWidget* plotPage, NodeBase* node) : MdiVarSelDirectWindow(plotPage, node)
{
    varSelPlotNode = qobject_cast<NodeVarSelPlot_StepMLR*>(node);
    if (!varSelPlotNode)
        return;
    buildDirectWindow(qobject_cast<NodeCommandVarSelStepMLR*>(varSelPlotNode->GetParent()), tr("Selected Data"));
}
