#include "plot3d/NumberAxisFormatter.h"

#include <QtDataVisualization/QValue3DAxis>

#include <algorithm>
#include <cmath>

using namespace QtDataVisualization;

namespace {

// Drops the minus of a text that shows a zero ("-0", "-0.00", "-0.0e+00").
QString withoutNegativeZero(const QString& text)
{
    if (!text.startsWith(QLatin1Char('-')))
        return text;
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            break;
        if (c.isDigit() && c != QLatin1Char('0'))
            return text;
    }
    return text.mid(1);
}

} // namespace

NumberAxisFormatter::NumberAxisFormatter(QObject* parent) : QValue3DAxisFormatter(parent) {}

QValue3DAxisFormatter* NumberAxisFormatter::createNewInstance() const
{
    return new NumberAxisFormatter;
}

QStringList NumberAxisFormatter::tickTexts(double min, double max, int segments)
{
    QStringList texts;
    if (segments < 1 || !std::isfinite(min) || !std::isfinite(max))
        return texts;
    // The spacing is taken from the two ends, each divided first, so that it
    // is finite for any finite ends.
    const double step = max / segments - min / segments;
    const double magnitude = std::max(std::abs(min), std::abs(max));
    QVector<double> values;
    for (int k = 0; k <= segments; ++k) {
        double v = k == segments ? max : min + k * step;
        // A tick that should be zero but carries the rounding of the sum.
        if (std::abs(v) <= std::abs(step) * 1e-9)
            v = 0;
        values << v;
    }
    if (!(step > 0) || !std::isfinite(step)) {
        for (double v : values)
            texts << valueText(v);
        return texts;
    }
    if (magnitude >= 1e7 || magnitude < 1e-4) {
        // Significant digits enough to tell neighbouring ticks apart.
        const int digits = std::clamp(int(std::ceil(std::log10(magnitude / step))) + 2, 2, 15);
        for (double v : values)
            texts << withoutNegativeZero(QString::number(v, 'e', digits - 1));
        return texts;
    }
    int decimals = std::clamp(int(std::ceil(-std::log10(step))) + 1, 0, 12);
    for (double v : values)
        texts << QString::number(v, 'f', decimals);
    // The same number of decimals on every tick, no more than they all need.
    auto allEndIn = [&texts](QChar c) {
        return std::all_of(texts.cbegin(), texts.cend(), [c](const QString& t) { return t.endsWith(c); });
    };
    while (decimals > 0 && allEndIn(QLatin1Char('0'))) {
        for (QString& t : texts)
            t.chop(1);
        if (--decimals == 0)
            for (QString& t : texts)
                t.chop(1);     // the point
    }
    for (QString& t : texts)
        t = withoutNegativeZero(t);
    return texts;
}

QString NumberAxisFormatter::valueText(double value)
{
    return withoutNegativeZero(QString::number(value, 'g', 6));
}

void NumberAxisFormatter::recalculate()
{
    QValue3DAxisFormatter::recalculate();
    const QValue3DAxis* a = axis();
    QStringList& labels = labelStrings();
    if (!a || labels.isEmpty())
        return;
    const QStringList texts = tickTexts(a->min(), a->max(), labels.size() - 1);
    if (texts.size() == labels.size())
        labels = texts;
}

QString NumberAxisFormatter::stringForValue(qreal value, const QString&) const
{
    return valueText(value);
}
