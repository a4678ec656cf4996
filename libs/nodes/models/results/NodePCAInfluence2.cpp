/*
 * Passes name and parent straight to NodeModelInfluence2Base and sets up nothing more.
 */
#include "nodes/models/results/NodePCAInfluence2.h"

namespace KVB {
namespace Interfaces {

NodePCAInfluence2::NodePCAInfluence2(const QString& name, NodeBase* parent)
    : NodeModelInfluence2Base(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
