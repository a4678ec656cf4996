#include "JcampDataDecoder.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "JcampParser.h"

namespace {

enum class Kind { Sqz, Dif, Dup, Other };

// The kind of a compressed character and the value of its first digit.
Kind classify(ushort c, int& digit)
{
    if (c == '@') { digit = 0; return Kind::Sqz; }
    if (c >= 'A' && c <= 'I') { digit = c - 'A' + 1; return Kind::Sqz; }
    if (c >= 'a' && c <= 'i') { digit = -(c - 'a' + 1); return Kind::Sqz; }
    if (c == '%') { digit = 0; return Kind::Dif; }
    if (c >= 'J' && c <= 'R') { digit = c - 'J' + 1; return Kind::Dif; }
    if (c >= 'j' && c <= 'r') { digit = -(c - 'j' + 1); return Kind::Dif; }
    if (c >= 'S' && c <= 'Z') { digit = c - 'S' + 1; return Kind::Dup; }
    if (c == 's') { digit = 9; return Kind::Dup; }
    digit = 0;
    return Kind::Other;
}

bool isDigit(ushort c) { return c >= '0' && c <= '9'; }
bool startsNumber(ushort c) { return isDigit(c) || c == '+' || c == '-' || c == '.'; }

double toDouble(const QStringRef& s)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

JcampDataDecoder::JcampDataDecoder(const QString& text, double xFactor, double yFactor, double deltaX)
    : text(text), xFactor(xFactor), yFactor(yFactor), deltaX(std::isfinite(deltaX) ? deltaX : 0.0),
      increasing(deltaX > 0)
{
}

JcampDataDecoder::Form JcampDataDecoder::chooseForm() const
{
    const int nl = text.indexOf(QLatin1Char('\n'));
    const QStringRef first = nl < 0 ? text.midRef(0) : text.midRef(0, nl);
    auto containsAny = [&](const char* set) {
        for (const QChar c : first)
            if (c.unicode() < 128 && std::strchr(set, char(c.unicode())))
                return true;
        return false;
    };
    if (containsAny("%JKLMNOPQRjklmnopqr") || containsAny("@ABCDFGHIabcdfghi"))
        return Form::Compressed;
    if (containsAny(",;"))
        return Form::None;
    if (containsAny(" \t+-"))
        return Form::Free;
    return Form::None;
}

QVector<QPointF> JcampDataDecoder::decode()
{
    m_points.clear();
    const Form form = chooseForm();
    if (form == Form::None)
        return m_points;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        decodeLine(raw.trimmed(), form);
        if (m_tooMany)
            return QVector<QPointF>();
    }
    if (!increasing)
        std::reverse(m_points.begin(), m_points.end());
    return m_points;
}

bool JcampDataDecoder::store(double x, double y)
{
    if (m_points.size() >= JcampParser::MaxPoints) {
        m_tooMany = true;
        return false;
    }
    m_points.append(QPointF(x, y));
    return true;
}

double JcampDataDecoder::readNumber(const QString& line, bool lowerCaseExponent)
{
    const int n = line.size();
    const int start = m_pos;
    int i = m_pos;
    if (i < n && (line.at(i) == QLatin1Char('+') || line.at(i) == QLatin1Char('-')))
        ++i;
    while (i < n && (isDigit(line.at(i).unicode()) || line.at(i) == QLatin1Char('.')))
        ++i;
    // An exponent: "E" (or "e" in the free form) followed by digits, with or
    // without a sign. In the compressed forms a letter followed by digits is a
    // compressed value, so there only "E" with a sign counts.
    if (i > start && i < n) {
        const QChar e = line.at(i);
        if (e == QLatin1Char('E') || (lowerCaseExponent && e == QLatin1Char('e'))) {
            int j = i + 1;
            const bool sign = j < n && (line.at(j) == QLatin1Char('+') || line.at(j) == QLatin1Char('-'));
            if (sign)
                ++j;
            if ((sign || lowerCaseExponent) && j < n && isDigit(line.at(j).unicode())) {
                while (j < n && isDigit(line.at(j).unicode()))
                    ++j;
                i = j;
            }
        }
    }
    m_pos = i;
    return toDouble(line.midRef(start, i - start));
}

