/*
 * Passes name and parent to NodeModelXYERCalValBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSXYERCalVal.h"

namespace KVB {
namespace Interfaces {

NodePLSXYERCalVal::NodePLSXYERCalVal(const QString& name, NodeBase* parent)
    : NodeModelXYERCalValBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
