/*
 * Sets up a 3-D column-set plot by handing the base an empty row GUID list; without arguments it
 * is a scatter with no matrix.
 */
#include "nodes/plot/NodeMatrixColSetPlot_3D.h"

namespace KVB {
namespace Interfaces {

NodeMatrixColSetPlot_3D::NodeMatrixColSetPlot_3D(const QString& name, NodeBase* parent)
    : NodeMatrixSubSetPlot_3D(Kind::ColSet, name, PlotRowFirst, Plot3DScatter, nullptr, QStringList(), QStringList())
{
    // Attached last, once the base part is complete and virtual calls reach this class.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixColSetPlot_3D::NodeMatrixColSetPlot_3D(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                                                 const QStringList& colGUIDs, NodeBase* parent)
    : NodeMatrixSubSetPlot_3D(Kind::ColSet, name, rowColType, curveType, matrix, QStringList(), colGUIDs)
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
