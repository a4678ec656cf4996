/*
 * Passes name and parent to NodeModelExteriorXYLoadingsBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRExteriorXYLoadings.h"

namespace KVB {
namespace Interfaces {

NodePCRExteriorXYLoadings::NodePCRExteriorXYLoadings(const QString& name, NodeBase* parent)
    : NodeModelExteriorXYLoadingsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
