/*
 * Passes name and parent to NodeModelLoadingWeightsBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSLoadingWeights.h"

namespace KVB {
namespace Interfaces {

NodePLSLoadingWeights::NodePLSLoadingWeights(const QString& name, NodeBase* parent)
    : NodeModelLoadingWeightsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
