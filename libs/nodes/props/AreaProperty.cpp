/*
 * Gives the area curve style its type key, its copy and its list of named fields. visitFields()
 * hands each member with its key, and for integers the allowed range, to a PropertyFields visitor.
 */
#include "nodes/props/AreaProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

AreaProperty::AreaProperty() = default;

QString AreaProperty::typeKey() const
{
    return QStringLiteral("AreaProperty");
}

// The copy is allocated with new and returned as a raw pointer, so the caller has to take care of
// its lifetime.
PropertyBase* AreaProperty::clone() const
{
    return new AreaProperty(*this);
}

void AreaProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("lineWidth"), lineWidth, 0, 100);
    fields.field(QStringLiteral("lineColor"), lineColor);
    fields.field(QStringLiteral("brushColor"), brushColor);
    // The lower bound is -1 because QwtSymbol::NoSymbol has that value.
    fields.field(QStringLiteral("symbolStyle"), symbolStyle, -1, 14);
    fields.field(QStringLiteral("symbolSize"), symbolSize, 0, 1000);
    fields.field(QStringLiteral("symbolBrushColor"), symbolBrushColor);
    fields.field(QStringLiteral("symbolPenColor"), symbolPenColor);
    fields.field(QStringLiteral("symbolEnabled"), symbolEnabled);
    fields.field(QStringLiteral("symbolColorSync"), symbolColorSync);
    fields.field(QStringLiteral("lineAndBrushColorSync"), lineAndBrushColorSync);
    fields.field(QStringLiteral("brushAlpha"), brushAlpha, 0, 255);
}

} // namespace Interfaces
} // namespace KVB
