/*
 * Passes name and parent to NodeModelXYERCalValBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRXYERCalVal.h"

namespace KVB {
namespace Interfaces {

NodePCRXYERCalVal::NodePCRXYERCalVal(const QString& name, NodeBase* parent)
    : NodeModelXYERCalValBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
