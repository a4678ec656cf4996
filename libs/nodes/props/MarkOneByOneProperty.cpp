/*
 * Stores a mark as one field that holds its whole point list, saved and read by PropertyBase; a
 * default record has no points.
 */
#include "nodes/props/MarkOneByOneProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

MarkOneByOneProperty::MarkOneByOneProperty() = default;

QString MarkOneByOneProperty::typeKey() const
{
    return QStringLiteral("MarkOneByOneProperty");
}

PropertyBase* MarkOneByOneProperty::clone() const
{
    return new MarkOneByOneProperty(*this);
}

void MarkOneByOneProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("points"), points);
}

} // namespace Interfaces
} // namespace KVB
