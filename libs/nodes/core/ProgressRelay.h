#pragma once

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"

namespace KVB {
namespace Interfaces {

class NodeBase;

// The progress callback of the algorithm functions that sends each record as
// the reportMsg2 of the node given as context, on the calling thread. The
// record stays the caller's; listeners copy what they keep.
void relayProgress(const KVB_OrvaneDLL_CallBackFun_Data* data, void* node);

// The context relayProgress expects for a node.
inline void* progressContext(const NodeBase* node)
{
    return const_cast<NodeBase*>(node);
}

} // namespace Interfaces
} // namespace KVB
