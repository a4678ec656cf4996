/*
 * Sets up a 3-D row-set plot by handing the base an empty column GUID list; without arguments it
 * is a scatter with no matrix.
 */
#include "nodes/plot/NodeMatrixRowSetPlot_3D.h"

namespace KVB {
namespace Interfaces {

NodeMatrixRowSetPlot_3D::NodeMatrixRowSetPlot_3D(const QString& name, NodeBase* parent)
    : NodeMatrixSubSetPlot_3D(Kind::RowSet, name, PlotRowFirst, Plot3DScatter, nullptr, QStringList(), QStringList())
{
    // Attached last, once the base part is complete and virtual calls reach this class.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixRowSetPlot_3D::NodeMatrixRowSetPlot_3D(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                                                 const QStringList& rowGUIDs, NodeBase* parent)
    : NodeMatrixSubSetPlot_3D(Kind::RowSet, name, rowColType, curveType, matrix, rowGUIDs, QStringList())
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
