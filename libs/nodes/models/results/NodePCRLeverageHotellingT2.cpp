/*
 * Passes name and parent to NodeModelLeverageHotellingT2Base, which does all the setup.
 */
#include "nodes/models/results/NodePCRLeverageHotellingT2.h"

namespace KVB {
namespace Interfaces {

NodePCRLeverageHotellingT2::NodePCRLeverageHotellingT2(const QString& name, NodeBase* parent)
    : NodeModelLeverageHotellingT2Base(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
