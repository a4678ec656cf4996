/*
 * Sets up a row-set plot by handing the base an empty column GUID list, the 2-D fixed records and
 * per-curve records switched on.
 */
#include "nodes/plot/NodeMatrixRowSetPlot.h"

namespace KVB {
namespace Interfaces {

NodeMatrixRowSetPlot::NodeMatrixRowSetPlot(const QString& name, NodeBase* parent)
    : NodeMatrixSubSetPlot(Kind::RowSet, name, PlotRowFirst, PlotLine, nullptr, QStringList(), QStringList(),
                           fixedRecords2D(), true)
{
    // Attached only here, as the base constructor takes no parent: by now a virtual call on the
    // node reaches this class.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixRowSetPlot::NodeMatrixRowSetPlot(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                                           const QStringList& rowGUIDs, NodeBase* parent)
    : NodeMatrixSubSetPlot(Kind::RowSet, name, rowColType, curveType, matrix, rowGUIDs, QStringList(),
                           fixedRecords2D(), true)
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
