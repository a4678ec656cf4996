/*
 * Lists the label switch and the two label sources of a prediction plot for PropertyBase to save
 * and read.
 */
#include "nodes/props/DotRootPropertyPrediction.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

DotRootPropertyPrediction::DotRootPropertyPrediction() = default;

QString DotRootPropertyPrediction::typeKey() const
{
    return QStringLiteral("DotRootPropertyPrediction");
}

PropertyBase* DotRootPropertyPrediction::clone() const
{
    return new DotRootPropertyPrediction(*this);
}

void DotRootPropertyPrediction::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("labelVisible"), labelVisible);
    // The digit tells the sample set; swapping the two names would exchange the sources in plots
    // already saved.
    fields.field(QStringLiteral("labelSource1"), labelSource1, 0, 1 << 20);
    fields.field(QStringLiteral("labelSource2"), labelSource2, 0, 1 << 20);
}

} // namespace Interfaces
} // namespace KVB
