/*
 * Converts a column of indices to a QVector in the same order and tells whether a node can supply
 * Y titles.
 */
#include "pretreat/PartitionHelpers.h"

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

namespace PartitionHelpers {

QVector<int> partitionOrderOf(const arma::Col<unsigned int>& order)
{
    QVector<int> out;
    out.reserve(int(order.n_elem));
    for (unsigned int v : order)
        out << int(v);
    return out;
}

// A set without a parent is refused, while null and other node types pass.
bool partitionHasYTitles(NodeBase* node)
{
    if (auto* m = qobject_cast<NodeMatrix*>(node))
        return !m->getY_Title().isEmpty();
    if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
        return s->getParentMatrix() && !s->getParentMatrix()->getY_Title().isEmpty();
    return true;
}

} // namespace PartitionHelpers
