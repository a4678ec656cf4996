/*
 * Passes name and parent to NodeModelBiplotBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRBiPlot.h"

namespace KVB {
namespace Interfaces {

NodePCRBiPlot::NodePCRBiPlot(const QString& name, NodeBase* parent)
    : NodeModelBiplotBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
