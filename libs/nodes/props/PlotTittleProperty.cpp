/*
 * Lists the title's text and font for saving and reading in PropertyBase.
 */
#include "nodes/props/PlotTittleProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

PlotTittleProperty::PlotTittleProperty() = default;

QString PlotTittleProperty::typeKey() const
{
    return QStringLiteral("PlotTittleProperty");
}

PropertyBase* PlotTittleProperty::clone() const
{
    return new PlotTittleProperty(*this);
}

void PlotTittleProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("tittle"), tittle);
    // The last three arguments are all bool, so swapping them would still compile but mix up the
    // font flags.
    fields.font(QStringLiteral("font"), fontFamily, fontPointSize, fontStyle, fontBold, fontUnderline, fontStrikeOut);
}

} // namespace Interfaces
} // namespace KVB
