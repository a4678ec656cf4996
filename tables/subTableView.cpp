/*
 * Turns three Control-key presses into signals and leaves mouse handling to QTableView.
 */
#include "tables/subTableView.h"

#include <QKeyEvent>

subTableView::subTableView(QWidget* parent)
    : QTableView(parent)
{
}

void subTableView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
}

void subTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
}

void subTableView::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be Control and nothing else: Control+Shift+C skips the switch and goes
    // straight to the base class.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_C: emit signal_copy(); break;
        case Qt::Key_F: emit signal_find(); break;
        case Qt::Key_F2: emit signal_rangeFind(); break;
        default: break;
        }
    }
    QTableView::keyPressEvent(event);
}
