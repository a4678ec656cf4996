/*
 * Both handlers change m_zoomFactor first and then pass it to setZoomFactor, so the field stays
 * the base for the next wheel step.
 */
#include "app/MyWebView.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

MyWebView::MyWebView(QWidget* parent)
    : QWebView(parent)
{
}

void MyWebView::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_zoomFactor = 1.0;
    setZoomFactor(m_zoomFactor);
    QWebView::mouseDoubleClickEvent(event);
}

void MyWebView::wheelEvent(QWheelEvent* event)
{
    // The angle delta is in eighths of a degree; one notch is 15 degrees.
    const QPoint degrees(qRound(event->angleDelta().x() * 0.125), qRound(event->angleDelta().y() * 0.125));
    if (!degrees.isNull() && event->modifiers() == Qt::ControlModifier) {
        // One notch gives 15 degrees, so 1 step; 5 degrees round to 0 steps and leave the zoom
        // unchanged.
        const int steps = qRound(degrees.y() / 15.0);
        m_zoomFactor += 0.1 * steps;
        if (m_zoomFactor < 1.0)
            m_zoomFactor = 1.0;
        setZoomFactor(m_zoomFactor);
        event->accept();
        return;
    }
    QWebView::wheelEvent(event);
}
