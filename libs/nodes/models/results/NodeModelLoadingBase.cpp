/*
 * Passes construction on to the result plot base, with no loadings assigned yet.
 */
#include "nodes/models/results/NodeModelLoadingBase.h"

namespace KVB {
namespace Interfaces {

NodeModelLoadingBase::NodeModelLoadingBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
