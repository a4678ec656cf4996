#include "plot2d/PlotWindows.h"

#include "app/base/WindowFactory.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/MdiChildMatrixPlot.h"
#include "plot2d/SuperMdiMatrixSubSetPlotExternal.h"
#include "plot2d/SuperMdiMatrixSubSetPlotInternal.h"

using namespace KVB::Interfaces;

void registerPlotWindows(WindowFactory& factory)
{
    // The 3-D plot nodes too: the plot widget draws them in its QwtPlot3D
    // scatter and surface modes.
    for (int type : {NodeType::RowSetPlot, NodeType::ColSetPlot, NodeType::SubSetPlot, NodeType::RowSetPlot3D,
                     NodeType::ColSetPlot3D, NodeType::SubSetPlot3D})
        factory.add(type, [](NodeBase* node) -> MdiChild* { return new MdiChildMatrixPlot(node); });
    // The overlay windows get their ribbon groups from the main window.
    factory.add(NodeType::CombinedPlotExternal,
                [](NodeBase* node) -> MdiChild* { return new SuperMdiMatrixSubSetPlotExternal(nullptr, node); });
    factory.add(NodeType::CombinedPlotInternal,
                [](NodeBase* node) -> MdiChild* { return new SuperMdiMatrixSubSetPlotInternal(nullptr, node); });
}
