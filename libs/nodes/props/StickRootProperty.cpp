/*
 * Stores the title source as the record's single field and supplies its type key and copy.
 */
#include "nodes/props/StickRootProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

StickRootProperty::StickRootProperty() = default;

QString StickRootProperty::typeKey() const
{
    return QStringLiteral("StickRootProperty");
}

PropertyBase* StickRootProperty::clone() const
{
    return new StickRootProperty(*this);
}

void StickRootProperty::visitFields(PropertyFields& fields)
{
    // The upper limit 1 << 20 is 1048576, itself still allowed.
    fields.field(QStringLiteral("titleSource"), titleSource, 0, 1 << 20);
}

} // namespace Interfaces
} // namespace KVB
