/*
 * Reads space-separated reference text, skipping blank lines and those starting with #.
 * loadFixture fills named matrices, one per @ block, while readFixtureLines keeps the fields as
 * text, from which fixtureNumbers can convert a tail. A file that cannot be opened gives an empty
 * result.
 */
#include "support/ReferenceFixture.h"

#include <QFile>

#include <cmath>

namespace TestSupport {

Fixture loadFixture(const QString& name)
{
    Fixture fx;
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/ref/") + name);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return fx;
    QString current;
    arma::uword rows = 0, cols = 0, row = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line "@X 2 3" sizes X as 2 x 3 and restarts the row count, so the next two data lines
        // become rows 0 and 1.
        if (line.startsWith(QLatin1Char('@'))) {
            current = parts[0].mid(1);
            rows = parts[1].toULongLong();
            cols = parts[2].toULongLong();
            fx[current].set_size(rows, cols);
            row = 0;
            continue;
        }
        arma::mat& m = fx[current];
        // Fields beyond the declared column count are ignored.
        for (arma::uword c = 0; c < cols && c < arma::uword(parts.size()); ++c)
            m(row, c) = parts[int(c)] == QLatin1String("nan") ? std::nan("") : parts[int(c)].toDouble();
        ++row;
    }
    return fx;
}

std::vector<QStringList> readFixtureLines(const QString& name)
{
    std::vector<QStringList> lines;
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/ref/") + name);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.push_back(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return lines;
}

arma::rowvec fixtureNumbers(const QStringList& fields, int first)
{
    // first must not exceed the field count, as the difference becomes an unsigned size; three
    // fields with first = 1 give two numbers.
    arma::rowvec v(arma::uword(fields.size() - first));
    for (int i = first; i < fields.size(); ++i)
        v[arma::uword(i - first)] = fields[i] == QLatin1String("nan") ? std::nan("") : fields[i].toDouble();
    return v;
}

} // namespace TestSupport
