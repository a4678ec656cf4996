/*
 * Gives each tree row a key and reports rows by that key. keyedItem writes it under Qt::UserRole
 * and keyOf reads it back, and the delete signal and selectionChanged both use that pair through
 * currentText. Key presses are filtered here, so that only a few reach the base class or move the
 * current row.
 */
#include "plot2d/properties/KeyedTreeView.h"

#include <QKeyEvent>

#include "plot2d/properties/StandardItem.h"

KeyedTreeView::KeyedTreeView(QWidget* parent) : QTreeView(parent), m_model(new QStandardItemModel(4, 1))
{
}

KeyedTreeView::~KeyedTreeView()
{
    // The model has no QObject parent, so it is deleted by hand, after the view has let go of it.
    setModel(nullptr);
    delete m_model;
}

StandardItem* KeyedTreeView::keyedItem(const QString& text, const QString& key)
{
    auto* item = new StandardItem(text);
    item->setData(key, Qt::UserRole);
    return item;
}

QString KeyedTreeView::keyOf(const QModelIndex& index)
{
    return index.isValid() ? index.data(Qt::UserRole).toString() : QString();
}

QString KeyedTreeView::currentText() const
{
    return keyOf(currentIndex());
}

void KeyedTreeView::keyPressEvent(QKeyEvent* event)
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
    case Qt::Key_Delete:
        emit deleteKeyPressSignal(currentText());
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const QModelIndex next =
            event->key() == Qt::Key_Up ? indexAbove(currentIndex()) : indexBelow(currentIndex());
        // Above the first row or below the last the index is invalid, and setting it would clear
        // the current row.
        if (next.isValid())
            setCurrentIndex(next);
        break;
    }
    default:
        // No keyboard search and no other movement.
        break;
    }
}

void KeyedTreeView::mousePressEvent(QMouseEvent* event)
{
    emit mousePressSignal();
    QTreeView::mousePressEvent(event);
}

void KeyedTreeView::selectionChanged(const QItemSelection&, const QItemSelection&)
{
    // The key of the current row decides, not the selection; the view only
    // repaints the new selection.
    viewport()->update();
    announceCurrentRow(currentText());
}
