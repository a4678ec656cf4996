/*
 * Draws a rubber-band rectangle over a plot canvas while one of two checkable actions is on. The
 * overlay takes no mouse input itself: it filters the canvas's events, tracks the drag from press
 * to release, and then emits the two corner points. It covers the canvas from its origin, so
 * canvas positions serve directly as overlay positions.
 */
#include "plot2d/DeceiveWidget.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

DeceiveWidget::DeceiveWidget(QWidget* canvas)
    : QWidget(canvas), m_brush(QColor(5, 20, 60, 100), Qt::SolidPattern)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    if (canvas) {
        setGeometry(0, 0, canvas->width(), canvas->height());
        canvas->installEventFilter(this);
    }
}

DeceiveWidget::~DeceiveWidget() = default;

void DeceiveWidget::setRectActions(QAction* markWithRect, QAction* unmarkWithRect)
{
    m_markAction = markWithRect;
    m_unmarkAction = unmarkWithRect;
}

bool DeceiveWidget::rectModeOn() const
{
    // An action that was not set counts as off.
    return (m_markAction && m_markAction->isChecked()) || (m_unmarkAction && m_unmarkAction->isChecked());
}

bool DeceiveWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent())
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        // Follows the canvas size, or the rectangle would be clipped to the old area.
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        break;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            m_start = m_end = e->localPos();
            // A press alone is not a drag; only a move in rectangle mode makes it one, so a plain
            // click emits nothing.
            m_dragging = false;
            update();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if ((e->buttons() & Qt::LeftButton) && rectModeOn()) {
            m_dragging = true;
            m_end = e->localPos();
            update();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && m_dragging) {
            m_dragging = false;
            update();
            // If the mode was switched off during the drag, the rectangle disappears without a
            // signal.
            if (rectModeOn())
                emit mousePressedSignal(m_start, m_end);
        }
        break;
    }
    default:
        break;
    }
    return false;     // the canvas and whatever watches it get the event too
}

void DeceiveWidget::paintEvent(QPaintEvent*)
{
    if (!m_dragging || !rectModeOn())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(Qt::lightGray)));
    painter.setBrush(m_brush);
    // A drag may run up or left: from (50, 40) to (10, 20) gives a 40 by 20 rectangle at (10, 20).
    // The signal carries the points as dragged.
    painter.drawRect(QRectF(m_start, m_end).normalized());
}
