/*
 * Recognises the kind of a JCAMP-DX text and supplies what the sources have in common: reading
 * labels and numbers, finding the start of a table, reading pairs, scaling and shifting an axis.
 * The static functions keep no state; an instance adds the list of table labels and the number of
 * points its text may still decode to. Numbers are read in the C locale, so the user's settings do
 * not change the decimal sign. Text that is no number becomes 0 without a warning.
 */
#include "import/spectra/readers/JcampParser.h"

#include <QLocale>

#include "import/spectra/readers/SpectrumFile.h"

#include <cmath>

// Enough where only the label list is wanted, as in sourceType().
JcampParser::JcampParser() : JcampParser(0)
{
}

// The labels are spelled as normalizeLabel() leaves them, in capitals, because they are compared
// with normalised labels: "##PEAK ASSIGNMENTS" is found as "##PEAKASSIGNMENTS".
JcampParser::JcampParser(qint64 textSize)
    : dataTableLabels({QStringLiteral("##XYDATA"), QStringLiteral("##XYPOINTS"), QStringLiteral("##PEAKTABLE"),
                       QStringLiteral("##DATATABLE"), QStringLiteral("##PEAKASSIGNMENTS")}),
      m_pointsLeft(SpectrumFile::valueLimit(textSize))
{
}

QString JcampParser::normalizeLabel(const QString& label)
{
    QString out;
    out.reserve(label.size());
    for (const QChar c : label) {
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char('-') && c != QLatin1Char('_')
            && c != QLatin1Char(' '))
            out.append(c);
    }
    return out;
}

int JcampParser::sourceType(const QString& text)
{
    if (text.isEmpty())
        return -1;
    const JcampParser labels;
    // Line by line in place: the label that decides usually comes first,
    // and a data table's lines are never copied.
    for (int start = 0; start < text.size();) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QStringRef line = text.midRef(start, end - start);
        start = end + 1;
        if (!line.contains(QLatin1String("##")) || !line.contains(QLatin1Char('=')))
            continue;
        // The whole line is normalised, so the value loses its blanks too and a carriage return at
        // its end is trimmed: "##Data Type= Link" becomes "##DATATYPE=LINK".
        const QString cleaned = normalizeLabel(line.toString()).trimmed().toUpper();
        const int eq = cleaned.indexOf(QLatin1Char('='));
        const QString name = cleaned.left(eq);
        const QString value = cleaned.mid(eq + 1).section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("##DATATYPE") && value == QLatin1String("LINK"))
            return 1;
        if (name == QLatin1String("##DATACLASS") && value == QLatin1String("NTUPLES"))
            return 2;
        // The first line that matches decides, so a table met before any LINK or NTUPLES record
        // makes the text a simple source.
        if (labels.dataTableLabels.contains(name))
            return 0;
    }
    return -1;
}

double JcampParser::toNumber(const QString& value)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(value.trimmed(), &ok);
    // The conversion also accepts "inf" and "nan"; they become 0 here, so that no such value
    // spreads through the points.
    return ok && std::isfinite(v) ? v : 0.0;
}

int JcampParser::toInteger(const QString& value)
{
    bool ok = false;
    const int v = QLocale::c().toInt(value.trimmed(), &ok);
    // Only whole numbers convert: "1024.0" gives 0.
    return ok ? v : 0;
}

QString JcampParser::dataStart(const QString& value)
{
    int pos = value.indexOf(QLatin1Char('\n'));
    if (pos < 0)
        return QString();
    ++pos;
    while (pos < value.size()) {
        int i = pos;
        while (i < value.size() && value.at(i).isSpace())
            ++i;
        if (i >= value.size())
            return QString();
        const ushort c = value.at(i).unicode();
        // Returned from pos, so blanks and empty lines ahead of the number stay in. "(XY..XY)\n$$
        // note\n1,2" gives "1,2".
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')
            return value.mid(pos);
        const int next = value.indexOf(QLatin1Char('\n'), i);
        if (next < 0)
            return QString();
        pos = next + 1;
    }
    return QString();
}

QVector<QPointF> JcampParser::parseXYPairs(const QString& text, double xFactor, double yFactor)
{
    QVector<QPointF> points;
    bool haveX = false;
    double x = 0;
    int i = 0;
    const int n = text.size();
    while (i < n && points.size() < MaxPoints) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char(',')
            || c == QLatin1Char(' ') || c == QLatin1Char(';')) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n) {
            const QChar d = text.at(j);
            if (d == QLatin1Char('\t') || d == QLatin1Char('\n') || d == QLatin1Char('\r') || d == QLatin1Char(',')
                || d == QLatin1Char(' ') || d == QLatin1Char(';'))
                break;
            ++j;
        }
        // A word that is no number counts as 0 and still takes its place, which keeps the later
        // pairs aligned: "1,a 3,4" gives (1, 0) and (3, 4).
        const double v = toNumber(text.mid(i, j - i));
        i = j;
        if (!haveX) {
            x = v;
            haveX = true;
        } else {
            points.append(QPointF(x * xFactor, v * yFactor));
            haveX = false;
        }
    }
    return points;
}

void JcampParser::scalePoints(QVector<QPointF>& points, double xScale, double yScale)
{
    if (xScale == 1.0 && yScale == 1.0)
        return;
    for (QPointF& p : points) {
        p.setX(p.x() * xScale);
        p.setY(p.y() * yScale);
    }
}

// Each mode works out one amount s that is subtracted from the whole axis. In mode 1, firstX 5000
// with offset 12 and frequency 400 gives s = 200, and firstX becomes 4800, which is 12 * 400. An
// unknown mode or a point number outside 0 to n changes nothing.
void JcampParser::applyShiftReference(QVector<QPointF>& points, int pointNumber, double& firstX, double& lastX,
                                      double& offset, double frequency, int mode)
{
    const int n = points.size();
    if (pointNumber > n || pointNumber < 0)
        return;
    double s;
    switch (mode) {
    case 0:
        if (pointNumber < 1)
            return;
        // The point is counted from the end, starting at 1: with 1000 points, number 1 is index
        // 999. Number 0 would index past the end, hence the check above.
        s = points.at(n - pointNumber).x() - offset * frequency;
        break;
    case 1:
        s = firstX - offset * frequency;
        break;
    case 2:
        s = lastX + offset;
        break;
    default:
        return;
    }
    // An offset still Unset overflows to infinity when multiplied by a frequency above 1; the axis
    // then stays as it is.
    if (!std::isfinite(s))
        return;
    for (QPointF& p : points)
        p.setX(p.x() - s);
    firstX -= s;
    lastX -= s;
    // The reference value is overwritten by the shift, so a second call with the same variable
    // would compute a different amount.
    offset = s;
}
