#include "plot2d/properties/StandardItem.h"

StandardItem::StandardItem(const QIcon& icon, const QString& text) : QStandardItem(icon, text)
{
    setEditable(false);
}

StandardItem::StandardItem(const QString& text) : QStandardItem(text)
{
    setEditable(false);
}

StandardItem::~StandardItem() = default;
