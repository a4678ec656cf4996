/*
 * Describes the settings shared by a plot's bar series to a PropertyFields visitor, with the group
 * distance held to 0 to 1000 and the title source to at most 1048576.
 */
#include "nodes/props/BarRootProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

BarRootProperty::BarRootProperty() = default;

QString BarRootProperty::typeKey() const
{
    return QStringLiteral("BarRootProperty");
}

PropertyBase* BarRootProperty::clone() const
{
    return new BarRootProperty(*this);
}

void BarRootProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("groupDistance"), groupDistance, 0, 1000);
    fields.field(QStringLiteral("titleSource"), titleSource, 0, 1 << 20);
}

} // namespace Interfaces
} // namespace KVB
