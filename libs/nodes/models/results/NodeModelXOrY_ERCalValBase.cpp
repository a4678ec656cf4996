/*
 * The per-sample variance base is constructed here; its accessors are inline in the header.
 */
#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"

namespace KVB {
namespace Interfaces {

NodeModelXOrY_ERCalValBase::NodeModelXOrY_ERCalValBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
