/*
 * Passes name and parent to NodeModelPredictedReferenceBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSPredictedReference.h"

namespace KVB {
namespace Interfaces {

NodePLSPredictedReference::NodePLSPredictedReference(const QString& name, NodeBase* parent)
    : NodeModelPredictedReferenceBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
