/*
 * Passes 0 to the AxisStyle2D constructor and adds the type key and copy of this class.
 */
#include "nodes/props/axisYProperty.h"

namespace KVB {
namespace Interfaces {

axisYProperty::axisYProperty() : AxisStyle2D(0) {}

QString axisYProperty::typeKey() const
{
    return QStringLiteral("axisYProperty");
}

PropertyBase* axisYProperty::clone() const
{
    return new axisYProperty(*this);
}

} // namespace Interfaces
} // namespace KVB
