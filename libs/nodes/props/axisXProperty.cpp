#include "nodes/props/axisXProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

axisXProperty::axisXProperty() = default;

QString axisXProperty::typeKey() const
{
    return QStringLiteral("axisXProperty");
}

PropertyBase* axisXProperty::clone() const
{
    return new axisXProperty(*this);
}

void axisXProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("tittle"), tittle);
    fields.font(QStringLiteral("axisFont"), axisFontFamily, axisFontPointSize, axisFontStyle, axisFontBold, axisFontUnderline, axisFontStrikeOut);
    fields.font(QStringLiteral("tittleFont"), tittleFontFamily, tittleFontPointSize, tittleFontStyle, tittleFontBold, tittleFontUnderline, tittleFontStrikeOut);
    fields.field(QStringLiteral("enabled"), enabled);
    fields.field(QStringLiteral("axisId"), axisId, 0, 3);
}

} // namespace Interfaces
} // namespace KVB
