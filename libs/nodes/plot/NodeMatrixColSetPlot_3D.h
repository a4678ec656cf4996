#pragma once

#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"

namespace KVB {
namespace Interfaces {

// Chosen columns (variables) of a matrix, with all of its rows, as a 3-D scatter plot.
class NodeMatrixColSetPlot_3D : public NodeMatrixSubSetPlot_3D
{
    Q_OBJECT
public:
    explicit NodeMatrixColSetPlot_3D(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixColSetPlot_3D(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                            const QStringList& colGUIDs, NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::ColSetPlot3D; }
};

} // namespace Interfaces
} // namespace KVB
