/*
 * Extends the shared axis fields with the title switch; without the base call, title and fonts
 * would go unvisited.
 */
#include "nodes/props/AxisStyle3D.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

void AxisStyle3D::visitFields(PropertyFields& fields)
{
    AxisStyle::visitFields(fields);
    fields.field(QStringLiteral("tittleVisible"), tittleVisible);
}

} // namespace Interfaces
} // namespace KVB
