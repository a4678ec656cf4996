/*
 * Gives the fields of AxisStyle3D a type key and a copy method for this axis.
 */
#include "nodes/props/axisYProperty_3D.h"

namespace KVB {
namespace Interfaces {

axisYProperty_3D::axisYProperty_3D() = default;

QString axisYProperty_3D::typeKey() const
{
    return QStringLiteral("axisYProperty_3D");
}

PropertyBase* axisYProperty_3D::clone() const
{
    return new axisYProperty_3D(*this);
}

} // namespace Interfaces
} // namespace KVB
