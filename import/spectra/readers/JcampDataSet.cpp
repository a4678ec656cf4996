/*
 * Gives a new data set its header defaults and derives the sample name and the list of ordinates
 * from what a source has stored in it.
 */
#include "import/spectra/readers/JcampDataSet.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <limits>

// The largest double is the value JcampParser::isSet() tests for, so a factor or frequency left
// alone reads as not given.
JcampDataSet::JcampDataSet()
    : version(QStringLiteral("5.01")),
      owner(QStringLiteral("PUBLIC DOMAIN")),
      created(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss"))),
      xUnits(QStringLiteral("Arbitrary Units")),
      yUnits(QStringLiteral("Arbitrary Units")),
      xFactor(std::numeric_limits<double>::max()),
      yFactor(std::numeric_limits<double>::max()),
      observeFrequency(std::numeric_limits<double>::max())
{
}

QString JcampDataSet::title() const
{
    QStringList parts;
    // A "\r\n" splits into two ends with an empty part between them, which is dropped below:
    // "A\r\n B" gives "A B".
    const QStringList lines = rawTitle.split(QRegularExpression(QStringLiteral("[\\r\\n]")));
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (!t.isEmpty())
            parts << t;
    }
    return parts.isEmpty() ? QStringLiteral("Unknown") : parts.join(QLatin1Char(' '));
}

QVector<double> JcampDataSet::yValues() const
{
    QVector<double> y;
    y.reserve(points.size());
    for (const QPointF& p : points)
        y.append(p.y());
    return y;
}
