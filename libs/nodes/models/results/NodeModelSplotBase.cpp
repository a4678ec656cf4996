/*
 * Construction of the S-plot base, which sets no matrix or view state itself.
 */
#include "nodes/models/results/NodeModelSplotBase.h"

namespace KVB {
namespace Interfaces {

NodeModelSplotBase::NodeModelSplotBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
