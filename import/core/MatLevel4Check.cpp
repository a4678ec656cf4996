#include "import/core/MatLevel4Check.h"

#include "import/core/MatFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr qint64 kLevel4HeaderBytes = 20;
// The longest part of a name kept for a message.
constexpr int kLevel4NameShown = 256;
// Bytes of one value by the precision digit: double, single, int32, int16,
// uint16, uint8.
constexpr qint64 kLevel4ValueBytes[6] = {8, 4, 4, 2, 2, 1};

// A level-5 or 7.3 file: its header's last four bytes are the version
// (0x0100 or 0x0200) and "IM" or "MI", the byte order of the version.
bool hasLevel5Header(const QByteArray& header)
{
    bool big = false;
    quint16 version = 0;
    return MatFileReader::headerVersion(header, big, version) && (version == 0x0100 || version == 0x0200);
}

qint32 level4Int32(const char* p, bool bigEndian)
{
    return bigEndian ? qFromBigEndian<qint32>(p) : qFromLittleEndian<qint32>(p);
}

// The value of the given precision digit at offset at (NaN when it cannot be
// read).
double level4ValueAt(QFile& file, qint64 at, int precision, bool bigEndian)
{
    char b[8];
    const qint64 bytes = kLevel4ValueBytes[precision];
    if (!file.seek(at) || file.read(b, bytes) != bytes)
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
    case 2: return double(level4Int32(b, bigEndian));
    case 3: return double(bigEndian ? qFromBigEndian<qint16>(b) : qFromLittleEndian<qint16>(b));
    case 4: return double(bigEndian ? qFromBigEndian<quint16>(b) : qFromLittleEndian<quint16>(b));
    default: return double(quint8(b[0]));
    }
}

// The fields of a header, as matio reads them.
struct Level4Header
{
    bool bigEndian = false;
    int precision = 0; // 0 double ... 5 uint8
    int kind = 0;      // 0 numeric, 1 text, 2 sparse
    qint64 rows = 0;
    qint64 cols = 0;
    qint32 imaginary = 0;
    qint64 nameLength = 0;
};

// Why the 20 bytes are no header of a known type, for the user as the
// first header of a file, or empty when they are one (h then holds its
// fields). The type is read as stored; out of range,
// it is taken the other way round. Its thousands digit then names the number
// format (0 IEEE little-, 1 IEEE big-endian; 2 and 3 VAX, 4 Cray), its
// hundreds digit is 0, its tens the precision and its units the kind:
// anything else is no variable to matio.
QString readLevel4Header(const char* head, Level4Header& h)
{
    qint32 type = qFromLittleEndian<qint32>(head);
    if (type < 0 || type > 4052)
        type = qFromBigEndian<qint32>(head);
    if (type < 0 || type > 4052)
        return QCoreApplication::translate("MatLevel4Check",
                                           "The file cannot be read as a MATLAB file: it has no header of level 5 "
                                           "or later, and the type code of its first level-4 variable is %1 read "
                                           "little-endian and %2 read big-endian; it must lie between 0 and 4052.")
            .arg(qFromLittleEndian<qint32>(head))
            .arg(qFromBigEndian<qint32>(head));
    const int machine = type / 1000, zero = type / 100 % 10;
    h.precision = type / 10 % 10;
    h.kind = type % 10;
    if (machine != 0 && machine != 1)
        return QCoreApplication::translate("MatLevel4Check",
                                           "The file cannot be read as a MATLAB file: the type code of its first "
                                           "variable, %1, names the number format %2 (2 and 3 are VAX, 4 Cray); "
                                           "only IEEE numbers (0 little-endian, 1 big-endian) can be read.")
            .arg(type)
            .arg(machine);
    if (zero != 0)
        return QCoreApplication::translate("MatLevel4Check",
                                           "The file cannot be read as a MATLAB file: the type code of its first "
                                           "variable, %1, has %2 as its hundreds digit, which must be 0.")
            .arg(type)
            .arg(zero);
    if (h.precision > 5)
        return QCoreApplication::translate("MatLevel4Check",
                                           "The file cannot be read as a MATLAB file: the type code of its first "
                                           "variable, %1, names the precision %2; known are 0 to 5.")
            .arg(type)
            .arg(h.precision);
    if (h.kind > 2)
        return QCoreApplication::translate("MatLevel4Check",
                                           "The file cannot be read as a MATLAB file: the type code of its first "
                                           "variable, %1, names the class %2; known are 0 (numeric), 1 (text) and "
                                           "2 (sparse).")
            .arg(type)
            .arg(h.kind);
    h.bigEndian = machine == 1;
    h.rows = level4Int32(head + 4, h.bigEndian);
    h.cols = level4Int32(head + 8, h.bigEndian);
    h.imaginary = level4Int32(head + 12, h.bigEndian);
    h.nameLength = level4Int32(head + 16, h.bigEndian);
    return QString();
}

