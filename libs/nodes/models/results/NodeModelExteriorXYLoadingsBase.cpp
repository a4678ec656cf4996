/*
 * Passes construction on to the result plot base, so both loading roles start unset.
 */
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"

namespace KVB {
namespace Interfaces {

NodeModelExteriorXYLoadingsBase::NodeModelExteriorXYLoadingsBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
