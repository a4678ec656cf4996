/*
 * Scores nodes are built here, passing name and parent straight to NodeModelResultPlot.
 */
#include "nodes/models/results/NodeModelScoresBase.h"

namespace KVB {
namespace Interfaces {

NodeModelScoresBase::NodeModelScoresBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
