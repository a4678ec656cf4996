#pragma once

#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"

namespace KVB {
namespace Interfaces {

// Chosen rows (samples) of a matrix, with all of its columns, as a 3-D scatter plot.
class NodeMatrixRowSetPlot_3D : public NodeMatrixSubSetPlot_3D
{
    Q_OBJECT
public:
    explicit NodeMatrixRowSetPlot_3D(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixRowSetPlot_3D(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                            const QStringList& rowGUIDs, NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::RowSetPlot3D; }
};

} // namespace Interfaces
} // namespace KVB
