#include "nodes/registration/NodeRegistration.h"

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/models/NodeModelTransfer.h"

namespace KVB {
namespace Interfaces {

void registerBatchNodes()
{
    NodeFactrory::registerType(NodeType::BatchTreatment,
                               [] { return static_cast<NodeBase*>(new NodeBatchTreatment()); });
    NodeFactrory::registerType(NodeType::BatchTreatment4NewSample,
                               [] { return static_cast<NodeBase*>(new NodeBatchTreatment4NewSample()); });
    // The model transfer is registered here beside the runner node that
    // applies it.
    NodeFactrory::registerType(NodeType::ModelTransfer,
                               [] { return static_cast<NodeBase*>(new NodeModelTransfer()); });
}

} // namespace Interfaces
} // namespace KVB
