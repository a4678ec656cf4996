#pragma once

#include "nodes/plot/NodeMatrixSubSetPlot.h"

namespace KVB {
namespace Interfaces {

// Chosen columns (variables) of a matrix, with all of its rows, as a 2-D plot.
class NodeMatrixColSetPlot : public NodeMatrixSubSetPlot
{
    Q_OBJECT
public:
    explicit NodeMatrixColSetPlot(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixColSetPlot(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                         const QStringList& colGUIDs, NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::ColSetPlot; }
};

} // namespace Interfaces
} // namespace KVB
