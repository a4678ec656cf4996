#pragma once

#include "nodes/matrix/NodeMatrixSubSet.h"

namespace KVB {
namespace Interfaces {

// Chosen rows (samples) of a matrix with all of its columns.
class NodeMatrixRowSet : public NodeMatrixSubSet
{
    Q_OBJECT
public:
    explicit NodeMatrixRowSet(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixRowSet(const QString& name, NodeMatrix* parentMatrix, const QStringList& rowGUIDs,
                     NodeBase* parent = nullptr);
    // Row positions (0-based); those outside the matrix are ignored.
    NodeMatrixRowSet(const QString& name, NodeMatrix* parentMatrix, const QVector<int>& rows,
                     NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::RowSet; }
};

} // namespace Interfaces
} // namespace KVB
