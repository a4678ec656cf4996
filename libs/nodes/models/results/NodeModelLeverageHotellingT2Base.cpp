/*
 * Passes construction on to the result plot base; T², leverage and limits are assigned afterwards.
 */
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"

namespace KVB {
namespace Interfaces {

NodeModelLeverageHotellingT2Base::NodeModelLeverageHotellingT2Base(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
