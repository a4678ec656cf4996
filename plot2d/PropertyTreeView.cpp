#include "plot2d/PropertyTreeView.h"

PropertyTreeView::PropertyTreeView(QWidget* parent) : QTreeView(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setHeaderHidden(true);
    connect(this, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { emit selectedIndex(keyOf(index)); });
}

void PropertyTreeView::appendKey(const QString& key)
{
    m_model->invisibleRootItem()->appendRow(new QStandardItem(key));
}

void PropertyTreeView::removeKey(const QString& key)
{
    const auto found = m_model->findItems(key);
    for (QStandardItem* item : found)
        m_model->removeRow(item->row());
}

QString PropertyTreeView::keyOf(const QModelIndex& index)
{
    if (!index.isValid())
        return QString();
    const QVariant key = index.data(Qt::UserRole);
    return key.isValid() ? key.toString() : index.data().toString();
}

QString PropertyTreeView::currentText() const
{
    return keyOf(currentIndex());
}
