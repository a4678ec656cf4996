/*
 * Passes 2 to the AxisStyle2D constructor and adds the type key and copy of this class.
 */
#include "nodes/props/axisXProperty.h"

namespace KVB {
namespace Interfaces {

axisXProperty::axisXProperty() : AxisStyle2D(2) {}

QString axisXProperty::typeKey() const
{
    return QStringLiteral("axisXProperty");
}

PropertyBase* axisXProperty::clone() const
{
    return new axisXProperty(*this);
}

} // namespace Interfaces
} // namespace KVB
