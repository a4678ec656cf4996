#include "import/core/MatLevel4Check.h"

#include "import/core/MatFileReader.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

// A level-5 or 7.3 file: its header's last four bytes are the version
// (0x0100 or 0x0200) and "IM" or "MI", the byte order of the version.
bool hasLevel5Header(const QByteArray& header)
{
    if (header.size() < 128)
        return false;
    const char* tail = header.constData() + 124;
    quint16 version = 0;
    if (tail[2] == 'I' && tail[3] == 'M')
        version = qFromLittleEndian<quint16>(tail);
    else if (tail[2] == 'M' && tail[3] == 'I')
        version = qFromBigEndian<quint16>(tail);
    else
        return false;
    return version == 0x0100 || version == 0x0200;
}

qint32 int32At(const char* p, bool bigEndian)
{
    return bigEndian ? qFromBigEndian<qint32>(p) : qFromLittleEndian<qint32>(p);
}

// The value of the given precision digit at offset at (NaN when it cannot be
// read).
double valueAt(QFile& file, qint64 at, int precision, bool bigEndian)
{
    char b[8];
    static const int bytes[6] = {8, 4, 4, 2, 2, 1};
    if (!file.seek(at) || file.read(b, bytes[precision]) != bytes[precision])
        return std::numeric_limits<double>::quiet_NaN();
    switch (precision) {
    case 0: {
        const quint64 bits = bigEndian ? qFromBigEndian<quint64>(b) : qFromLittleEndian<quint64>(b);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    case 1: {
        const quint32 bits = bigEndian ? qFromBigEndian<quint32>(b) : qFromLittleEndian<quint32>(b);
        float f;
        std::memcpy(&f, &bits, 4);
        return double(f);
    }
    case 2: return double(int32At(b, bigEndian));
    case 3: return double(bigEndian ? qFromBigEndian<qint16>(b) : qFromLittleEndian<qint16>(b));
    case 4: return double(bigEndian ? qFromBigEndian<quint16>(b) : qFromLittleEndian<quint16>(b));
    default: return double(quint8(b[0]));
    }
}

} // namespace

bool MatLevel4Check::fits(const QByteArray& localFileName)
{
    QFile file(QFile::decodeName(localFileName));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    if (hasLevel5Header(file.read(128)))
        return true;
    const qint64 size = file.size();
    // Bytes of one value by the precision digit: double, single, int32,
    // int16, uint16, uint8.
    static const qint64 valueBytes[6] = {8, 4, 4, 2, 2, 1};
    qint64 pos = 0;
    while (size - pos >= 20) {
        char head[20];
        if (!file.seek(pos) || file.read(head, 20) != 20)
            return true;
        // The type, read as stored: out of range, it is taken the other way
        // round; its thousands digit then names the byte order (0 little-,
        // 1 big-endian), and its other digits must be a known kind, or there
        // is no further variable.
        qint32 type = qFromLittleEndian<qint32>(head);
        if (type < 0 || type > 4052)
            type = qFromBigEndian<qint32>(head);
        if (type < 0 || type > 4052)
            return true;
        const int machine = type / 1000, zero = type / 100 % 10, precision = type / 10 % 10, kind = type % 10;
        if ((machine != 0 && machine != 1) || zero != 0 || precision > 5 || kind > 2)
            return true;
        const bool bigEndian = machine == 1;
        const qint64 rows = int32At(head + 4, bigEndian);
        const qint64 cols = int32At(head + 8, bigEndian);
        const qint32 imaginary = int32At(head + 12, bigEndian);
        const qint64 nameLength = int32At(head + 16, bigEndian);
        if (nameLength < 1)
            return true;
        qint64 left = size - pos - 20;
        if (nameLength > left)
            return false;
        left -= nameLength;
        if (rows < 0 || cols < 0)
            return false;
        const qint64 perValue = valueBytes[precision] * (imaginary ? 2 : 1);
        if (rows > 0 && cols > 0 && (cols > left / perValue || rows > left / perValue / cols))
            return false;
        // A sparse matrix is a table of its nonzeros, a row each (but the
        // last): row, column and real part, and the imaginary part. matio
        // reads that many rows of each whatever columns the header declares.
        const qint64 sparseColumns = imaginary ? 4 : 3;
        if (kind == 2 && rows > left / valueBytes[precision] / sparseColumns)
            return false;
        // Its last row holds the matrix's own rows and columns; matio
        // allocates a column start for every column it declares.
        if (kind == 2) {
            if (rows < 1 || cols < 3)
                return false;
            const qint64 data = pos + 20 + nameLength;
            const double sparseRows = valueAt(file, data + (rows - 1) * valueBytes[precision], precision, bigEndian);
            const double sparseCols = valueAt(file, data + (2 * rows - 1) * valueBytes[precision], precision, bigEndian);
            const double most = double(MatFileReader::MaxValues);
            if (!(sparseRows >= 0 && sparseRows <= most && sparseCols >= 0 && sparseCols <= most))
                return false;
        }
        pos += 20 + nameLength + rows * cols * perValue;
    }
    return true;
}