// Why a file whose header text begins as a level-5 one is not read by matio:
// it is cut within its 128 bytes, has no byte-order mark, or a version other
// than 0x0100 (level 5) or 0x0200 (level 7.3).
QString level5HeaderFault(const QByteArray& header)
{
    if (header.size() < 128)
        return QCoreApplication::translate("MatLevel4Check",
                                           "The file is damaged: it ends after %L1 of the 128 bytes of a MATLAB "
                                           "file's header.")
            .arg(header.size());
    bool big = false;
    quint16 version = 0;
    if (!MatFileReader::headerVersion(header, big, version))
        return QCoreApplication::translate("MatLevel4Check",
                                           "The file is damaged: its header ends with the bytes %1 where a MATLAB "
                                           "file's has the byte-order mark \"IM\" or \"MI\".")
            .arg(QString::fromLatin1(header.mid(126, 2).toHex(' ')));
    return QCoreApplication::translate("MatLevel4Check",
                                       "The file cannot be read: its header declares the version 0x%1; known are "
                                       "0x0100 (level 5) and 0x0200 (level 7.3).")
        .arg(version, 4, 16, QLatin1Char('0'));
}

// A letter, then letters, digits and underscores: the names MATLAB gives.
bool looksLikeName(const QByteArray& bytes)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (bytes.isEmpty() || !letter(bytes.at(0)))
        return false;
    for (const char c : bytes)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

QString level4Number(qint64 n)
{
    return QStringLiteral("%L1").arg(n);
}

} // namespace

