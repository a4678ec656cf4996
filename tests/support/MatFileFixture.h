#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>
#include <QtEndian>

#include <armadillo>

// Level-5 MATLAB files written byte by byte, for the readers' tests (the
// sanitizer build links matio privately, so tests cannot call it).
namespace MatFixture {

struct MatVariable
{
    QByteArray name;
    arma::mat values;
};

inline void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

inline void putTag(QByteArray& out, quint32 type, quint32 bytes)
{
    putU32(out, type);
    putU32(out, bytes);
}

// A level-5 MAT file of real double matrices, little-endian, uncompressed.
inline bool writeMat5(const QString& path, const QVector<MatVariable>& variables)
{
    enum : quint32 { miINT8 = 1, miINT32 = 5, miUINT32 = 6, miDOUBLE = 9, miMATRIX = 14, mxDOUBLE_CLASS = 6 };
    QByteArray out = QByteArray("MATLAB 5.0 MAT-file, test fixture").leftJustified(116, ' ');
    out.append(8, '\0');   // no subsystem data
    out.append('\0').append('\x01').append('I').append('M');   // version 0x0100, little-endian mark
    for (const MatVariable& v : variables) {
        QByteArray body;
        putTag(body, miUINT32, 8);
        putU32(body, mxDOUBLE_CLASS);
        putU32(body, 0);
        putTag(body, miINT32, 8);
        putU32(body, quint32(v.values.n_rows));
        putU32(body, quint32(v.values.n_cols));
        putTag(body, miINT8, quint32(v.name.size()));
        body.append(v.name);
        while (body.size() % 8)
            body.append('\0');
        putTag(body, miDOUBLE, quint32(v.values.n_elem * 8));
        for (double d : v.values) {
            char b[8];
            qToLittleEndian(d, b);
            body.append(b, 8);
        }
        putTag(out, miMATRIX, quint32(body.size()));
        out.append(body);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace MatFixture
