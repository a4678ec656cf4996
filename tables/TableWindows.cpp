#include "tables/TableWindows.h"

#include "base/WindowFactory.h"
#include "nodes/core/NodeTypes.h"
#include "tables/MdiChildMatrix.h"
#include "tables/MdiChildMatrixSubSet.h"

using namespace KVB::Interfaces;

void registerTableWindows(WindowFactory& factory)
{
    for (int type : {NodeType::Matrix, NodeType::MatrixDataRef})
        factory.add(type, [](NodeBase* node) -> MdiChild* { return new MdiChildMatrix(node); });
    for (int type : {NodeType::RowSet, NodeType::ColSet, NodeType::SubSet})
        factory.add(type, [](NodeBase* node) -> MdiChild* { return new MdiChildMatrixSubSet(node); });
}
