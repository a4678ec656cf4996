#pragma once

#include <QLocale>
#include <QString>

class QFontMetrics;

// The text of a number in a table cell of limited width. The number is shown
// in full (its shortest exact form) when that fits; otherwise with fewer
// significant digits, switching to the exponent form where the fixed form
// would need more room or would show only leading zeros. Digits of the
// mantissa may go, the exponent never does: a cell too narrow for even one
// digit elides the mantissa and keeps the exponent, so the magnitude of a
// value always shows.
class FittedNumberText
{
public:
    // The shortest form that reads back as the same double, as the locale
    // writes it.
    static QString full(double value, const QLocale& locale = QLocale());
    // The longest candidate of at most `width` pixels in `metrics`.
    static QString fitted(double value, const QFontMetrics& metrics, int width, const QLocale& locale = QLocale());
};
