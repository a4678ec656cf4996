/*
 * Lists the stored legend fields and supplies the record's type key and copy.
 */
#include "nodes/props/ScatterLegendProperty_3D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

ScatterLegendProperty_3D::ScatterLegendProperty_3D() = default;

QString ScatterLegendProperty_3D::typeKey() const
{
    return QStringLiteral("ScatterLegendProperty_3D");
}

PropertyBase* ScatterLegendProperty_3D::clone() const
{
    return new ScatterLegendProperty_3D(*this);
}

void ScatterLegendProperty_3D::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("visible"), visible);
    // The limits are the first and last ScatterLegendPosition; a further corner needs a higher
    // upper limit here.
    fields.field(QStringLiteral("position"), position, 0, 3);
}

} // namespace Interfaces
} // namespace KVB
