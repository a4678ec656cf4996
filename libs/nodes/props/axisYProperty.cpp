#include "nodes/props/axisYProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

axisYProperty::axisYProperty() = default;

QString axisYProperty::typeKey() const
{
    return QStringLiteral("axisYProperty");
}

PropertyBase* axisYProperty::clone() const
{
    return new axisYProperty(*this);
}

void axisYProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("tittle"), tittle);
    fields.font(QStringLiteral("axisFont"), axisFontFamily, axisFontPointSize, axisFontStyle, axisFontBold, axisFontUnderline, axisFontStrikeOut);
    fields.font(QStringLiteral("tittleFont"), tittleFontFamily, tittleFontPointSize, tittleFontStyle, tittleFontBold, tittleFontUnderline, tittleFontStrikeOut);
    fields.field(QStringLiteral("enabled"), enabled);
    fields.field(QStringLiteral("axisId"), axisId, 0, 3);
}

} // namespace Interfaces
} // namespace KVB
