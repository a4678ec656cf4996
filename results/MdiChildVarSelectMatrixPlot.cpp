/*
 * Passes the plot node's mark signal on to the base window and then to the plot's property object.
 */
#include "results/MdiChildVarSelectMatrixPlot.h"

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"

using namespace KVB::Interfaces;

MdiChildVarSelectMatrixPlot::MdiChildVarSelectMatrixPlot(NodeBase* node) : MdiChildMatrixPlot(node)
{
    // A direct connection runs the slot inside the emit, so guids still refers to the emitter's
    // own list.
    if (m_plotNode)
        connect(m_plotNode, &NodeMatrixSubSetPlot::markThisSignal, this, &MdiChildVarSelectMatrixPlot::markThisSlot,
                Qt::DirectConnection);
}

void MdiChildVarSelectMatrixPlot::markThisSlot(QStringList& guids, bool bRowOrCol)
{
    MdiChildMatrixPlot::markThisSlot(guids, bRowOrCol);
    if (m_plotWidget && m_plotWidget->getProperty())
        m_plotWidget->getProperty()->markThis(guids, bRowOrCol);
}
