#include "plot2d/PlotWindows.h"

#include "app/base/WindowFactory.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/MdiChildMatrixPlot.h"

using namespace KVB::Interfaces;

void registerPlotWindows(WindowFactory& factory)
{
    for (int type : {NodeType::RowSetPlot, NodeType::ColSetPlot, NodeType::SubSetPlot})
        factory.add(type, [](NodeBase* node) -> MdiChild* { return new MdiChildMatrixPlot(node); });
}
