/*
 * Passes name and parent to NodeModelLoadingBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSLoading.h"

namespace KVB {
namespace Interfaces {

NodePLSLoading::NodePLSLoading(const QString& name, NodeBase* parent)
    : NodeModelLoadingBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
