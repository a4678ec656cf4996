/*
 * Names the two stored fields of this record and supplies its type key and copy.
 */
#include "nodes/props/Scatter3DProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

Scatter3DProperty::Scatter3DProperty() = default;

QString Scatter3DProperty::typeKey() const
{
    return QStringLiteral("Scatter3DProperty");
}

PropertyBase* Scatter3DProperty::clone() const
{
    return new Scatter3DProperty(*this);
}

void Scatter3DProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("pointSize"), pointSize, 0, 1000);
    // The key doubles as the attribute name; after a rename, titles saved earlier would count as
    // missing.
    fields.field(QStringLiteral("tittle"), tittle);
}

} // namespace Interfaces
} // namespace KVB
