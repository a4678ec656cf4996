/*
 * Labels an axis by position from a list of names, thinning them while painting. Qwt's draw calls
 * drawLabel for the ticks, and m_lastLabel carries the last box written from one call to the next.
 */
#include "qwtext/ScaleDraw.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

ScaleDraw::ScaleDraw(const QStringList& labels) : m_labels(labels)
{
    setTickLength(QwtScaleDiv::MajorTick, 0);
    setTickLength(QwtScaleDiv::MinorTick, 0);
    setLabelAlignment(Qt::AlignBottom);
}

ScaleDraw::~ScaleDraw() = default;

QwtText ScaleDraw::label(double v) const
{
    // Position 2 gives the third name, 2.5 gives none.
    if (v >= 0 && v < m_labels.size() && v - std::trunc(v) < 1e-9)
        return QwtText(m_labels.at(static_cast<int>(std::trunc(v))), QwtText::AutoText);
    return QwtText(QString());
}

void ScaleDraw::draw(QPainter* painter, const QPalette& palette) const
{
    // A box kept from the previous paint could suppress labels in this one.
    m_lastLabel = QRect();
    QwtScaleDraw::draw(painter, palette);
}

void ScaleDraw::drawLabel(QPainter* painter, double value) const
{
    const QRect r = boundingLabelRect(painter->font(), value);
    if (r.isEmpty())
        return;
    // At least the width of a space between neighbours.
    const int gap = QFontMetrics(painter->font()).horizontalAdvance(QLatin1Char(' '));
    if (m_lastLabel.isValid() && r.adjusted(-gap, -gap, gap, gap).intersects(m_lastLabel))
        return;
    // Only a drawn label moves the mark; one left out does not block its successors.
    m_lastLabel = r;
    QwtScaleDraw::drawLabel(painter, value);
}
