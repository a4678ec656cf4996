/*
 * Passes name and parent to NodeModelXYLoadingsBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRXYLoadings.h"

namespace KVB {
namespace Interfaces {

NodePCRXYLoadings::NodePCRXYLoadings(const QString& name, NodeBase* parent)
    : NodeModelXYLoadingsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
