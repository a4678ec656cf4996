/*
 * Passes construction on to the result plot base and sets no state itself.
 */
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"

namespace KVB {
namespace Interfaces {

NodeModelLoadingWeightsBase::NodeModelLoadingWeightsBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
