#pragma once

#include <QFont>
#include <QPen>
#include <QPointF>
#include <memory>
#include <qwt_plot_seriesitem.h>
#include <qwt_series_store.h>

#include "qwtext/GuidTag.h"
#include "qwtext/Symbol.h"

// An object drawn on a plot by the user: a line, rectangle, ellipse (in the
// box of its two points), arrow (line with a Symbol head) or text (its lines
// drawn from sample 0 as top-left corner). Samples are in plot coordinates.
class PlotCurve : public QwtPlotSeriesItem, public QwtSeriesStore<QPointF>, public GuidTag
{
public:
    enum Style { Line = 0, Rectangle = 1, Ellipse = 2, Arrow = 3, Text = 4 };

    explicit PlotCurve(const QString& title = QString());
    ~PlotCurve() override;

    int rtti() const override;

    void setPen(const QColor& color, qreal width = 0.0, Qt::PenStyle style = Qt::SolidLine);
    void setPen(const QPen& pen);
    const QPen& pen() const { return m_pen; }

    // Codes outside 0 to 4 are ignored.
    void setStyle(int style);
    Style style() const { return m_style; }

    void setSamples(const QVector<QPointF>& samples);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setFont(const QFont& font);
    QFont getFont() const { return m_font; }

    // Takes ownership; null removes the head.
    void setSymbol(Symbol* symbol);
    const Symbol* symbol() const { return m_symbol.get(); }

    QRectF boundingRect() const override;
    void drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect,
                    int from, int to) const override;

    // Size of a text object's box in canvas pixels; written by the program.
    int textWidth = 0;
    int textHeight = 0;

protected:
    void dataChanged() override;

private:
    QPen m_pen;
    Style m_style = Line;
    QString m_text;
    QFont m_font;
    std::unique_ptr<Symbol> m_symbol;
};
