/*
 * Passes name and parent to NodeModelResidualsBase, which does all the setup.
 */
#include "nodes/models/results/NodePCAResiduals.h"

namespace KVB {
namespace Interfaces {

NodePCAResiduals::NodePCAResiduals(const QString& name, NodeBase* parent)
    : NodeModelResidualsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
