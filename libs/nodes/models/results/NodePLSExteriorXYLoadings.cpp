/*
 * Passes name and parent to NodeModelExteriorXYLoadingsBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSExteriorXYLoadings.h"

namespace KVB {
namespace Interfaces {

NodePLSExteriorXYLoadings::NodePLSExteriorXYLoadings(const QString& name, NodeBase* parent)
    : NodeModelExteriorXYLoadingsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
