/*
 * Passes construction on to the result plot base, with no residuals assigned yet.
 */
#include "nodes/models/results/NodeModelResidualsBase.h"

namespace KVB {
namespace Interfaces {

NodeModelResidualsBase::NodeModelResidualsBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
