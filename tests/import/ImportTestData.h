#pragma once
// Files the import tests read and write: the shared test data, scratch files
// with given bytes, and the gasoline table as the reference reader saw it.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <QtEndian>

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

// MATLAB level-5 files made byte by byte (little-endian): a file is
// matHeader() followed by arrays.
inline QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()));
    return b;
}

inline QByteArray matHeader()
{
    return QByteArray("MATLAB 5.0 MAT-file, written by the import tests").leftJustified(116, ' ')
           + QByteArray(8, 0) + QByteArray("\x00\x01IM", 4);
}

// A double array of rows x cols named name whose real part holds the values
// 1, 2, ... valueCount. Its tag declares declaredBytes (by default what it
// holds), the array's own tag declaredArray bytes (by default what follows it).
inline QByteArray matArray(const QByteArray& name, qint32 rows, qint32 cols, int valueCount,
                           qint64 declaredBytes = -1, qint64 declaredArray = -1)
{
    QByteArray values;
    for (int i = 0; i < valueCount; ++i) {
        QByteArray v(8, 0);
        qToLittleEndian(double(i + 1), reinterpret_cast<uchar*>(v.data()));
        values += v;
    }
    QByteArray body = le32(6) + le32(8) + le32(6) + le32(0);              // flags: double
    body += le32(5) + le32(8) + le32(quint32(rows)) + le32(quint32(cols)); // dimensions
    body += le32(1) + le32(quint32(name.size())) + name + QByteArray((8 - name.size() % 8) % 8, 0);
    body += le32(9) + le32(quint32(declaredBytes < 0 ? values.size() : declaredBytes)) + values;
    return le32(14) + le32(quint32(declaredArray < 0 ? body.size() : declaredArray)) + body;
}

// The array as a compressed element.
inline QByteArray matCompressed(const QByteArray& array)
{
    const QByteArray zlib = qCompress(array).mid(4);   // without Qt's length prefix
    return le32(15) + le32(quint32(zlib.size())) + zlib;
}

// A MATLAB level-4 variable of doubles, little-endian (big-endian when type
// names it, 1000): its header of type, rows, cols, imaginary flag and name
// length, the name ended by a zero byte, then valueCount values 1, 2, ...
// (real parts and imaginary parts alike).
inline QByteArray mat4Var(const QByteArray& name, qint32 rows, qint32 cols, int valueCount, qint32 type = 0,
                          qint32 imaginary = 0)
{
    const bool big = type / 1000 == 1;
    const auto int32 = [big](qint32 v) {
        QByteArray b(4, 0);
        if (big)
            qToBigEndian(v, reinterpret_cast<uchar*>(b.data()));
        else
            qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()));
        return b;
    };
    QByteArray b = int32(type) + int32(rows) + int32(cols) + int32(imaginary) + int32(name.size() + 1) + name + '\0';
    for (int i = 0; i < valueCount; ++i) {
        QByteArray v(8, 0);
        if (big)
            qToBigEndian(double(i + 1), reinterpret_cast<uchar*>(v.data()));
        else
            qToLittleEndian(double(i + 1), reinterpret_cast<uchar*>(v.data()));
        b += v;
    }
    return b;
}

// bytes with the 32-bit little-endian field at offset at set to value (a
// field of a level-4 header: 0 type, 4 rows, 8 cols, 12 imaginary flag, 16
// name length).
inline QByteArray withField(QByteArray bytes, int at, qint32 value)
{
    qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data() + at));
    return bytes;
}

// A little-endian SPC file with X values per subfile (float values): a first
// subfile of firstPoints points on X = 0, 1, ..., then oneValueSubfiles
// subfiles of one point each.
inline QByteArray spcXyxy(int firstPoints, int oneValueSubfiles)
{
    QByteArray b(512, 0);
    b[0] = char(0xC0);
    b[1] = 0x4B;
    b[3] = char(-128);
    qToLittleEndian(quint32(oneValueSubfiles + 1), reinterpret_cast<uchar*>(b.data()) + 24);
    auto subfile = [&b](int points) {
        QByteArray s(32 + 8 * points, 0);
        s[1] = char(0x80);
        qToLittleEndian(quint32(points), reinterpret_cast<uchar*>(s.data()) + 16);
        for (int i = 0; i < points; ++i) {
            qToLittleEndian(float(i), reinterpret_cast<uchar*>(s.data()) + 32 + 4 * i);
            qToLittleEndian(float(i % 7), reinterpret_cast<uchar*>(s.data()) + 32 + 4 * (points + i));
        }
        b += s;
    };
    subfile(firstPoints);
    for (int k = 0; k < oneValueSubfiles; ++k)
        subfile(1);
    return b;
}

} // namespace ImportTestData
