/*
 * Registers one creator for three plot node types, the same three that the constructor of
 * MdiChildMatrixPlot_3D accepts; for others it builds no content.
 */
#include "plot3dview/Plot3DWindows.h"

#include "base/WindowFactory.h"
#include "nodes/core/NodeTypes.h"
#include "plot3dview/MdiChildMatrixPlot_3D.h"

using namespace KVB::Interfaces;

void registerPlot3DWindows(WindowFactory& factory)
{
    for (int type : {NodeType::RowSetPlot3D, NodeType::ColSetPlot3D, NodeType::SubSetPlot3D})
        factory.add(type, [](NodeBase* node) -> MdiChild* { return new MdiChildMatrixPlot_3D(node); });
}
