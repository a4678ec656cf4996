/*
 * Passes name and parent to NodeModelLoadingBase, which does all the setup.
 */
#include "nodes/models/results/NodePCALoading.h"

namespace KVB {
namespace Interfaces {

NodePCALoading::NodePCALoading(const QString& name, NodeBase* parent)
    : NodeModelLoadingBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
