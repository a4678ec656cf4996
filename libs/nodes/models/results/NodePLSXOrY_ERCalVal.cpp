/*
 * Passes name and parent to NodeModelXOrY_ERCalValBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSXOrY_ERCalVal.h"

namespace KVB {
namespace Interfaces {

NodePLSXOrY_ERCalVal::NodePLSXOrY_ERCalVal(const QString& name, NodeBase* parent)
    : NodeModelXOrY_ERCalValBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
