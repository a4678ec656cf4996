/*
 * Constructs row sets on the kind-taking base constructors, passing an empty column list because a
 * row set shows all columns.
 */
#include "nodes/matrix/NodeMatrixRowSet.h"

namespace KVB {
namespace Interfaces {

NodeMatrixRowSet::NodeMatrixRowSet(const QString& name, NodeBase* parent)
    : NodeMatrixSubSet(Kind::RowSet, name, nullptr, QStringList(), QStringList())
{
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixRowSet::NodeMatrixRowSet(const QString& name, NodeMatrix* parentMatrix, const QStringList& rowGUIDs,
                                   NodeBase* parent)
    : NodeMatrixSubSet(Kind::RowSet, name, parentMatrix, rowGUIDs, QStringList())
{
    if (parent)
        parent->PushBackChildNode(this);
}

// The positions become GUIDs during construction, so sorting the parent later does not change
// which rows are chosen.
NodeMatrixRowSet::NodeMatrixRowSet(const QString& name, NodeMatrix* parentMatrix, const QVector<int>& rows,
                                   NodeBase* parent)
    : NodeMatrixSubSet(Kind::RowSet, name, parentMatrix, rows, QVector<int>())
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
