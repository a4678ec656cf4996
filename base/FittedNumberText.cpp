#include "base/FittedNumberText.h"

#include <QFontMetrics>

#include <cmath>

namespace {

// Most significant digits a double carries in its 'g' forms below the
// shortest exact one.
constexpr int kMostDigits = 16;

} // namespace

QString FittedNumberText::full(double value, const QLocale& locale)
{
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString FittedNumberText::fitted(double value, const QFontMetrics& metrics, int width, const QLocale& locale)
{
    const QString whole = full(value, locale);
    auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    if (!std::isfinite(value) || fits(whole))
        return whole;
    for (int digits = kMostDigits; digits >= 1; --digits) {
        const QString general = locale.toString(value, 'g', digits);
        if (general.size() < whole.size() && fits(general))
            return general;
        // The fixed form of a small number is mostly zeros: the exponent form
        // keeps more digits in the same room.
        const QString exponent = locale.toString(value, 'e', digits - 1);
        if (fits(exponent))
            return exponent;
    }
    // Not even one digit fits: the mantissa gives way, the exponent stays.
    const QString shortest = locale.toString(value, 'e', 0);
    const int e = shortest.indexOf(locale.exponential(), 0, Qt::CaseInsensitive);
    if (e < 0)
        return metrics.elidedText(shortest, Qt::ElideRight, width);
    const QString tail = shortest.mid(e);
    const QString mantissa = shortest.left(e);
    return metrics.elidedText(mantissa, Qt::ElideRight, std::max(0, width - metrics.horizontalAdvance(tail))) + tail;
}
