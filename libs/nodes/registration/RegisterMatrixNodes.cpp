/*
 * Registers creators for the matrix node and its data reference, row set, column set and subset
 * nodes with NodeFactrory, keyed by type code.
 */
#include "nodes/registration/NodeRegistration.h"

#include "nodes/core/NodeFactrory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

namespace KVB {
namespace Interfaces {

namespace {
// Returns NodeBase* whatever T is, so every instance has the same signature. T needs a default
// constructor and a conversion to NodeBase*.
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
