/*
 * Lists the label and title settings shared by a plot's scatter series for saving and reading in
 * PropertyBase.
 */
#include "nodes/props/DotRootProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

DotRootProperty::DotRootProperty() = default;

QString DotRootProperty::typeKey() const
{
    return QStringLiteral("DotRootProperty");
}

PropertyBase* DotRootProperty::clone() const
{
    return new DotRootProperty(*this);
}

void DotRootProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("labelVisible"), labelVisible);
    // The upper bound works out to 1048576; a negative source is out of range.
    fields.field(QStringLiteral("labelSource"), labelSource, 0, 1 << 20);
    fields.field(QStringLiteral("titleSource"), titleSource, 0, 1 << 20);
}

} // namespace Interfaces
} // namespace KVB
