/*
 * Lists the settings shared by a plot's line curves for saving and reading in PropertyBase.
 */
#include "nodes/props/LineRootProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

LineRootProperty::LineRootProperty() = default;

QString LineRootProperty::typeKey() const
{
    return QStringLiteral("LineRootProperty");
}

PropertyBase* LineRootProperty::clone() const
{
    return new LineRootProperty(*this);
}

void LineRootProperty::visitFields(PropertyFields& fields)
{
    // The percentages last applied are saved beside the current ones, so a difference between the
    // two survives saving and reading.
    fields.field(QStringLiteral("lastXPercent"), lastXPercent, 0, 100);
    fields.field(QStringLiteral("lastYPercent"), lastYPercent, 0, 100);
    fields.field(QStringLiteral("xPercent"), xPercent, 0, 100);
    fields.field(QStringLiteral("yPercent"), yPercent, 0, 100);
    fields.field(QStringLiteral("opposite"), opposite);
    // The spans are doubles and may be negative; the bounds stay below the largest double, about
    // 1.8e308, so infinity is out of range.
    fields.field(QStringLiteral("xSpan"), xSpan, -1e300, 1e300);
    fields.field(QStringLiteral("ySpan"), ySpan, -1e300, 1e300);
    fields.field(QStringLiteral("titleSource"), titleSource, 0, 1 << 20);
    fields.field(QStringLiteral("lineWidth"), lineWidth, 0, 100);
}

} // namespace Interfaces
} // namespace KVB
