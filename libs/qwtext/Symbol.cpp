/*
 * Draws an arrow head as a triangle whose tip is the head point and whose base lies back along the
 * shaft. The direction comes from the pixel points given to draw, not from the stored tail and
 * head.
 */
#include "qwtext/Symbol.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

Symbol::Symbol(QwtPlot* plot, const QBrush& brush, const QPen& pen, const QSize& size, QPointF tail, QPointF head)
    : m_plot(plot), m_brush(brush), m_pen(pen), m_size(size), m_tail(tail), m_head(head)
{
}

Symbol* Symbol::arrowHead(QwtPlot* plot, const QColor& color, QPointF tail, QPointF head, int lineWidth)
{
    // The caller owns the new object until it hands it on, for example to PlotCurve::setSymbol.
    auto* s = new Symbol(plot, QBrush(color, Qt::SolidPattern),
                         QPen(QBrush(color, Qt::SolidPattern), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
                         QSize(40, 40), tail, head);
    s->lineWidth = lineWidth;
    return s;
}

void Symbol::setColor(const QColor& color)
{
    m_brush.setColor(color);
    m_pen.setColor(color);
}

void Symbol::draw(QPainter* painter, const QPointF& tailPx, const QPointF& headPx) const
{
    const double dx = headPx.x() - tailPx.x();
    const double dy = headPx.y() - tailPx.y();
    const double len = std::hypot(dx, dy);
    // Without a length there is no direction to divide by; written this way the test also stops
    // NaN.
    if (!(len > 0.0))
        return;
    // Keep the head within the arrow: never longer than the shaft.
    const double headLen = std::min<double>(std::max(1, m_size.height()) * 0.5, len);
    // A size of 40 by 40 gives a head 20 pixels long and 10 to each side; on a 12 pixel arrow the
    // length drops to 12 and the width stays.
    const double halfWidth = std::max(1, m_size.width()) * 0.25;
    const double ux = dx / len, uy = dy / len;
    const QPointF base(headPx.x() - ux * headLen, headPx.y() - uy * headLen);
    QPolygonF tri;
    // (-uy, ux) is the direction turned by a right angle. From (0, 0) to (100, 0) at that size the
    // base is (80, 0) and the corners are (80, 10) and (80, -10).
    tri << headPx << QPointF(base.x() - uy * halfWidth, base.y() + ux * halfWidth)
        << QPointF(base.x() + uy * halfWidth, base.y() - ux * halfWidth);
    painter->save();
    QPen pen = m_pen;
    // Only the local copy is thinned, so pen() still reports the stored width.
    pen.setWidthF(1.0);
    painter->setPen(pen);
    painter->setBrush(m_brush);
    painter->drawPolygon(tri);
    painter->restore();
}
