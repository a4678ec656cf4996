#include "nodes/models/NodeModelPCA.h"

namespace KVB {
namespace Interfaces {

NodeModelPCA::NodeModelPCA(const QString& name, NodeBase* parent)
    : NodeModel(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
