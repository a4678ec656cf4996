#include "support/TestFixtures.h"

#include "nodes/matrix/NodeMatrixSubSet.h"

#include <QFile>

#include <vector>

namespace TestFixtures {

// Parses a CSV line of the gasoline file: fields separated by commas, text
// fields in double quotes (no commas or quotes inside them).
QStringList splitCsvLine(const QByteArray& line)
{
    QStringList out;
    for (const QByteArray& field : line.trimmed().split(',')) {
        QString s = QString::fromUtf8(field).trimmed();
        if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
            s = s.mid(1, s.size() - 2);
        out.append(s);
    }
    return out;
}

// The gasoline set (60 samples x 401 wavelengths, tests/data/gasoline.csv)
// as a NodeMatrix: sample names as the one name column ("sample"), octane as
// the one Y column ("octane"), the wavelengths in nm as the one X row
// ("Wavelength (nm)"). Returns null when the file cannot be read or is not
// what it should be. The node belongs to parent, or to the caller without one.
KVB::Interfaces::NodeMatrix* loadGasoline(KVB::Interfaces::NodeBase* parent, const QString& name)
{
    QFile file(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QStringList header = splitCsvLine(file.readLine());
    if (header.size() < 3 || header.at(0) != QLatin1String("sample") || header.at(1) != QLatin1String("octane"))
        return nullptr;
    const int m = header.size() - 2;
    arma::mat X(1, arma::uword(m));
    for (int j = 0; j < m; ++j) {
        bool ok = false;
        X(0, arma::uword(j)) = QString(header.at(j + 2)).remove(QStringLiteral("nm")).trimmed().toDouble(&ok);
        if (!ok)
            return nullptr;
    }

    QStringList names;
    std::vector<double> octane;
    std::vector<double> values;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = splitCsvLine(line);
        if (f.size() != m + 2)
            return nullptr;
        names.append(f.at(0));
        bool ok = false;
        octane.push_back(f.at(1).toDouble(&ok));
        if (!ok)
            return nullptr;
        for (int j = 0; j < m; ++j) {
            values.push_back(f.at(j + 2).toDouble(&ok));
            if (!ok)
                return nullptr;
        }
    }
    const arma::uword n = arma::uword(names.size());
    if (n == 0)
        return nullptr;
    // values were read row by row; Armadillo stores columns first.
    arma::mat data = arma::mat(values.data(), arma::uword(m), n).t();
    arma::mat Y(octane.data(), n, 1);

    auto* node = new KVB::Interfaces::NodeMatrix(name, nullptr);
    const bool ok = node->resetData(name, data, {names}, {}, {QStringLiteral("sample")}, {}, {},
                                    Y, {QStringLiteral("octane")}, X, {QStringLiteral("Wavelength (nm)")},
                                    parent, true);
    if (!ok) {
        delete node;
        return nullptr;
    }
    return node;
}

KVB::Interfaces::NodeMatrix* rowsOf(KVB::Interfaces::NodeMatrix& m, int first, int last, const QString& name)
{
    QVector<int> rows, cols;
    for (int i = first; i <= last; ++i)
        rows << i;
    for (int j = 0; j < int(m.getMat()->n_cols); ++j)
        cols << j;
    KVB::Interfaces::NodeMatrixSubSet s(QString(), &m, rows, cols);
    KVB::Interfaces::NodeMatrix* out = s.Convert2Matrix();
    if (out && !name.isEmpty())
        out->SetName(name);
    return out;
}

} // namespace TestFixtures
