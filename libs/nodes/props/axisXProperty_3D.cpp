#include "nodes/props/axisXProperty_3D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

axisXProperty_3D::axisXProperty_3D() = default;

QString axisXProperty_3D::typeKey() const
{
    return QStringLiteral("axisXProperty_3D");
}

PropertyBase* axisXProperty_3D::clone() const
{
    return new axisXProperty_3D(*this);
}

void axisXProperty_3D::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("tittle"), tittle);
    fields.font(QStringLiteral("axisFont"), axisFontFamily, axisFontPointSize, axisFontStyle, axisFontBold, axisFontUnderline, axisFontStrikeOut);
    fields.font(QStringLiteral("tittleFont"), tittleFontFamily, tittleFontPointSize, tittleFontStyle, tittleFontBold, tittleFontUnderline, tittleFontStrikeOut);
    fields.field(QStringLiteral("tittleVisible"), tittleVisible);
}

} // namespace Interfaces
} // namespace KVB