QString MatLevel4Check::check(const QByteArray& localFileName)
{
    QFile file(QFile::decodeName(localFileName));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray header = file.read(128);
    if (hasLevel5Header(header))
        return QString();
    const qint64 size = file.size();
    if (size == 0)
        return QString();   // matio opens an empty file as one without variables
    // The text of a level-5 header begins with "MATLAB", which no level-4
    // header does (its type code would be out of range either way).
    if (header.startsWith("MATLAB"))
        return level5HeaderFault(header);
    QByteArray previous;   // the name of the variable before, for the message
    qint64 pos = 0;
    while (pos < size) {
        char head[kLevel4HeaderBytes];
        Level4Header h;
        const bool whole = size - pos >= kLevel4HeaderBytes && file.seek(pos)
                           && file.read(head, kLevel4HeaderBytes) == kLevel4HeaderBytes;
        const auto noVariable = [&] {
            return QCoreApplication::translate("MatContainerCheck",
                                               "The file is damaged: after the variable %1, at byte %L2, it holds no "
                                               "variable.")
                .arg(QString::fromLocal8Bit(previous), level4Number(pos));
        };
        const QString unknown = whole ? readLevel4Header(head, h) : QString();
        if (pos > 0 && (!whole || !unknown.isEmpty()))
            return noVariable();
        // matio opens a file that is neither of level 5 or later nor starts
        // with a level-4 header of a known type as nothing at all.
        if (!whole)
            return QCoreApplication::translate("MatLevel4Check",
                                               "The file cannot be read as a MATLAB file: it ends after %L1 of the "
                                               "20 bytes of its first variable's header.")
                .arg(size);
        if (!unknown.isEmpty())
            return unknown;
        const qint64 start = pos + kLevel4HeaderBytes;

        // The name: matio allocates its declared length before it reads it,
        // and makes its last byte a zero whatever it was. After a variable,
        // bytes that give no name are taken for no header at all (values
        // beyond the ones the variable before declares, mostly), and the
        // file is refused at the variable before; a name that is not ended
        // still counts when its bytes look like one.
        QByteArray name;
        if (h.nameLength >= 1 && h.nameLength <= MaxNameBytes && h.nameLength <= size - start) {
            name = file.read(h.nameLength);
            if (name.size() != h.nameLength)
                return QString();
        }
        const int end = name.indexOf('\0');
        if (pos > 0 && (end == 0 || (end < 0 && !looksLikeName(name))))
            return noVariable();
        if (h.nameLength < 1 || h.nameLength > MaxNameBytes)
            return QCoreApplication::translate("MatLevel4Check",
                                               "The file is damaged: the variable at byte %L1 declares a name of %L2 "
                                               "bytes.")
                .arg(level4Number(pos), level4Number(h.nameLength));
        if (h.nameLength > size - start)
            return QCoreApplication::translate("MatLevel4Check",
                                               "The file is damaged: the variable at byte %L1 declares a name of %L2 "
                                               "bytes, but the file holds %L3 after its header.")
                .arg(level4Number(pos), level4Number(h.nameLength), level4Number(size - start));
        if (end == 0)
            return QCoreApplication::translate("MatLevel4Check", "The file is damaged: the variable at byte %L1 has no name.")
                .arg(level4Number(pos));
        if (end < 0)
            return QCoreApplication::translate("MatLevel4Check",
                                               "The variable %1 is damaged: its name does not end with a zero byte "
                                               "within the length of %L2 its header declares.")
                .arg(QString::fromLocal8Bit(name.left(kLevel4NameShown)), level4Number(h.nameLength));
        name.truncate(std::min(end, kLevel4NameShown));
        const QString shown = QString::fromLocal8Bit(name);

        if (h.imaginary != 0 && h.imaginary != 1)
            return QCoreApplication::translate("MatLevel4Check",
                                               "The variable %1 is damaged: its header's flag of an imaginary part is "
                                               "%L2, neither 0 nor 1.")
                .arg(shown, level4Number(h.imaginary));
        if (h.kind == 1 && h.imaginary)
            return QCoreApplication::translate("MatLevel4Check",
                                               "The variable %1 is damaged: its header declares a text with an "
                                               "imaginary part.")
                .arg(shown);
        if (h.rows < 0 || h.cols < 0)
            return QCoreApplication::translate("MatLevel4Check",
                                               "The variable %1 is damaged: its header declares %L2 rows and %L3 "
                                               "columns.")
                .arg(shown, level4Number(h.rows), level4Number(h.cols));
        // A sparse matrix is stored as the table of its nonzeros, a row each,
        // and a last row of its own rows and columns: row, column and real
        // part, and the imaginary part of a complex one.
        if (h.kind == 2 && (h.rows < 1 || h.cols < 3 || h.cols > 4))
            return QCoreApplication::translate("MatLevel4Check",
                                               "The variable %1 is damaged: its header declares a sparse matrix "
                                               "stored in %L2 rows and %L3 columns; it takes at least one row and 3 "
                                               "or 4 columns.")
                .arg(shown, level4Number(h.rows), level4Number(h.cols));

        // The values, real then imaginary, up to the next header or the end.
        const qint64 perValue = kLevel4ValueBytes[h.precision] * (h.imaginary ? 2 : 1);
        const qint64 data = start + h.nameLength;
        const qint64 held = (size - data) / perValue;
        const quint64 needed = quint64(h.rows) * quint64(h.cols);
        if (needed > quint64(held))
            return QCoreApplication::translate("MatFileReader",
                                               "The variable %1 is damaged: its dimensions need %L2 values, but the "
                                               "file holds %L3 of them.")
                .arg(shown, level4Number(qint64(needed)), level4Number(held));
        if (h.kind == 2) {
            // matio allocates a column start for every column the last row
            // declares.
            const qint64 bytes = kLevel4ValueBytes[h.precision];
            const double ownRows = level4ValueAt(file, data + (h.rows - 1) * bytes, h.precision, h.bigEndian);
            const double ownCols = level4ValueAt(file, data + (2 * h.rows - 1) * bytes, h.precision, h.bigEndian);
            if (!(ownRows >= 0 && ownCols >= 0))
                return QCoreApplication::translate("MatLevel4Check",
                                                   "The variable %1 is damaged: its sparse matrix declares %2 rows and "
                                                   "%3 columns.")
                    .arg(shown, QString::number(ownRows), QString::number(ownCols));
            const double most = double(MatFileReader::MaxValues);
            if (ownRows > most || ownCols > most)
                return QCoreApplication::translate("MatLevel4Check",
                                                   "The variable %1 declares a sparse matrix of %2 rows and %3 "
                                                   "columns; at most %L4 of each can be read.")
                    .arg(shown, QString::number(ownRows, 'g', 10), QString::number(ownCols, 'g', 10),
                         level4Number(qint64(MatFileReader::MaxValues)));
        }
        previous = name;
        pos = data + qint64(needed) * perValue;
    }
    return QString();
}
