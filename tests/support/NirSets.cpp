/*
 * Parses comma-separated tables into numbers. readNirSet keeps titles, raw fields and a matrix of
 * the columns after the name, which loadGasolineSpectra divides into y and spectra. A file that
 * cannot be opened leaves the header empty, and the loader takes that as failure.
 */
#include "support/NirSets.h"

#include <QFile>

#include <vector>

namespace TestSupport {

arma::vec NirSet::axis(int first) const
{
    arma::vec x(arma::uword(std::max(0, int(header.size()) - first)));
    for (int i = first; i < header.size(); ++i)
        x[arma::uword(i - first)] = header[i].split(QLatin1Char(' ')).first().toDouble();
    return x;
}

NirSet readNirSet(const QString& file)
{
    NirSet set;
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/") + file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return set;
    for (const QString& title : QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','))) {
        QString t = title;
        set.header << t.remove(QLatin1Char('"'));
    }
    std::vector<std::vector<double>> rows;
    while (!f.atEnd()) {
        const QStringList p = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        // Under a header of several titles this also drops blank lines, which split into one empty
        // field. Equal lengths let rows[0] size the matrix below.
        if (p.size() != set.header.size())
            continue;
        set.fields << p;
        std::vector<double> r;
        for (int c = 1; c < p.size(); ++c)
            r.push_back(p[c].toDouble());
        rows.push_back(r);
    }
    set.values.set_size(rows.size(), rows.empty() ? 0 : rows[0].size());
    for (size_t i = 0; i < rows.size(); ++i)
        set.values.row(i) = arma::rowvec(rows[i]);
    return set;
}

bool loadGasolineSpectra(arma::mat& X, arma::vec* axis, arma::vec* octane)
{
    const NirSet set = readNirSet(QStringLiteral("gasoline.csv"));
    if (set.header.isEmpty())
        return false;
    // values lacks the name column but header has it, so spectra start at column 1 here and at
    // title 2 for the axis: 403 titles give 401 wavelengths.
    X = set.values.n_cols > 1 ? arma::mat(set.values.cols(1, set.values.n_cols - 1)) : arma::mat(set.values.n_rows, 0);
    if (axis)
        *axis = set.axis(2);
    if (octane)
        *octane = set.values.n_cols > 0 ? arma::vec(set.values.col(0)) : arma::vec();
    return true;
}

} // namespace TestSupport
