/*
 * Passes name and parent to NodeModelInfluence2Base, which does all the setup.
 */
#include "nodes/models/results/NodePLSInfluence2.h"

namespace KVB {
namespace Interfaces {

NodePLSInfluence2::NodePLSInfluence2(const QString& name, NodeBase* parent)
    : NodeModelInfluence2Base(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
