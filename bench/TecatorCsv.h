/*
 * Parses a comma-separated table into a predictor matrix and a response vector, gathering the rows
 * first because their number sizes both.
 */
#pragma once
// tests/data/tecator.csv as X (the 100 absorbances) and y (fat), for the
// benchmarks of the variable-selection methods.

#include <QFile>
#include <QString>
#include <QStringList>

#include <armadillo>
#include <vector>

// On false, X and y keep their earlier contents.
inline bool readTecator(arma::mat& X, arma::vec& y)
{
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/tecator.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    f.readLine();
    std::vector<std::vector<double>> rows;
    while (!f.atEnd()) {
        const QStringList parts = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        // A blank line splits into one empty field and is dropped here.
        if (parts.size() < 6)
            continue;
        std::vector<double> r;
        // Of 104 fields, r keeps 101: field 2, then 4 to 103.
        for (int i = 2; i < parts.size(); ++i)   // fat, protein, then the spectrum
            if (i != 3)
                r.push_back(parts[i].toDouble());
        rows.push_back(r);
    }
    if (rows.empty() || rows.front().size() < 2)
        return false;
    // The first value of each row goes to y, so 101 values make 100 columns.
    X.set_size(rows.size(), rows.front().size() - 1);
    y.set_size(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        y(i) = rows[i][0];
        for (size_t j = 1; j < rows[i].size(); ++j)
            X(i, j - 1) = rows[i][j];
    }
    return true;
}
