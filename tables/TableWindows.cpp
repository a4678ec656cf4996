/*
 * Ties node types to the functions that build their windows; a type added here must also pass the
 * check in that window's constructor, or the window comes up empty.
 */
#include "tables/TableWindows.h"

#include "base/WindowFactory.h"
#include "nodes/core/NodeTypes.h"
#include "tables/MdiChildMatrix.h"
#include "tables/MdiChildMatrixSubSet.h"

using namespace KVB::Interfaces;

MdiChild* makeMatrixWindow(NodeBase* node)
{
    return new MdiChildMatrix(node);
}

MdiChild* makeSubSetWindow(NodeBase* node)
{
    return new MdiChildMatrixSubSet(node);
}

void registerTableWindows(WindowFactory& factory)
{
    for (int type : {NodeType::Matrix, NodeType::MatrixDataRef})
        factory.add(type, &makeMatrixWindow);
    for (int type : {NodeType::RowSet, NodeType::ColSet, NodeType::SubSet})
        factory.add(type, &makeSubSetWindow);
}
