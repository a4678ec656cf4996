/*
 * Holds one drawn shape, built from given values or read back through the field list that
 * PropertyBase uses for saving.
 */
#include "nodes/props/LineObjectProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

LineObjectProperty::LineObjectProperty() = default;

QString LineObjectProperty::typeKey() const
{
    return QStringLiteral("LineObjectProperty");
}

PropertyBase* LineObjectProperty::clone() const
{
    return new LineObjectProperty(*this);
}

void LineObjectProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("point1"), point1);
    fields.field(QStringLiteral("point2"), point2);
    fields.field(QStringLiteral("width"), width, 0, 1000);
    fields.field(QStringLiteral("color"), color);
    fields.field(QStringLiteral("style"), style, 0, 4);
}

// The kind is stored as its number, so Arrow becomes 3. The points keep the order given and are
// not sorted into corners, and the width is taken without the bounds that visitFields names.
LineObjectProperty::LineObjectProperty(Style s, const QPointF& first, const QPointF& second, int w,
                                       const QColor& c)
    : point1(first), point2(second), width(w), color(c), style(int(s))
{
}

} // namespace Interfaces
} // namespace KVB
