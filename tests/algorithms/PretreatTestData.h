#pragma once

// Readers of the test data shared by the pretreatment test programs.

#include <QFile>
#include <QString>
#include <QStringList>

#include <armadillo>

#include <cmath>
#include <vector>

namespace testdata {

// gasoline.csv: 60 spectra (rows) x 401 variables; `axis` gets the
// wavelengths (nm), `octane` the y column.
inline bool loadGasoline(arma::mat& X, arma::vec* axis = nullptr, arma::vec* octane = nullptr)
{
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList header = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
    std::vector<std::vector<double>> rows;
    std::vector<double> y;
    while (!f.atEnd()) {
        const QStringList cells = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        if (cells.size() != header.size())
            continue;
        y.push_back(cells[1].toDouble());
        std::vector<double> r;
        for (int i = 2; i < cells.size(); ++i)
            r.push_back(cells[i].toDouble());
        rows.push_back(r);
    }
    X.set_size(rows.size(), rows.empty() ? 0 : rows[0].size());
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            X(i, j) = rows[i][j];
    if (axis) {
        axis->set_size(header.size() - 2);
        for (int i = 2; i < header.size(); ++i) {
            QString h = header[i];
            h.remove(QLatin1Char('"'));
            (*axis)[arma::uword(i - 2)] = h.split(QLatin1Char(' ')).first().toDouble();
        }
    }
    if (octane)
        *octane = arma::vec(y);
    return true;
}

// The non-comment lines of a fixture in tests/data/ref, split at blanks.
inline std::vector<QStringList> readFixture(const QString& name)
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

// Numbers of the fields from `first` on.
inline arma::rowvec numbers(const QStringList& fields, int first)
{
    arma::rowvec v(arma::uword(fields.size() - first));
    for (int i = first; i < fields.size(); ++i)
        v[arma::uword(i - first)] = fields[i] == QLatin1String("nan") ? std::nan("") : fields[i].toDouble();
    return v;
}

// Largest |a - b| (NaN where either is NaN and the other is not).
inline double maxAbsDiff(const arma::mat& a, const arma::mat& b)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return std::nan("");
    double m = 0.0;
    for (arma::uword k = 0; k < a.n_elem; ++k) {
        if (std::isnan(a[k]) || std::isnan(b[k])) {
            if (std::isnan(a[k]) != std::isnan(b[k]))
                return std::nan("");
            continue;
        }
        m = std::max(m, std::abs(a[k] - b[k]));
    }
    return m;
}

} // namespace testdata
