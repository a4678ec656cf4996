/*
 * Forwards name and parent to the predicted-versus-reference base and adds no setup itself.
 */
#include "nodes/models/results/NodeMLRPredictedReference.h"

namespace KVB {
namespace Interfaces {

NodeMLRPredictedReference::NodeMLRPredictedReference(const QString& name, NodeBase* parent)
    : NodeModelPredictedReferenceBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
