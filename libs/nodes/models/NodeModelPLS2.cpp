/*
 * Constructs the PLS2 model node by passing name and parent to NodeModel.
 */
#include "nodes/models/NodeModelPLS2.h"

namespace KVB {
namespace Interfaces {

NodeModelPLS2::NodeModelPLS2(const QString& name, NodeBase* parent)
    : NodeModel(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
