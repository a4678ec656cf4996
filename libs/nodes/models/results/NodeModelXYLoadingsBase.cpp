/*
 * The X and Y loadings base gets its constructor here, a plain pass-through to
 * NodeModelResultPlot.
 */
#include "nodes/models/results/NodeModelXYLoadingsBase.h"

namespace KVB {
namespace Interfaces {

NodeModelXYLoadingsBase::NodeModelXYLoadingsBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
