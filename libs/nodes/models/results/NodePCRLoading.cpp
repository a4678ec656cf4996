/*
 * Passes name and parent to NodeModelLoadingBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRLoading.h"

namespace KVB {
namespace Interfaces {

NodePCRLoading::NodePCRLoading(const QString& name, NodeBase* parent)
    : NodeModelLoadingBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
