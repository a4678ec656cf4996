#include "NodeRegistration.h"

#include "../NodeFactrory.h"
#include "../NodeMatrix.h"
#include "../NodeMatrixColSet.h"
#include "../NodeMatrixDataRef.h"
#include "../NodeMatrixRowSet.h"
#include "../NodeMatrixSubSet.h"

namespace KVB {
namespace Interfaces {

namespace {
template <typename T>
NodeBase* make()
{
    return new T();
}
} // namespace

void registerMatrixNodes()
{
    NodeFactrory::registerType(NodeType::Matrix, &make<NodeMatrix>);
    NodeFactrory::registerType(NodeType::MatrixDataRef, &make<NodeMatrixDataRef>);
    NodeFactrory::registerType(NodeType::RowSet, &make<NodeMatrixRowSet>);
    NodeFactrory::registerType(NodeType::ColSet, &make<NodeMatrixColSet>);
    NodeFactrory::registerType(NodeType::SubSet, &make<NodeMatrixSubSet>);
}

} // namespace Interfaces
} // namespace KVB
