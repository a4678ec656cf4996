/*
 * Lists the stored fields of a series style and supplies its type key and copy.
 */
#include "nodes/props/ScatterProperty_3D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

ScatterProperty_3D::ScatterProperty_3D() = default;

QString ScatterProperty_3D::typeKey() const
{
    return QStringLiteral("ScatterProperty_3D");
}

PropertyBase* ScatterProperty_3D::clone() const
{
    return new ScatterProperty_3D(*this);
}

void ScatterProperty_3D::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("pointSize"), pointSize, 0.0, 1.0);
    // Codes start at 1, so a stored 0 is refused on reading, and a 0 in memory is written as 1.
    fields.field(QStringLiteral("shapeCode"), shapeCode, 1, 7);
    fields.field(QStringLiteral("color"), color);
}

} // namespace Interfaces
} // namespace KVB
