/*
 * Lists the stored fields of a stick style; SuperProperty owns one such record as its stick part.
 */
#include "nodes/props/StickProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

StickProperty::StickProperty() = default;

QString StickProperty::typeKey() const
{
    // SuperProperty::readParts compares this text with a part's type attribute, so after a change
    // the stick parts saved earlier would be skipped.
    return QStringLiteral("StickProperty");
}

PropertyBase* StickProperty::clone() const
{
    return new StickProperty(*this);
}

void StickProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("lineWidth"), lineWidth, 0, 100);
    fields.field(QStringLiteral("lineColor"), lineColor);
    // -1 is an allowed value here; -2 in memory would be written as -1.
    fields.field(QStringLiteral("symbolStyle"), symbolStyle, -1, 14);
    fields.field(QStringLiteral("symbolSize"), symbolSize, 0, 1000);
    fields.field(QStringLiteral("symbolBrushColor"), symbolBrushColor);
    fields.field(QStringLiteral("symbolPenColor"), symbolPenColor);
    fields.field(QStringLiteral("symbolEnabled"), symbolEnabled);
    fields.field(QStringLiteral("symbolColorSync"), symbolColorSync);
}

} // namespace Interfaces
} // namespace KVB
