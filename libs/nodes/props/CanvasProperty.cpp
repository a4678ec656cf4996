/*
 * Lists the canvas colours, grid settings and antialiasing switch for a PropertyFields visitor,
 * and supplies the type key and copy of the record. Major and minor grid have separate keys but
 * the same ranges.
 */
#include "nodes/props/CanvasProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

CanvasProperty::CanvasProperty() = default;

QString CanvasProperty::typeKey() const
{
    return QStringLiteral("CanvasProperty");
}

// Copies every member into a new object that the caller has to manage.
PropertyBase* CanvasProperty::clone() const
{
    return new CanvasProperty(*this);
}

void CanvasProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("borderColor"), borderColor);
    fields.field(QStringLiteral("backgroundColor"), backgroundColor);
    fields.field(QStringLiteral("majorGridColor"), majorGridColor);
    // Style and width are independent of the two switches below, which are kept per direction, so
    // a grid turned off in X or Y keeps its look.
    fields.field(QStringLiteral("majorGridStyle"), majorGridStyle, 0, 5);
    fields.field(QStringLiteral("majorGridWidth"), majorGridWidth, 0, 100);
    fields.field(QStringLiteral("majorGridXEnabled"), majorGridXEnabled);
    fields.field(QStringLiteral("majorGridYEnabled"), majorGridYEnabled);
    fields.field(QStringLiteral("minorGridColor"), minorGridColor);
    fields.field(QStringLiteral("minorGridStyle"), minorGridStyle, 0, 5);
    fields.field(QStringLiteral("minorGridWidth"), minorGridWidth, 0, 100);
    fields.field(QStringLiteral("minorGridXEnabled"), minorGridXEnabled);
    fields.field(QStringLiteral("minorGridYEnabled"), minorGridYEnabled);
    fields.field(QStringLiteral("antialiased"), antialiased);
}

} // namespace Interfaces
} // namespace KVB
