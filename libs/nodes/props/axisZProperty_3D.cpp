/*
 * Gives the fields of AxisStyle3D a type key and a copy method for this axis.
 */
#include "nodes/props/axisZProperty_3D.h"

namespace KVB {
namespace Interfaces {

axisZProperty_3D::axisZProperty_3D() = default;

QString axisZProperty_3D::typeKey() const
{
    return QStringLiteral("axisZProperty_3D");
}

PropertyBase* axisZProperty_3D::clone() const
{
    return new axisZProperty_3D(*this);
}

} // namespace Interfaces
} // namespace KVB
