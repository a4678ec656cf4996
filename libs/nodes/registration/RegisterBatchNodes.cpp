#include "NodeRegistration.h"

#include "../NodeBatchTreatment.h"
#include "../NodeFactrory.h"

namespace KVB {
namespace Interfaces {

void registerBatchNodes()
{
    NodeFactrory::registerType(NodeType::BatchTreatment,
                               [] { return static_cast<NodeBase*>(new NodeBatchTreatment()); });
}

} // namespace Interfaces
} // namespace KVB
