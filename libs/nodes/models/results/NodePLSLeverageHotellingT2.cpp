/*
 * Passes name and parent to NodeModelLeverageHotellingT2Base, which does all the setup.
 */
#include "nodes/models/results/NodePLSLeverageHotellingT2.h"

namespace KVB {
namespace Interfaces {

NodePLSLeverageHotellingT2::NodePLSLeverageHotellingT2(const QString& name, NodeBase* parent)
    : NodeModelLeverageHotellingT2Base(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
