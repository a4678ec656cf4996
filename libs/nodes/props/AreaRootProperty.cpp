/*
 * Describes the settings shared by a plot's area curves to a PropertyFields visitor: an alpha from
 * 0 to 255 and a title source of at most 1 << 20, which is 1048576.
 */
#include "nodes/props/AreaRootProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

AreaRootProperty::AreaRootProperty() = default;

QString AreaRootProperty::typeKey() const
{
    return QStringLiteral("AreaRootProperty");
}

PropertyBase* AreaRootProperty::clone() const
{
    return new AreaRootProperty(*this);
}

void AreaRootProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("brushAlpha"), brushAlpha, 0, 255);
    fields.field(QStringLiteral("titleSource"), titleSource, 0, 1 << 20);
}

} // namespace Interfaces
} // namespace KVB
