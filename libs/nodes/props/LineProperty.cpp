/*
 * Lists the pen and the point symbol of one curve for saving and reading in PropertyBase.
 */
#include "nodes/props/LineProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

LineProperty::LineProperty() = default;

QString LineProperty::typeKey() const
{
    return QStringLiteral("LineProperty");
}

PropertyBase* LineProperty::clone() const
{
    return new LineProperty(*this);
}

void LineProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("lineWidth"), lineWidth, 0, 100);
    fields.field(QStringLiteral("lineColor"), lineColor);
    // As with scatter symbols, -1 is Qwt's NoSymbol.
    fields.field(QStringLiteral("symbolStyle"), symbolStyle, -1, 14);
    fields.field(QStringLiteral("symbolSize"), symbolSize, 0, 1000);
    fields.field(QStringLiteral("symbolBrushColor"), symbolBrushColor);
    fields.field(QStringLiteral("symbolPenColor"), symbolPenColor);
    // The switch is stored apart from the style, so a curve with its symbols turned off still
    // keeps their shape, size and colours in the file.
    fields.field(QStringLiteral("symbolEnabled"), symbolEnabled);
    fields.field(QStringLiteral("symbolColorSync"), symbolColorSync);
}

} // namespace Interfaces
} // namespace KVB
