#pragma once
// Reads the reference fixtures made by tests/reference/ (format: see
// fixture_io.py): a '#' comment block, then for every matrix a line
// '@name rows cols' followed by its rows.
#include <QFile>
#include <QString>
#include <QStringList>

#include <armadillo>
#include <cmath>
#include <map>

namespace {

using Fixture = std::map<QString, arma::mat>;

inline Fixture loadFixture(const QString& name)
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
        if (line.startsWith(QLatin1Char('@'))) {
            current = parts[0].mid(1);
            rows = parts[1].toULongLong();
            cols = parts[2].toULongLong();
            fx[current].set_size(rows, cols);
            row = 0;
            continue;
        }
        arma::mat& m = fx[current];
        for (arma::uword c = 0; c < cols && c < arma::uword(parts.size()); ++c)
            m(row, c) = parts[int(c)] == QLatin1String("nan") ? std::nan("") : parts[int(c)].toDouble();
        ++row;
    }
    return fx;
}

} // namespace