double JcampDataDecoder::readCompressed(const QString& line, int firstDigit)
{
    const int n = line.size();
    int i = m_pos;
    while (i < n && (isDigit(line.at(i).unicode()) || line.at(i) == QLatin1Char('.')))
        ++i;
    // The first digit is written before the rest: A12 is 112, j05 is -105.
    QString digits = QString::number(std::abs(firstDigit));
    digits += line.midRef(m_pos, i - m_pos);
    m_pos = i;
    const double magnitude = toDouble(QStringRef(&digits));
    return firstDigit < 0 ? -magnitude : magnitude;
}

int JcampDataDecoder::readDupCount(const QString& line)
{
    int digit = 0;
    classify(line.at(m_pos).unicode(), digit);
    ++m_pos;
    qint64 count = digit;
    const int n = line.size();
    while (m_pos < n && isDigit(line.at(m_pos).unicode())) {
        if (count <= JcampParser::MaxPoints)
            count = count * 10 + (line.at(m_pos).unicode() - '0');
        ++m_pos;
    }
    return int(std::min<qint64>(count, qint64(JcampParser::MaxPoints) + 1));
}

void JcampDataDecoder::decodeLine(const QString& line, Form form)
{
    if (line.isEmpty())
        return;
    const bool free = form == Form::Free;
    const int n = line.size();
    m_pos = 0;
    m_pendingDiff = 0;

    // The X value opens the line; without one the line goes on from the last point.
    double x;
    if (startsNumber(line.at(0).unicode())) {
        x = xFactor * readNumber(line, free);
        if (!std::isfinite(x))
            x = 0;
    } else {
        x = m_points.isEmpty() ? 0.0 : m_points.last().x() + deltaX;
    }

    bool first = true;          // the next value is the line's first point (at x)
    bool lastMissing = false;   // the last item was a "?"
    while (m_pos < n && !m_tooMany) {
        const ushort c = line.at(m_pos).unicode();
        int digit = 0;
        const Kind kind = classify(c, digit);
        const bool plain = startsNumber(c);
        if (kind == Kind::Dup) {
            const int count = readDupCount(line);
            for (int k = 1; k < count && !m_tooMany; ++k) {
                if (lastMissing) {
                    x += deltaX;
                    continue;
                }
                if (!m_haveRaw)
                    break;
                x += deltaX;
                m_raw += m_pendingDiff;
                store(x, yFactor * m_raw);
            }
            continue;
        }
        if (c == '?') {
            ++m_pos;
            if (!first)
                x += deltaX;
            first = false;
            lastMissing = true;
            continue;
        }
        const bool compressedValue = !free && (kind == Kind::Sqz || kind == Kind::Dif);
        if (!compressedValue && !plain) {
            ++m_pos;   // blanks, tabs, commas and stray characters separate values
            continue;
        }
        lastMissing = false;
        double value;
        bool difference = false;
        if (compressedValue) {
            ++m_pos;
            value = readCompressed(line, digit);
            difference = kind == Kind::Dif;
        } else {
            value = readNumber(line, free);
        }
        if (first) {
            // The line's first ordinate is absolute in every form.
            first = false;
            m_raw = value;
            m_haveRaw = true;
            m_pendingDiff = 0;
            const double y = yFactor * m_raw;
            if (!free && !m_points.isEmpty() && std::abs(m_points.last().x() - x) < std::abs(0.35 * deltaX))
                m_points.last() = QPointF(x, y);
            else
                store(x, y);
            continue;
        }
        x += deltaX;
        if (difference) {
            if (!m_haveRaw)
                continue;
            m_raw += value;
            m_pendingDiff = value;
        } else {
            m_raw = value;
            m_haveRaw = true;
            m_pendingDiff = 0;
        }
        store(x, yFactor * m_raw);
    }
}
