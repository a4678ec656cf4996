#include "params/PreciseDoubleSpinBox.h"

#include <QFontMetrics>

#include <algorithm>
#include <cfloat>

PreciseDoubleSpinBox::PreciseDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    // The spin box rounds every value to its decimals: with the most it
    // allows, a double keeps all its digits.
    setDecimals(DBL_MAX_10_EXP + DBL_DIG);
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this] { updateGeometry(); });
}

int PreciseDoubleSpinBox::valueOverhang() const
{
    // The base class measures the ends of the range as this, cut to 18
    // characters.
    const QFontMetrics fm = fontMetrics();
    const auto width = [&](double v) {
        return fm.horizontalAdvance(prefix() + textFromValue(v).left(18) + suffix() + QLatin1Char(' '));
    };
    const int ends = std::max(width(minimum()), width(maximum()));
    const int shown = fm.horizontalAdvance(prefix() + textFromValue(value()) + suffix() + QLatin1Char(' '));
    return std::max(0, shown - ends);
}

QSize PreciseDoubleSpinBox::sizeHint() const
{
    return QDoubleSpinBox::sizeHint() + QSize(valueOverhang(), 0);
}

QSize PreciseDoubleSpinBox::minimumSizeHint() const
{
    return QDoubleSpinBox::minimumSizeHint() + QSize(valueOverhang(), 0);
}

QLocale PreciseDoubleSpinBox::numberLocale() const
{
    QLocale l = locale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

QString PreciseDoubleSpinBox::textFromValue(double value) const
{
    return numberLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

double PreciseDoubleSpinBox::parse(const QString& text, bool* ok) const
{
    QString t = text;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    t = t.trimmed();
    const double v = numberLocale().toDouble(t, ok);
    if (*ok && !qIsFinite(v))
        *ok = false;
    return v;
}

double PreciseDoubleSpinBox::valueFromText(const QString& text) const
{
    bool ok = false;
    const double v = parse(text, &ok);
    return ok ? v : value();
}

QValidator::State PreciseDoubleSpinBox::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    bool ok = false;
    const double v = parse(input, &ok);
    if (ok)
        return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    // A number on its way: only digits, signs, the decimal point and an exponent mark.
    QString t = input;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    const QLocale l = numberLocale();
    for (const QChar c : t.trimmed()) {
        if (!c.isDigit() && c != l.decimalPoint() && c != QLatin1Char('e') && c != QLatin1Char('E')
            && c != QLatin1Char('+') && c != QLatin1Char('-') && c != l.negativeSign() && c != l.positiveSign())
            return QValidator::Invalid;
    }
    return QValidator::Intermediate;
}

void PreciseDoubleSpinBox::fixup(QString& input) const
{
    // What cannot be read goes back to the value in effect.
    bool ok = false;
    const double v = parse(input, &ok);
    input = prefix() + textFromValue(ok ? qBound(minimum(), v, maximum()) : value()) + suffix();
}
