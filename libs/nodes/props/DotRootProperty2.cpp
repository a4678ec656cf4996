/*
 * Lists the biplot's label switch and its two label sources for saving and reading in
 * PropertyBase.
 */
#include "nodes/props/DotRootProperty2.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

DotRootProperty2::DotRootProperty2() = default;

QString DotRootProperty2::typeKey() const
{
    return QStringLiteral("DotRootProperty2");
}

PropertyBase* DotRootProperty2::clone() const
{
    return new DotRootProperty2(*this);
}

void DotRootProperty2::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("labelVisible"), labelVisible);
    // Scores and loadings have separate attribute names, so each keeps its own source when the
    // plot is read back.
    fields.field(QStringLiteral("scoresLabelSource"), scoresLabelSource, 0, 1 << 20);
    fields.field(QStringLiteral("loadingsLabelSource"), loadingsLabelSource, 0, 1 << 20);
}

} // namespace Interfaces
} // namespace KVB
