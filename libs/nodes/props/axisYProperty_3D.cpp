#include "nodes/props/axisYProperty_3D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

axisYProperty_3D::axisYProperty_3D() = default;

QString axisYProperty_3D::typeKey() const
{
    return QStringLiteral("axisYProperty_3D");
}

PropertyBase* axisYProperty_3D::clone() const
{
    return new axisYProperty_3D(*this);
}

void axisYProperty_3D::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("tittle"), tittle);
    fields.font(QStringLiteral("axisFont"), axisFontFamily, axisFontPointSize, axisFontStyle, axisFontBold, axisFontUnderline, axisFontStrikeOut);
    fields.font(QStringLiteral("tittleFont"), tittleFontFamily, tittleFontPointSize, tittleFontStyle, tittleFontBold, tittleFontUnderline, tittleFontStrikeOut);
    fields.field(QStringLiteral("tittleVisible"), tittleVisible);
}

} // namespace Interfaces
} // namespace KVB
