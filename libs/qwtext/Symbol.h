#pragma once

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QSize>

class QPainter;
class QwtPlot;
class QwtScaleMap;

// The head of an arrow: a filled triangle at the head end of the line from
// tail to head (plot coordinates), size pixels long and wide.
class Symbol
{
public:
    Symbol(QwtPlot* plot, const QBrush& brush, const QPen& pen, const QSize& size, QPointF tail, QPointF head);
    // The head of a drawn arrow: solid in the arrow's colour, its pen 3 pixels
    // wide with square caps and bevel joins, 40 x 40 pixels.
    static Symbol* arrowHead(QwtPlot* plot, const QColor& color, QPointF tail, QPointF head, int lineWidth = 1);

    void setColor(const QColor& color);
    QBrush brush() const { return m_brush; }
    QPen pen() const { return m_pen; }
    QSize size() const { return m_size; }
    QPointF tail() const { return m_tail; }
    QPointF head() const { return m_head; }
    QwtPlot* plot() const { return m_plot; }

    // Draws the head for the given tail and head in canvas pixels.
    void draw(QPainter* painter, const QPointF& tailPx, const QPointF& headPx) const;

    // Width of the arrow's shaft in pixels; the program sets it directly.
    int lineWidth = 1;

private:
    QwtPlot* m_plot;
    QBrush m_brush;
    QPen m_pen;
    QSize m_size;
    QPointF m_tail;
    QPointF m_head;
};
