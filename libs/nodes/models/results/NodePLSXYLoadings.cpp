/*
 * Passes name and parent to NodeModelXYLoadingsBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSXYLoadings.h"

namespace KVB {
namespace Interfaces {

NodePLSXYLoadings::NodePLSXYLoadings(const QString& name, NodeBase* parent)
    : NodeModelXYLoadingsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
