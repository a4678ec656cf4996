#include "nodes/models/NodeModelTransfer.h"

namespace KVB {
namespace Interfaces {

NodeModelTransfer::NodeModelTransfer(const QString& name, NodeBase* parent)
    : NodeBase(name, nullptr)
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
