/*
 * Passes name and parent to NodeModelPredictedReferenceBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRPredictedReference.h"

namespace KVB {
namespace Interfaces {

NodePCRPredictedReference::NodePCRPredictedReference(const QString& name, NodeBase* parent)
    : NodeModelPredictedReferenceBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
