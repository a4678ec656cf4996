/*
 * Turns text and lists of numbers into strings an XML document can hold, and turns number lists
 * back. Text passes through one filter on its way into an element, so what is stored can differ
 * from what was given. Numbers are joined with single spaces, and the split functions undo this,
 * throwing FileFormatError at the first bad entry rather than returning a partial list. The
 * functions share no state.
 */
#include "nodes/io/XmlText.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

#include "nodes/io/FileFormatError.h"

namespace KVB {
namespace Interfaces {

namespace {

// Replaces characters XML 1.0 cannot carry (control characters, lone
// surrogates, U+FFFE/U+FFFF) so that a name read from a foreign file never
// makes the project file unreadable.
QString xmlSafe(const QString& s)
{
    QString out;
    bool changed = false;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const ushort u = c.unicode();
        // Surrogates pass this range test too, so the pairing check below must still settle them.
        bool ok = u >= 0x20 || u == 0x9 || u == 0xA || u == 0xD;
        if (u == 0xFFFE || u == 0xFFFF)
            ok = false;
        if (c.isHighSurrogate()) {
            if (i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
                out.append(c);
                // The increment consumes the low half with its partner: for D83D DE00 both units
                // are copied here, and the next pass starts after them. Otherwise the low half
                // would look lone and be replaced.
                out.append(s.at(++i));
                continue;
            }
            ok = false;
        } else if (c.isLowSurrogate()) {
            ok = false;
        }
        if (ok) {
            out.append(c);
        } else {
            // One unit replaces one unit, so the length stays the same.
            out.append(QChar(0xFFFD));
            changed = true;
        }
    }
    return changed ? out : s;
}

} // namespace

QString XmlText::cleanText(const QString& text)
{
    return xmlSafe(text);
}

void XmlText::appendTextElement(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& text)
{
    QDomElement e = doc.createElement(tag);
    e.appendChild(doc.createTextNode(xmlSafe(text)));
    parent.appendChild(e);
}

QString XmlText::doubleToText(double v)
{
    // QString::number drops the sign of a negative zero.
    if (v == 0.0 && std::signbit(v))
        return QStringLiteral("-0");
    // Shortest form that still reads back as the same double: 0.1 gives "0.1", not a long run of
    // digits.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString XmlText::joinNumbers(const QVector<double>& values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (double v : values)
        parts.append(doubleToText(v));
    return parts.join(QLatin1Char(' '));
}

QVector<double> XmlText::splitNumbers(const QString& text)
{
    QVector<double> out;
    // Skipping empty parts makes empty text an empty list, matching what joinNumbers writes for
    // one, and tolerates repeated spaces.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    out.reserve(parts.size());
    for (const QString& p : parts) {
        bool ok = false;
        double v = p.toDouble(&ok);
        if (!ok) {
            if (p == QLatin1String("nan") || p == QLatin1String("-nan"))
                v = std::numeric_limits<double>::quiet_NaN();
            else if (p == QLatin1String("inf"))
                v = std::numeric_limits<double>::infinity();
            else if (p == QLatin1String("-inf"))
                v = -std::numeric_limits<double>::infinity();
            else
                throw FileFormatError(XmlText::tr("\"%1\" is not a number").arg(p.left(40)));
        }
        out.append(v);
    }
    return out;
}

QString XmlText::joinInts(const QVector<int>& values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (int v : values)
        parts.append(QString::number(v));
    return parts.join(QLatin1Char(' '));
}

QVector<int> XmlText::splitInts(const QString& text)
{
    QVector<int> out;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    out.reserve(parts.size());
    for (const QString& p : parts) {
        bool ok = false;
        // Fails on fractions and on values beyond int, so "2147483648" is refused rather than
        // wrapped.
        const int v = p.toInt(&ok);
        if (!ok)
            throw FileFormatError(XmlText::tr("\"%1\" is not an integer").arg(p.left(40)));
        out.append(v);
    }
    return out;
}

} // namespace Interfaces
} // namespace KVB
