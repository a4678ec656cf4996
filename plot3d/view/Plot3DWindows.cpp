/*
 * Registers one creator under three node types, so each of them opens a new MdiChildMatrixPlot_3D
 * for its node.
 */
#include "plot3d/view/Plot3DWindows.h"

#include "app/base/WindowFactory.h"
#include "nodes/core/NodeTypes.h"
#include "plot3d/view/MdiChildMatrixPlot_3D.h"

using namespace KVB::Interfaces;

void registerPlot3DWindows(WindowFactory& factory)
{
    for (int type : {NodeType::RowSetPlot3D, NodeType::ColSetPlot3D, NodeType::SubSetPlot3D})
        factory.add(type, [](NodeBase* node) -> MdiChild* { return new MdiChildMatrixPlot_3D(node); });
}
