/*
 * Passes name and parent straight to NodeModelLeverageHotellingT2Base; no state is set up here.
 */
#include "nodes/models/results/NodePCALeverageHotellingT2.h"

namespace KVB {
namespace Interfaces {

NodePCALeverageHotellingT2::NodePCALeverageHotellingT2(const QString& name, NodeBase* parent)
    : NodeModelLeverageHotellingT2Base(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
