#pragma once

#include "nodes/matrix/NodeMatrixSubSet.h"

namespace KVB {
namespace Interfaces {

// Chosen columns (variables) of a matrix with all of its rows.
class NodeMatrixColSet : public NodeMatrixSubSet
{
    Q_OBJECT
public:
    explicit NodeMatrixColSet(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixColSet(const QString& name, NodeMatrix* parentMatrix, const QStringList& colGUIDs,
                     NodeBase* parent = nullptr);
    // Column positions (0-based); those outside the matrix are ignored.
    NodeMatrixColSet(const QString& name, NodeMatrix* parentMatrix, const QVector<int>& cols,
                     NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::ColSet; }
};

} // namespace Interfaces
} // namespace KVB
