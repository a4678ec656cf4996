/*
 * Builds sets of columns, given by GUID or position, with the row list left empty. The parent is
 * joined in the constructor bodies, when virtual calls such as GetNodeType() already reach this
 * class; during the base constructor they would not.
 */
#include "nodes/matrix/NodeMatrixColSet.h"

namespace KVB {
namespace Interfaces {

NodeMatrixColSet::NodeMatrixColSet(const QString& name, NodeBase* parent)
    : NodeMatrixSubSet(Kind::ColSet, name, nullptr, QStringList(), QStringList())
{
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixColSet::NodeMatrixColSet(const QString& name, NodeMatrix* parentMatrix, const QStringList& colGUIDs,
                                   NodeBase* parent)
    : NodeMatrixSubSet(Kind::ColSet, name, parentMatrix, QStringList(), colGUIDs)
{
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixColSet::NodeMatrixColSet(const QString& name, NodeMatrix* parentMatrix, const QVector<int>& cols,
                                   NodeBase* parent)
    : NodeMatrixSubSet(Kind::ColSet, name, parentMatrix, QVector<int>(), cols)
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
