/*
 * Sets up a column-set plot by handing the base an empty row GUID list, the 2-D fixed records and
 * per-curve records switched on.
 */
#include "nodes/plot/NodeMatrixColSetPlot.h"

namespace KVB {
namespace Interfaces {

NodeMatrixColSetPlot::NodeMatrixColSetPlot(const QString& name, NodeBase* parent)
    : NodeMatrixSubSetPlot(Kind::ColSet, name, PlotRowFirst, PlotLine, nullptr, QStringList(), QStringList(),
                           fixedRecords2D(), true)
{
    // Attached only here, as the base constructor takes no parent: by now a virtual call on the
    // node reaches this class.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixColSetPlot::NodeMatrixColSetPlot(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                                           const QStringList& colGUIDs, NodeBase* parent)
    : NodeMatrixSubSetPlot(Kind::ColSet, name, rowColType, curveType, matrix, QStringList(), colGUIDs,
                           fixedRecords2D(), true)
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
