#include "plot2d/view/PlotWindows.h"

#include "base/WindowFactory.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/SuperMdiMatrixSubSetPlotExternal.h"
#include "plot2d/view/SuperMdiMatrixSubSetPlotInternal.h"

using namespace KVB::Interfaces;

MdiChild* makePlotWindow(NodeBase* node)
{
    return new MdiChildMatrixPlot(node);
}

void registerPlotWindows(WindowFactory& factory)
{
    // Plots of curve types 6 and 7 among them are drawn in the plot widget's
    // QwtPlot3D scatter and surface modes.
    for (int type : {NodeType::RowSetPlot, NodeType::ColSetPlot, NodeType::SubSetPlot})
        factory.add(type, &makePlotWindow);
    // The overlay windows get their ribbon groups from the main window.
    factory.add(NodeType::CombinedPlotExternal,
                [](NodeBase* node) -> MdiChild* { return new SuperMdiMatrixSubSetPlotExternal(nullptr, node); });
    factory.add(NodeType::CombinedPlotInternal,
                [](NodeBase* node) -> MdiChild* { return new SuperMdiMatrixSubSetPlotInternal(nullptr, node); });
}
