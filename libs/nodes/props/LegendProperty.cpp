/*
 * Saves and reads the legend's placement through the field list, and copies a legend record
 * without its pointers to live plot objects.
 */
#include "nodes/props/LegendProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

LegendProperty::LegendProperty() = default;

// Members missing from this list start at their defaults, which leaves both pointers null; a new
// setting must be added here or clone() loses it.
LegendProperty::LegendProperty(const LegendProperty& other)
    : PropertyBase(other),
      outside(other.outside),
      visible(other.visible),
      position(other.position),
      verticalCorner(other.verticalCorner),
      horizontalCorner(other.horizontalCorner)
{
    // The live legend objects belong to the plot showing the original.
}

QString LegendProperty::typeKey() const
{
    return QStringLiteral("LegendProperty");
}

PropertyBase* LegendProperty::clone() const
{
    return new LegendProperty(*this);
}

void LegendProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("outside"), outside);
    fields.field(QStringLiteral("visible"), visible);
    fields.field(QStringLiteral("position"), position, 0, 3);
    // Both corners use the numbers of position: 2 or 3 vertically, 0 or 1 horizontally.
    fields.field(QStringLiteral("verticalCorner"), verticalCorner, 2, 3);
    fields.field(QStringLiteral("horizontalCorner"), horizontalCorner, 0, 1);
}

} // namespace Interfaces
} // namespace KVB
