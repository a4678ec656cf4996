#include "nodes/registration/NodeRegistration.h"

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFactrory.h"

namespace KVB {
namespace Interfaces {

void registerBatchNodes()
{
    NodeFactrory::registerType(NodeType::BatchTreatment,
                               [] { return static_cast<NodeBase*>(new NodeBatchTreatment()); });
}

} // namespace Interfaces
} // namespace KVB
