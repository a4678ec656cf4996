/*
 * Passes construction on to the result plot base, with no scores assigned yet.
 */
#include "nodes/models/results/NodeModelOScoreBase.h"

namespace KVB {
namespace Interfaces {

NodeModelOScoreBase::NodeModelOScoreBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
