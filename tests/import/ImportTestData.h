#pragma once
// Files the import tests read and write: the shared test data, scratch files
// with given bytes, and the gasoline table as the reference reader saw it.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <armadillo>

namespace ImportTestData {

inline QString dataFile(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/") + name;
}

inline QString writeTemp(QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// The gasoline table as Python's csv module reads it: octane then the 401
// absorbances of each sample.
inline arma::mat pythonGasoline()
{
    QFile f(dataFile(QStringLiteral("ref/gasoline_csv_python.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return arma::mat();
    QVector<QVector<double>> rows;
    while (!f.atEnd()) {
        const QList<QByteArray> fields = f.readLine().trimmed().split('\t');
        QVector<double> row;
        for (const QByteArray& v : fields)
            row.append(v.toDouble());
        rows.append(row);
    }
    arma::mat m(rows.size(), rows.first().size());
    for (int i = 0; i < rows.size(); ++i)
        for (int j = 0; j < rows[i].size(); ++j)
            m(i, j) = rows[i][j];
    return m;
}

} // namespace ImportTestData
