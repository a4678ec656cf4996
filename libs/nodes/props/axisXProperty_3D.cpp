/*
 * Gives the fields of AxisStyle3D a type key and a copy method for this axis.
 */
#include "nodes/props/axisXProperty_3D.h"

namespace KVB {
namespace Interfaces {

axisXProperty_3D::axisXProperty_3D() = default;

QString axisXProperty_3D::typeKey() const
{
    return QStringLiteral("axisXProperty_3D");
}

PropertyBase* axisXProperty_3D::clone() const
{
    return new axisXProperty_3D(*this);
}

} // namespace Interfaces
} // namespace KVB
