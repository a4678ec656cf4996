/*
 * Reaches the GUID tag of a plot item by a cross-cast from its Qwt base, so null and untagged
 * items both take the failure answer.
 */
#include "qwtext/GuidTag.h"

#include <qwt_plot_item.h>

GuidTag::~GuidTag() = default;

namespace QwtExt {

bool setGUID(QwtPlotItem* item, const QString& guid)
{
    auto* tag = dynamic_cast<GuidTag*>(item);
    if (!tag)
        return false;
    tag->setGuid(guid);
    return true;
}

QString getGUID(const QwtPlotItem* item)
{
    const auto* tag = dynamic_cast<const GuidTag*>(item);
    return tag ? tag->guid() : QString();
}

} // namespace QwtExt
