#pragma once

#include <functional>

class QwtPlotItem;

// A plot item that an object of the program owns and deletes itself (a
// symbol curve's curves and labels, a prediction item's curves). The plot's
// registries only detach such items, never delete them; and when something
// else deletes one all the same (a plot deletes the items still attached to
// it when it goes), `onDeleted` tells the owner, so that it never touches the
// item again.
class OwnedPlotItem
{
public:
    OwnedPlotItem() = default;
    OwnedPlotItem(const OwnedPlotItem&) = delete;
    OwnedPlotItem& operator=(const OwnedPlotItem&) = delete;
    virtual ~OwnedPlotItem();

    // Called from the destructor unless cleared.
    std::function<void()> onDeleted;

    static bool isOwned(const QwtPlotItem* item);
    // Detaches and deletes an owned item without calling its onDeleted.
    static void release(QwtPlotItem* item);
};

// A Qwt item class made owned: OwnedItem<TaggedCurve>, OwnedItem<TaggedMarker>.
template <class Base>
class OwnedItem : public Base, public OwnedPlotItem
{
public:
    using Base::Base;
};
