#include "import/spectra/readers/JcampDataDecoder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "import/spectra/readers/JcampParser.h"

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

double toDouble(QStringView s)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// The unit of the last digit of a number as written: 1 for "2374",
// 0.01 for "2374.25", 100 for "2.374E3".
double labelResolution(const QStringRef& s)
{
    int decimals = 0;
    bool afterPoint = false;
    int exponent = 0;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char('E') || c == QLatin1Char('e')) {
            bool ok = false;
            exponent = QLocale::c().toInt(s.mid(i + 1), &ok);
            exponent = ok ? std::max(-300, std::min(300, exponent)) : 0;
            break;
        } else if (afterPoint && isDigit(c.unicode())) {
            ++decimals;
        }
    }
    return std::pow(10.0, std::max(-300, exponent - decimals));
}

} // namespace

JcampDataDecoder::JcampDataDecoder(const QString& text, double xFactor, double yFactor, double deltaX)
    : text(text), xFactor(xFactor), yFactor(yFactor), deltaX(std::isfinite(deltaX) ? deltaX : 0.0),
      increasing(deltaX > 0)
{
}

void JcampDataDecoder::setAxis(double firstX, double lastX, int count)
{
    m_haveAxis = std::isfinite(firstX) && std::isfinite(lastX);
    m_firstX = m_haveAxis ? firstX : 0.0;
    m_lastX = m_haveAxis ? lastX : 0.0;
    m_count = m_haveAxis ? count : -1;
    if (count > 0)
        m_keep = std::min(count, JcampParser::MaxPoints);
}

double JcampDataDecoder::labelTolerance(double deltaX, double resolution)
{
    return std::max(1.5 * std::abs(deltaX), std::abs(deltaX) + 0.5 * std::abs(resolution));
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
    m_index = 0;
    m_haveRaw = false;
    m_endsInDif = false;
    m_tooMany = false;
    m_fault.clear();
    const Form form = chooseForm();
    if (form == Form::None)
        return m_points;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        decodeLine(lines.at(i).trimmed(), form, i + 1);
        if (m_tooMany)
            return QVector<QPointF>();
    }
    if (!increasing)
        std::reverse(m_points.begin(), m_points.end());
    return m_points;
}

double JcampDataDecoder::xAt(qint64 index) const
{
    if (m_count > 1 && index == m_count - 1)
        return m_lastX;
    return m_firstX + double(index) * deltaX;
}

bool JcampDataDecoder::store(double y)
{
    if (m_index >= JcampParser::MaxPoints) {
        m_tooMany = true;
        return false;
    }
    // Positions past the declared count are counted, not kept: such a
    // table is refused for its count, and no repeat code makes it grow.
    if (m_index < m_keep)
        m_points.append(QPointF(xAt(m_index), y));
    ++m_index;
    return true;
}

void JcampDataDecoder::skipPositions(qint64 count)
{
    if (count <= 0)
        return;
    if (count > JcampParser::MaxPoints - m_index) {
        m_tooMany = true;
        return;
    }
    m_index += int(count);
}

void JcampDataDecoder::checkLabel(double label, const QStringRef& text, qint64 index, int lineNumber)
{
    if (!m_fault.isEmpty() || !std::isfinite(label))
        return;
    const double expected = xAt(index);
    const double tolerance = labelTolerance(deltaX, labelResolution(text) * xFactor)
                             + 1e-9 * std::max(std::abs(label), std::abs(expected));
    if (std::abs(label - expected) <= tolerance)
        return;
    m_fault = QCoreApplication::translate("JcampDataDecoder",
                                          "line %1 of the data table begins at X = %2, but its first value lies "
                                          "at X = %3")
                  .arg(lineNumber)
                  .arg(label, 0, 'g', 10)
                  .arg(expected, 0, 'g', 10);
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
    // Assembled on the stack: a table holds one such value per point.
    QVarLengthArray<QChar, 32> digits(1 + i - m_pos);
    digits[0] = QLatin1Char(char('0' + std::abs(firstDigit)));
    std::copy(line.constData() + m_pos, line.constData() + i, digits.begin() + 1);
    m_pos = i;
    const double magnitude = toDouble(QStringView(digits.constData(), digits.size()));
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

void JcampDataDecoder::decodeLine(const QString& line, Form form, int lineNumber)
{
    if (line.isEmpty())
        return;
    const bool free = form == Form::Free;
    const int n = line.size();
    m_pos = 0;
    m_pendingDiff = 0;
    // After a line that ended in DIF form, the first ordinate repeats the
    // last point (the ordinate check): it holds no position of its own.
    bool check = !free && m_endsInDif && !m_points.isEmpty();
    m_endsInDif = false;

    // The X value that opens the line checks where the line begins.
    if (startsNumber(line.at(0).unicode())) {
        const int start = m_pos;
        const double label = xFactor * readNumber(line, free);
        if (!m_haveAxis && m_index == 0 && std::isfinite(label)) {
            m_firstX = label;   // no header axis: the first line's X places point 0
            m_haveAxis = true;
        }
        checkLabel(label, line.midRef(start, m_pos - start), check ? m_index - 1 : m_index, lineNumber);
    }

    bool first = true;          // the next value is the line's first
    bool lastMissing = false;   // the last item was a "?"
    while (m_pos < n && !m_tooMany) {
        const ushort c = line.at(m_pos).unicode();
        int digit = 0;
        const Kind kind = classify(c, digit);
        const bool plain = startsNumber(c);
        if (kind == Kind::Dup) {
            // Repeats the last value (or difference, or gap) count - 1 more times.
            const int count = readDupCount(line);
            if (lastMissing) {
                skipPositions(count - 1);
                continue;
            }
            if (!m_haveRaw)
                continue;
            int k = 1;
            for (; k < count && !m_tooMany && m_index < m_keep; ++k) {
                m_raw += m_pendingDiff;
                store(yFactor * m_raw);
            }
            if (k < count && !m_tooMany) {   // past the declared count: counted only
                m_raw += m_pendingDiff * (count - k);
                skipPositions(count - k);
            }
            continue;
        }
        if (c == '?') {
            ++m_pos;
            if (!(first && check))   // a missing check value leaves the last point as it is
                skipPositions(1);
            first = false;
            lastMissing = true;
            m_endsInDif = false;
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
            if (check) {
                if (m_index <= m_keep)
                    m_points.last().setY(yFactor * m_raw);
            } else
                store(yFactor * m_raw);
            continue;
        }
        if (difference) {
            m_raw += value;
            m_pendingDiff = value;
            m_endsInDif = true;
        } else {
            m_raw = value;
            m_pendingDiff = 0;
            m_endsInDif = false;
        }
        store(yFactor * m_raw);
    }
}
