/*
 * Passes name and parent to NodeModelResidualsBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSResiduals.h"

namespace KVB {
namespace Interfaces {

NodePLSResiduals::NodePLSResiduals(const QString& name, NodeBase* parent)
    : NodeModelResidualsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
