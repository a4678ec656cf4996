/*
 * Turns an algorithm's progress callback into a node's signal, dropping calls without record or
 * node.
 */
#include "nodes/core/ProgressRelay.h"

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

void relayProgress(const KVB_OrvaneDLL_CallBackFun_Data* data, void* node)
{
    if (data && node)
        emit static_cast<NodeBase*>(node)->reportMsg2(data);
}

} // namespace Interfaces
} // namespace KVB
