/*
 * Passes name and parent straight to NodeModelResultPlot and sets up nothing more.
 */
#include "nodes/models/results/NodePCAInfluence.h"

namespace KVB {
namespace Interfaces {

NodePCAInfluence::NodePCAInfluence(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
