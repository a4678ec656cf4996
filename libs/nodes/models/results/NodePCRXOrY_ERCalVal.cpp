/*
 * Passes name and parent to NodeModelXOrY_ERCalValBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRXOrY_ERCalVal.h"

namespace KVB {
namespace Interfaces {

NodePCRXOrY_ERCalVal::NodePCRXOrY_ERCalVal(const QString& name, NodeBase* parent)
    : NodeModelXOrY_ERCalValBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
