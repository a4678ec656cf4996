/*
 * Turns seven Control-key presses into signals and leaves mouse handling to QTableView, so the
 * editing commands themselves are carried out by whatever is connected.
 */
#include "tables/tableView.h"

#include <QKeyEvent>

tableView::tableView(QWidget* parent)
    : QTableView(parent)
{
}

void tableView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
}

void tableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
}

void tableView::keyPressEvent(QKeyEvent* event)
{
    // An exact comparison, not a bit test: with Shift or Alt held as well, no signal is sent and
    // the view alone gets the key.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_C: emit signal_copy(); break;
        case Qt::Key_V: emit signal_paste(); break;
        case Qt::Key_X: emit signal_cut(); break;
        case Qt::Key_F: emit signal_find(); break;
        case Qt::Key_R: emit signal_replace(); break;
        case Qt::Key_F2: emit signal_rangeFind(); break;
        case Qt::Key_F8: emit signal_check(); break;
        default: break;
        }
    }
    QTableView::keyPressEvent(event);
}
