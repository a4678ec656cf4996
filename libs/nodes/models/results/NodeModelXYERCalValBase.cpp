/*
 * The constructor only forwards to NodeModelResultPlot; the eight roles are named in the header.
 */
#include "nodes/models/results/NodeModelXYERCalValBase.h"

namespace KVB {
namespace Interfaces {

NodeModelXYERCalValBase::NodeModelXYERCalValBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
