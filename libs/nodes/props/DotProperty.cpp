/*
 * Lists the symbol fields of one scatter series, through which PropertyBase saves and reads the
 * record.
 */
#include "nodes/props/DotProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

DotProperty::DotProperty() = default;

QString DotProperty::typeKey() const
{
    return QStringLiteral("DotProperty");
}

PropertyBase* DotProperty::clone() const
{
    return new DotProperty(*this);
}

void DotProperty::visitFields(PropertyFields& fields)
{
    // The lower bound -1 is Qwt's NoSymbol, one below Ellipse, so a series drawn without symbols
    // can be stored.
    fields.field(QStringLiteral("symbolStyle"), symbolStyle, -1, 14);
    fields.field(QStringLiteral("symbolSize"), symbolSize, 0, 1000);
    fields.field(QStringLiteral("symbolBrushColor"), symbolBrushColor);
    fields.field(QStringLiteral("symbolPenColor"), symbolPenColor);
    fields.field(QStringLiteral("colorSync"), colorSync);
}

} // namespace Interfaces
} // namespace KVB
