/*
 * Passes construction on to the result plot base, with both loading roles unset.
 */
#include "nodes/models/results/NodeModelOLoadingBase.h"

namespace KVB {
namespace Interfaces {

NodeModelOLoadingBase::NodeModelOLoadingBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
