/*
 * Paints a shape from its first one or two samples, which are in plot coordinates and are mapped
 * to canvas pixels at each paint, so the shape follows zooming. The setters store their value and
 * report the change to the plot through itemChanged; new samples take the same route through
 * setData and dataChanged. The arrow head is owned by the item and drawn with the line's pixel
 * ends.
 */
#include "qwtext/PlotCurve.h"

#include <QPainter>
#include <qwt_painter.h>
#include <qwt_scale_map.h>

PlotCurve::PlotCurve(const QString& title) : QwtPlotSeriesItem(QwtText(title))
{
    setData(new QwtPointSeriesData());
    setItemAttribute(QwtPlotItem::Legend, false);
    // 20 is the height Qwt gives its own curves, above the grid and below the markers.
    setZ(20.0);
}

PlotCurve::~PlotCurve() = default;

int PlotCurve::rtti() const
{
    // Qwt leaves the values from Rtti_PlotUserItem up to applications, so an item list can be
    // filtered for these objects.
    return QwtPlotItem::Rtti_PlotUserItem + 1;
}

void PlotCurve::setPen(const QColor& color, qreal width, Qt::PenStyle style)
{
    setPen(QPen(color, width, style));
}

void PlotCurve::setPen(const QPen& pen)
{
    // An equal pen causes no repaint.
    if (pen != m_pen) {
        m_pen = pen;
        itemChanged();
    }
}

void PlotCurve::setStyle(int style)
{
    if (style < Line || style > Text)
        return;
    m_style = static_cast<Style>(style);
    itemChanged();
}

void PlotCurve::setSamples(const QVector<QPointF>& samples)
{
    setData(new QwtPointSeriesData(samples));
}

void PlotCurve::setText(const QString& text)
{
    m_text = text;
    itemChanged();
}

void PlotCurve::setFont(const QFont& font)
{
    m_font = font;
    itemChanged();
}

void PlotCurve::setSymbol(Symbol* symbol)
{
    // The former head is deleted here, so a pointer got earlier from symbol() is no longer valid.
    m_symbol.reset(symbol);
    itemChanged();
}

QRectF PlotCurve::boundingRect() const
{
    // Covers the samples alone; the pixel extent of a text adds nothing.
    return dataRect();
}

void PlotCurve::dataChanged()
{
    QwtPlotSeriesItem::dataChanged();
}

void PlotCurve::drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                           const QRectF& /*canvasRect*/, int /*from*/, int /*to*/) const
{
    const size_t n = dataSize();
    if (n == 0)
        return;
    const QPointF p0 = sample(0);
    const QPointF a(xMap.transform(p0.x()), yMap.transform(p0.y()));
    painter->save();
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    if (m_style == Text) {
        painter->setFont(m_font);
        const QRectF box(a, QSizeF(std::max(textWidth, 1), std::max(textHeight, 1)));
        // drawText clips to its rectangle, so 10000 spare pixels let a text run past its box; the
        // top left corner still fixes its place.
        painter->drawText(box.adjusted(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, m_text);
        painter->restore();
        return;
    }
    // A text needs one sample, the other styles two.
    if (n < 2) {
        painter->restore();
        return;
    }
    const QPointF p1 = sample(1);
    const QPointF b(xMap.transform(p1.x()), yMap.transform(p1.y()));
    switch (m_style) {
    case Line:
        QwtPainter::drawLine(painter, a, b);
        break;
    case Rectangle:
        // The second point may lie left of or above the first, which would give a negative width
        // or height.
        QwtPainter::drawRect(painter, QRectF(a, b).normalized());
        break;
    case Ellipse:
        QwtPainter::drawEllipse(painter, QRectF(a, b).normalized());
        break;
    case Arrow:
        QwtPainter::drawLine(painter, a, b);
        if (m_symbol)
            m_symbol->draw(painter, a, b);
        break;
    case Text:
        break;
    }
    painter->restore();
}
