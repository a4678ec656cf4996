#include "nodes/models/NodeModelPLS.h"

namespace KVB {
namespace Interfaces {

NodeModelPLS::NodeModelPLS(const QString& name, NodeBase* parent)
    : NodeModel(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
