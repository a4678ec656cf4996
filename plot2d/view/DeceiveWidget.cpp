/*
 * Draws a selection rectangle or an object's outline on a see-through child of the canvas. Input
 * arrives through an event filter on the canvas: a press sets the start, moves with a rectangle
 * action checked stretch the rectangle, and the release emits it. The outline is set from outside
 * and painted only while no rectangle is being dragged.
 */
#include "plot2d/view/DeceiveWidget.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include "qwtext/PlotCurve.h"

DeceiveWidget::DeceiveWidget(QWidget* canvas)
    : QWidget(canvas), m_brush(QColor(5, 20, 60, 100), Qt::SolidPattern)
{
    // Mouse events pass through to the canvas beneath, where the event filter picks them up.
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
    return (m_markAction && m_markAction->isChecked()) || (m_unmarkAction && m_unmarkAction->isChecked());
}

bool DeceiveWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent())
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        break;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            // The start is recorded whatever the mode, but dragging begins only with a move, so a
            // plain click emits no rectangle.
            m_start = m_end = e->localPos();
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
            // The mode is asked again here, so unchecking the action during a drag drops the
            // rectangle.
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

// The curve is not owned and is read at each paint, so the outline must be cleared before the
// curve is deleted. This only stores the values and requests no repaint.
void DeceiveWidget::setOutline(PlotCurve* curve, const QPointF& p1, const QPointF& p2)
{
    m_outlineCurve = curve;
    m_p1 = p1;
    m_p2 = p2;
}

void DeceiveWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_dragging && rectModeOn()) {
        painter.setPen(QPen(QColor(Qt::lightGray)));
        painter.setBrush(m_brush);
        // A drag from (80, 60) to (20, 10) has negative width and height; normalized() turns it
        // into a 60 by 50 rectangle at (20, 10).
        painter.drawRect(QRectF(m_start, m_end).normalized());
        return;
    }
    // An x of zero in the start point means no outline, with a small tolerance because it is a
    // floating-point value.
    if (!m_outlineCurve || qAbs(m_p1.x()) <= 1e-6)
        return;
    painter.setPen(QPen(m_outlineCurve->pen().color(), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    switch (m_outlineCurve->style()) {
    case PlotCurve::Line:
    case PlotCurve::Arrow:
        painter.drawLine(m_p1, m_p2);
        break;
    case PlotCurve::Rectangle:
        painter.drawRect(QRectF(m_p1, QSizeF(m_p2.x() - m_p1.x(), m_p2.y() - m_p1.y())));
        break;
    case PlotCurve::Ellipse:
        painter.drawEllipse(QRectF(m_p1, QSizeF(m_p2.x() - m_p1.x(), m_p2.y() - m_p1.y())));
        break;
    case PlotCurve::Text:
        // The flag is read through the pointer at each paint, so a change of mode counts from the
        // next repaint.
        if (m_selectMode && *m_selectMode) {
            painter.setFont(m_outlineCurve->getFont());
            painter.drawText(m_p1, m_outlineCurve->text());
        }
        break;
    }
}
