/*
 * Stores the title as the record's single field and supplies its type key and copy.
 */
#include "nodes/props/Surface3DProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

Surface3DProperty::Surface3DProperty() = default;

QString Surface3DProperty::typeKey() const
{
    return QStringLiteral("Surface3DProperty");
}

PropertyBase* Surface3DProperty::clone() const
{
    return new Surface3DProperty(*this);
}

void Surface3DProperty::visitFields(PropertyFields& fields)
{
    // The key is also the attribute name in the file, so it must stay as it is.
    fields.field(QStringLiteral("tittle"), tittle);
}

} // namespace Interfaces
} // namespace KVB
