/*
 * Lists the stored fields of the graph's look and supplies the record's type key and copy.
 */
#include "nodes/props/ScatterRootProperty_3D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

ScatterRootProperty_3D::ScatterRootProperty_3D() = default;

QString ScatterRootProperty_3D::typeKey() const
{
    return QStringLiteral("ScatterRootProperty_3D");
}

PropertyBase* ScatterRootProperty_3D::clone() const
{
    // The implicit copy constructor is enough, as the fields declared here are plain values.
    return new ScatterRootProperty_3D(*this);
}

void ScatterRootProperty_3D::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("smooth"), smooth);
    // The colour is stored separately from gridLineVisible, so hiding the grid does not lose it.
    fields.field(QStringLiteral("gridLineColor"), gridLineColor);
    fields.field(QStringLiteral("gridLineVisible"), gridLineVisible);
    fields.field(QStringLiteral("labelBackground"), labelBackground);
    fields.field(QStringLiteral("backgroundVisible"), backgroundVisible);
    fields.field(QStringLiteral("backgroundColor"), backgroundColor);
    // Both ends are allowed; 7 in memory is written as 6, while 7 in a file is refused.
    fields.field(QStringLiteral("shadowQuality"), shadowQuality, 0, 6);
}

} // namespace Interfaces
} // namespace KVB
