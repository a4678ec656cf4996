/*
 * Passes name and parent to NodeModelBiplotBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSBiPlot.h"

namespace KVB {
namespace Interfaces {

NodePLSBiPlot::NodePLSBiPlot(const QString& name, NodeBase* parent)
    : NodeModelBiplotBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
