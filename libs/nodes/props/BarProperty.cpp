/*
 * Names the bar style's fields for a PropertyFields visitor and supplies its type key and copy.
 * The brush style stops at 14, the last of the plain Qt patterns before the gradients.
 */
#include "nodes/props/BarProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

BarProperty::BarProperty() = default;

QString BarProperty::typeKey() const
{
    return QStringLiteral("BarProperty");
}

PropertyBase* BarProperty::clone() const
{
    return new BarProperty(*this);
}

void BarProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("barColor"), barColor);
    fields.field(QStringLiteral("brushStyle"), brushStyle, 0, 14);
    fields.field(QStringLiteral("lineWidth"), lineWidth, 0, 100);
}

} // namespace Interfaces
} // namespace KVB
