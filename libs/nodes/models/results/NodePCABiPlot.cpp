/*
 * PCA biplot construction, handing name and parent on to NodeModelBiplotBase.
 */
#include "nodes/models/results/NodePCABiPlot.h"

namespace KVB {
namespace Interfaces {

NodePCABiPlot::NodePCABiPlot(const QString& name, NodeBase* parent)
    : NodeModelBiplotBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
