/*
 * Lists the symbol of a result plot's scatter series, together with its split by class, for saving
 * and reading in PropertyBase.
 */
#include "nodes/props/InternalScatterColProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

InternalScatterColProperty::InternalScatterColProperty() = default;

QString InternalScatterColProperty::typeKey() const
{
    return QStringLiteral("InternalScatterColProperty");
}

PropertyBase* InternalScatterColProperty::clone() const
{
    return new InternalScatterColProperty(*this);
}

void InternalScatterColProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("symbolStyle"), symbolStyle, -1, 14);
    fields.field(QStringLiteral("symbolSize"), symbolSize, 0, 1000);
    fields.field(QStringLiteral("symbolBrushColor"), symbolBrushColor);
    fields.field(QStringLiteral("symbolPenColor"), symbolPenColor);
    fields.field(QStringLiteral("colorSync"), colorSync);
    // The bounds are fixed, from 0 to 1048576. The record does not know its matrix, so a value
    // within them can still lie beyond the last Y column.
    fields.field(QStringLiteral("classColumn"), classColumn, 0, 1 << 20);
    fields.field(QStringLiteral("differentShape"), differentShape);
}

} // namespace Interfaces
} // namespace KVB
