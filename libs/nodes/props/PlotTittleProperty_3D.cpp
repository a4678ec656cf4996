/*
 * Lists the 3-D title label's text, font, border and background for saving and reading in
 * PropertyBase.
 */
#include "nodes/props/PlotTittleProperty_3D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

PlotTittleProperty_3D::PlotTittleProperty_3D() = default;

QString PlotTittleProperty_3D::typeKey() const
{
    return QStringLiteral("PlotTittleProperty_3D");
}

PropertyBase* PlotTittleProperty_3D::clone() const
{
    return new PlotTittleProperty_3D(*this);
}

void PlotTittleProperty_3D::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("tittle"), tittle);
    // The font members go through one call under the name "font", in the same order as in
    // PlotTittleProperty, so both titles store their fonts alike.
    fields.font(QStringLiteral("font"), fontFamily, fontPointSize, fontStyle, fontBold, fontUnderline, fontStrikeOut);
    fields.field(QStringLiteral("border"), border);
    fields.field(QStringLiteral("backgroundColor"), backgroundColor);
}

} // namespace Interfaces
} // namespace KVB
