/*
 * Tells an item's owner of its deletion through onDeleted, which release() clears before deleting,
 * so that only deletions by others are reported.
 */
#include "plot2d/view/OwnedPlotItem.h"

#include <qwt_plot_item.h>

OwnedPlotItem::~OwnedPlotItem()
{
    if (onDeleted)
        onDeleted();
}

bool OwnedPlotItem::isOwned(const QwtPlotItem* item)
{
    return dynamic_cast<const OwnedPlotItem*>(item) != nullptr;
}

void OwnedPlotItem::release(QwtPlotItem* item)
{
    if (!item)
        return;
    if (auto* owned = dynamic_cast<OwnedPlotItem*>(item))
        owned->onDeleted = nullptr;
    item->detach();
    delete item;
}
