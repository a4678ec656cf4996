/*
 * Passes name and parent to NodeModelResidualsBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRResiduals.h"

namespace KVB {
namespace Interfaces {

NodePCRResiduals::NodePCRResiduals(const QString& name, NodeBase* parent)
    : NodeModelResidualsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
