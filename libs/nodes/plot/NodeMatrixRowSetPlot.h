#pragma once

#include "nodes/plot/NodeMatrixSubSetPlot.h"

namespace KVB {
namespace Interfaces {

// Chosen rows (samples) of a matrix, with all of its columns, as a 2-D plot.
class NodeMatrixRowSetPlot : public NodeMatrixSubSetPlot
{
    Q_OBJECT
public:
    explicit NodeMatrixRowSetPlot(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixRowSetPlot(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                         const QStringList& rowGUIDs, NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::RowSetPlot; }
};

} // namespace Interfaces
} // namespace KVB
