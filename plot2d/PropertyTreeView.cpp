/*
 * Builds a tree with five fixed rows and turns what the user does there into signals carrying
 * string keys. Each of these rows pairs a translated label with a fixed key in its user data, so
 * the key stays the same in any language. Up and Down move the current row, and the selection
 * change that follows emits its key; Return and Delete act on the current row directly.
 */
#include "plot2d/PropertyTreeView.h"

#include <QKeyEvent>

#include "plot2d/Property.h"
#include "plot2d/StandardItem.h"

namespace {

StandardItem* keyedItem(const QString& text, const QString& key)
{
    auto* item = new StandardItem(text);
    item->setData(key, Qt::UserRole);
    return item;
}

} // namespace

PropertyTreeView::PropertyTreeView(Property* parent)
    : QTreeView(parent),
      m_model(new QStandardItemModel(4, 1)),
      m_canvasItem(keyedItem(tr("Canvas"), QStringLiteral("Canvas"))),
      m_legendItem(keyedItem(tr("Legend"), QStringLiteral("Legend"))),
      m_axisXItem(keyedItem(tr("x-axis"), QStringLiteral("axisX"))),
      m_axisYItem(keyedItem(tr("y-axis"), QStringLiteral("axisY"))),
      m_tittleItem(keyedItem(tr("Title"), QStringLiteral("Tittle")))
{
    // The model starts with four rows; setItem grows it to five for the title at row 4, and the
    // model owns the items from here on.
    m_model->setItem(0, 0, m_canvasItem);
    m_model->setItem(1, 0, m_legendItem);
    m_model->setItem(2, 0, m_axisXItem);
    m_model->setItem(3, 0, m_axisYItem);
    m_model->setItem(4, 0, m_tittleItem);
    setModel(m_model);
    setHeaderHidden(true);
    setExpandsOnDoubleClick(true);
}

PropertyTreeView::~PropertyTreeView()
{
    // The view lets go of the model first; deleting the model then deletes its items too.
    setModel(nullptr);
    delete m_model;
}

QString PropertyTreeView::keyOf(const QModelIndex& index)
{
    return index.isValid() ? index.data(Qt::UserRole).toString() : QString();
}

QString PropertyTreeView::currentText() const
{
    return keyOf(currentIndex());
}

void PropertyTreeView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        QTreeView::keyPressEvent(event);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QModelIndex current = currentIndex();
        setExpanded(current, !isExpanded(current));
        break;
    }
    // The row itself stays here; only its key goes out, empty when no row is current.
    case Qt::Key_Delete:
        emit deleteKeyPressSignal(currentText());
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const QModelIndex next =
            event->key() == Qt::Key_Up ? indexAbove(currentIndex()) : indexBelow(currentIndex());
        // Past the first or last row the index is invalid, and setting it would clear the current
        // row.
        if (next.isValid())
            setCurrentIndex(next);
        break;
    }
    default:
        // No keyboard search and no other movement.
        break;
    }
}

void PropertyTreeView::mousePressEvent(QMouseEvent* event)
{
    // Sent first, so directly connected slots run before the click changes the current row.
    emit mousePressSignal();
    QTreeView::mousePressEvent(event);
}

void PropertyTreeView::selectionChanged(const QItemSelection&, const QItemSelection&)
{
    // The key of the current row decides, not the selection; the view only
    // repaints the new selection.
    viewport()->update();
    emit selectedIndex(currentText());
}
