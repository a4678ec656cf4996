#include "qwtext/ScaleDraw.h"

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
    if (v >= 0 && v < m_labels.size() && v - std::trunc(v) < 1e-9)
        return QwtText(m_labels.at(static_cast<int>(std::trunc(v))), QwtText::AutoText);
    return QwtText(QString());
}
