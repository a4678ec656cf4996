/*
 * Holds a cell's style as a value that is cheap to copy: copies share one reference-counted record
 * until one of them is changed. Getters read the shared record, while setters go through the
 * non-const pointer, which first detaches a private copy if others hold it. Setting a number
 * format also works out whether it shows a date, a time or both, so the later date and time
 * queries only read stored flags.
 */
#include "xlsx/Format.h"

#include <QSharedData>

namespace QXlsx {

class Format::Private : public QSharedData
{
public:
    QFont font;
    bool hasFont = false;
    QColor fontColor;
    QColor fillColor;
    HorizontalAlignment horizontal = AlignHGeneral;
    VerticalAlignment vertical = AlignBottom;
    int numberFormatIndex = 0;
    QString numberFormat;
    // Both flags are derived from numberFormatIndex and numberFormat, and setNumberFormat() writes
    // all four together; changing one alone would leave them out of step.
    bool datePart = false;
    bool timePart = false;
};

namespace {

// Which of date and time a number format shows. Built-in formats by index;
// custom codes by their d, m, y, h and s tokens outside quoted text,
// escapes and colour or locale brackets ("[h]" elapsed hours count).
void classifyNumberFormat(int index, const QString &code, bool *date, bool *time)
{
    *date = *time = false;
    // A non-empty code wins over the index. Without one, an index outside these ranges counts as
    // neither date nor time.
    if (code.isEmpty()) {
        if (index >= 14 && index <= 17)
            *date = true;
        else if (index >= 18 && index <= 21)
            *time = true;
        else if (index == 22)
            *date = *time = true;
        else if (index >= 45 && index <= 47)
            *time = true;
        return;
    }
    QString tokens;
    const int n = code.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char(';'))
            break; // the first section decides
        if (c == QLatin1Char('"')) {
            const int end = code.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote ends the scan, but the tokens gathered so far are still
            // classified.
            if (end < 0)
                break;
            i = end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character is literal
        } else if (c == QLatin1Char('[')) {
            const int end = code.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0)
                break;
            const QString inner = code.mid(i + 1, end - i - 1).toLower();
            // Only a run of one repeated letter counts, so "[hh]" adds an h while "[Red]" adds
            // nothing and its d is not taken for a day.
            if (!inner.isEmpty() && (inner.count(inner.at(0)) == inner.size())
                && (inner.at(0) == QLatin1Char('h') || inner.at(0) == QLatin1Char('m')
                    || inner.at(0) == QLatin1Char('s')))
                tokens += inner.at(0);
            i = end;
        } else {
            tokens += c.toLower();
        }
    }
    // Tokens are already lower case, so this also catches "AM/PM", whose m would otherwise read as
    // a month.
    tokens.remove(QLatin1String("am/pm"));
    tokens.remove(QLatin1String("a/p"));
    const bool d = tokens.contains(QLatin1Char('d')) || tokens.contains(QLatin1Char('y'));
    const bool h = tokens.contains(QLatin1Char('h')) || tokens.contains(QLatin1Char('s'));
    // An m is ambiguous: with h or s it means minutes, otherwise months. "mm:ss" is time only,
    // "mmm" date only, and "d/m h:mm" both.
    const bool m = tokens.contains(QLatin1Char('m'));
    *date = d || (m && !h);
    *time = h;
}

} // namespace

// The empty format, shared by every default-constructed one (cells without
// a style are many; they cost no allocation).
QSharedDataPointer<Format::Private> Format::emptyFormat()
{
    // The static keeps its own reference, so a setter on a default-constructed Format always
    // detaches and never alters this shared record.
    static const QSharedDataPointer<Private> empty(new Private);
    return empty;
}

Format::Format() : d(emptyFormat()) {}
Format::Format(const Format &other) = default;
Format &Format::operator=(const Format &other) = default;
Format::~Format() = default;

bool Format::hasFontData() const { return d->hasFont; }
QFont Format::font() const { return d->font; }
void Format::setFont(const QFont &font)
{
    d->font = font;
    d->hasFont = true;
}

QColor Format::fontColor() const { return d->fontColor; }
void Format::setFontColor(const QColor &color) { d->fontColor = color; }
QColor Format::patternBackgroundColor() const { return d->fillColor; }
void Format::setPatternBackgroundColor(const QColor &color) { d->fillColor = color; }

Format::HorizontalAlignment Format::horizontalAlignment() const { return d->horizontal; }
void Format::setHorizontalAlignment(HorizontalAlignment alignment) { d->horizontal = alignment; }
Format::VerticalAlignment Format::verticalAlignment() const { return d->vertical; }
void Format::setVerticalAlignment(VerticalAlignment alignment) { d->vertical = alignment; }

int Format::numberFormatIndex() const { return d->numberFormatIndex; }
QString Format::numberFormat() const { return d->numberFormat; }
void Format::setNumberFormat(int index, const QString &code)
{
    d->numberFormatIndex = index;
    d->numberFormat = code;
    classifyNumberFormat(index, code, &d->datePart, &d->timePart);
}

bool Format::isDateTimeFormat() const { return d->datePart || d->timePart; }
bool Format::hasDatePart() const { return d->datePart; }
bool Format::hasTimePart() const { return d->timePart; }

} // namespace QXlsx
