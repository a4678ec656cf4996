#include "nodes/props/axisZProperty_3D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

axisZProperty_3D::axisZProperty_3D() = default;

QString axisZProperty_3D::typeKey() const
{
    return QStringLiteral("axisZProperty_3D");
}

PropertyBase* axisZProperty_3D::clone() const
{
    return new axisZProperty_3D(*this);
}

void axisZProperty_3D::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("tittle"), tittle);
    fields.font(QStringLiteral("axisFont"), axisFontFamily, axisFontPointSize, axisFontStyle, axisFontBold, axisFontUnderline, axisFontStrikeOut);
    fields.font(QStringLiteral("tittleFont"), tittleFontFamily, tittleFontPointSize, tittleFontStyle, tittleFontBold, tittleFontUnderline, tittleFontStrikeOut);
    fields.field(QStringLiteral("tittleVisible"), tittleVisible);
}

} // namespace Interfaces
} // namespace KVB
