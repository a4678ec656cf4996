/*
 * Visits the shared axis fields first, then adds the visibility switch and the axis number from 0
 * to 3.
 */
#include "nodes/props/AxisStyle2D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

void AxisStyle2D::visitFields(PropertyFields& fields)
{
    AxisStyle::visitFields(fields);
    fields.field(QStringLiteral("enabled"), enabled);
    fields.field(QStringLiteral("axisId"), axisId, 0, 3);
}

} // namespace Interfaces
} // namespace KVB
