/*
 * Passes construction on to the result plot base; the matrices are assigned afterwards.
 */
#include "nodes/models/results/NodeModelInfluence2Base.h"

namespace KVB {
namespace Interfaces {

NodeModelInfluence2Base::NodeModelInfluence2Base(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
