#include "nodes/models/NodeModelPCR.h"

namespace KVB {
namespace Interfaces {

NodeModelPCR::NodeModelPCR(const QString& name, NodeBase* parent)
    : NodeModel(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
