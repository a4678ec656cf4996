#include "import/core/MatElementCheck.h"

#include "import/core/MatFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

// Data types of the format's elements.
constexpr quint32 miINT8 = 1, miUINT8 = 2, miINT16 = 3, miUINT16 = 4, miINT32 = 5, miUINT32 = 6, miSINGLE = 7,
                  miDOUBLE = 9, miINT64 = 12, miUINT64 = 13, miMATRIX = 14, miCOMPRESSED = 15;
// Array classes of numeric arrays: double to uint64.
constexpr int FirstNumericClass = 6;
constexpr int LastNumericClass = 15;

constexpr qint64 HeaderSize = 128;
// What is read (or inflated) of an array to find its flags, dimensions, name
// and the tag of its values: real arrays need well under a kilobyte, and
// MatContainerCheck has refused any whose dimensions or name take more than
// 64 KiB each, so the tag of the values lies within this if the file holds it.
constexpr int HeadBytes = 160 * 1024;
constexpr int Block = 64 * 1024;

int typeSize(quint32 type)
{
    switch (type) {
    case miINT8: case miUINT8: return 1;
    case miINT16: case miUINT16: return 2;
    case miINT32: case miUINT32: case miSINGLE: return 4;
    case miDOUBLE: case miINT64: case miUINT64: return 8;
    default: return 0;
    }
}

quint32 u32(const QByteArray& b, quint64 at, bool big)
{
    const uchar* p = reinterpret_cast<const uchar*>(b.constData()) + at;
    return big ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
}

// One element inside an array's bytes: its type, the byte count its tag
// declares, where its bytes begin and where the next element begins. Small
// elements keep up to four bytes in the tag itself.
struct Element
{
    quint32 type = 0;
    quint64 bytes = 0;
    quint64 data = 0;
    quint64 next = 0;
};

bool elementAt(const QByteArray& b, quint64 at, bool big, Element& e)
{
    if (at + 8 > quint64(b.size()))
        return false;
    const quint32 first = u32(b, at, big);
    if (first >> 16) {
        e.type = first & 0xffff;
        e.bytes = first >> 16;
        e.data = at + 4;
        e.next = at + 8;
    } else {
        e.type = first;
        e.bytes = u32(b, at + 4, big);
        e.data = at + 8;
        e.next = at + 8 + ((e.bytes + 7) & ~quint64(7));
    }
    return true;
}

// What the first bytes of an array (its miMATRIX tag included) say.
struct Head
{
    bool numeric = false;   // a numeric array whose dimensions and name were found
    QByteArray name;
    quint64 extent = 0;     // the array's bytes as its tag declares them, tag included
    quint64 values = 0;     // the product of its dimensions
    bool tooMany = false;   // that product overflows
    double approxValues = 1; // the product, for the message when it overflows
    bool valueTag = false;  // the tag of the real part was found
    quint32 valueType = 0;
    quint64 valueBytes = 0; // declared by the tag of the real part
    quint64 valueAt = 0;    // where the real part's bytes begin
};

Head readHead(const QByteArray& b, bool big)
{
    Head h;
    Element tag, flags, dims, name, real;
    if (!elementAt(b, 0, big, tag) || tag.type != miMATRIX)
        return h;
    h.extent = 8 + tag.bytes;
    if (!elementAt(b, tag.data, big, flags) || flags.type != miUINT32 || flags.bytes < 8
        || flags.data + 8 > quint64(b.size()))
        return h;
    const int arrayClass = int(u32(b, flags.data, big) & 0xff);
    if (arrayClass < FirstNumericClass || arrayClass > LastNumericClass)
        return h;
    if (!elementAt(b, flags.next, big, dims) || dims.type != miINT32 || dims.bytes < 4
        || dims.data + dims.bytes > quint64(b.size()))
        return h;
    h.values = 1;
    bool empty = false;
    for (quint64 at = dims.data; at + 4 <= dims.data + dims.bytes; at += 4) {
        const qint32 d = qint32(u32(b, at, big));
        if (d < 0)
            return h;
        empty = empty || d == 0;
        h.approxValues *= double(d);
        if (d != 0 && h.values > ~quint64(0) / quint64(d))
            h.tooMany = true;
        else
            h.values *= quint64(d);
    }
    if (empty) {
        h.values = 0;
        h.tooMany = false;
    }
    if (!elementAt(b, dims.next, big, name) || name.type != miINT8 || name.data + name.bytes > quint64(b.size()))
        return h;
    h.name = QByteArray(b.constData() + name.data, int(name.bytes));
    const int nul = h.name.indexOf('\0');
    if (nul >= 0)
        h.name.truncate(nul);
    h.numeric = true;
    // matio sizes the values by the dimensions as soon as it has the tag of
    // the real part, before it reads them: an array whose bytes end before
    // that tag still declares them.
    if (!elementAt(b, name.next, big, real))
        return h;
    h.valueTag = true;
    h.valueType = real.type;
    h.valueBytes = real.bytes;
    h.valueAt = real.data;
    return h;
}

// A compressed array inflated block by block from the file.
struct Inflation
{
    QFile* file = nullptr;
    qint64 left = 0;        // compressed bytes not read yet
    QByteArray in;
    z_stream z{};
    bool done = false;
    quint64 total = 0;      // bytes inflated so far
};

// Inflates up to most bytes into out; fewer once the stream ends, fails or
// runs out of input.
qint64 inflateInto(Inflation& s, char* out, qint64 most)
{
    s.z.next_out = reinterpret_cast<Bytef*>(out);
    s.z.avail_out = uInt(most);
    while (s.z.avail_out > 0 && !s.done) {
        if (s.z.avail_in == 0) {
            const qint64 chunk = std::min<qint64>(s.left, Block);
            const qint64 got = chunk > 0 ? s.file->read(s.in.data(), chunk) : 0;
            if (got <= 0) {
                s.done = true;
                break;
            }
            s.left -= got;
            s.z.next_in = reinterpret_cast<Bytef*>(s.in.data());
            s.z.avail_in = uInt(got);
        }
        const uInt inBefore = s.z.avail_in;
        const uInt outBefore = s.z.avail_out;
        const int r = inflate(&s.z, Z_NO_FLUSH);
        if (r == Z_STREAM_END || (r != Z_OK && r != Z_BUF_ERROR)
            || (s.z.avail_in == inBefore && s.z.avail_out == outBefore))
            s.done = true;
    }
    const qint64 produced = most - qint64(s.z.avail_out);
    s.total += quint64(produced);
    return produced;
}

// The values the tag of the real part declares, or 0 without a tag of a
// known type.
quint64 declaredValues(const Head& h)
{
    const int size = typeSize(h.valueType);
    return h.valueTag && size > 0 ? h.valueBytes / quint64(size) : 0;
}

// How far into the array (from its tag on) the file or its compressed stream
// must reach to hold the values it declares, but no more than maxValues of
// them (a variable that declares more is refused either way); 0 when the
// array is refused without looking at its values.
quint64 bytesToCheck(const Head& h, quint64 maxValues)
{
    if (h.tooMany || declaredValues(h) != h.values || h.values == 0)
        return 0;
    return std::min(h.extent, h.valueAt + std::min(h.values, maxValues) * quint64(typeSize(h.valueType)));
}

// held: the array's bytes (from its tag on) in the file or its compressed
// stream, at least bytesToCheck() of them when it has that many. What the
// file cannot hold is damaged whatever the array declares; only an array
// the file could back is refused for declaring more than maxValues.
QString verdict(const Head& h, quint64 held, quint64 maxValues)
{
    const QString name = QString::fromLocal8Bit(h.name);
    const QString need = h.tooMany ? QString::number(h.approxValues, 'g', 3) : QStringLiteral("%L1").arg(h.values);
    const auto fileHolds = [&](quint64 there) {
        return QCoreApplication::translate("MatFileReader", "The variable %1 is damaged: its dimensions need %L2 values, but the file holds %L3 of them.")
            .arg(name, need, QStringLiteral("%L1").arg(there));
    };
    if (!h.valueTag)
        return h.values == 0 && !h.tooMany ? QString() : fileHolds(0);
    const int size = typeSize(h.valueType);
    if (size == 0)
        return QCoreApplication::translate("MatFileReader", "The variable %1 is damaged: its values are of an unknown type.").arg(name);
    if (h.valueBytes % quint64(size) != 0)
        return QCoreApplication::translate("MatFileReader", "The variable %1 is damaged: its data of %L2 bytes are no whole number of values.")
            .arg(name, QStringLiteral("%L1").arg(h.valueBytes));
    if (h.tooMany || declaredValues(h) != h.values)
        return QCoreApplication::translate("MatFileReader", "The variable %1 is damaged: its dimensions need %L2 values, but its data hold %L3.")
            .arg(name, need, QStringLiteral("%L1").arg(declaredValues(h)));
    const quint64 there = held > h.valueAt ? (held - h.valueAt) / quint64(size) : 0;
    if (there < std::min(h.values, maxValues))
        return fileHolds(there);
    if (h.values > maxValues)
        return QCoreApplication::translate("MatFileReader", "The variable %1 declares %2 values; at most %L3 can be read.")
            .arg(name, need, QStringLiteral("%L1").arg(maxValues));
    return QString();
}

} // namespace

QString MatElementCheck::check(const QByteArray& localFileName, const QByteArray& name, quint64 maxValues)
{
    QFile file(QFile::decodeName(localFileName));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    const qint64 size = file.size();
    bool big = false;
    quint16 version = 0;
    if (!MatFileReader::headerVersion(file.read(HeaderSize), big, version))
        return QString();

    QByteArray head;
    QByteArray scratch(Block, Qt::Uninitialized);
    qint64 pos = HeaderSize;
    while (size - pos >= 8) {
        if (!file.seek(pos))
            return QString();
        const QByteArray tag = file.read(8);
        if (tag.size() < 8)
            return QString();
        const quint32 type = u32(tag, 0, big);
        const quint64 bytes = u32(tag, 4, big);
        const qint64 start = pos + 8;
        if (type == miMATRIX) {
            // The array's bytes as the file holds them, its tag included.
            const quint64 held = quint64(std::min<qint64>(qint64(8 + bytes), size - pos));
            file.seek(pos);
            head = file.read(qint64(std::min<quint64>(held, HeadBytes)));
            const Head h = readHead(head, big);
            if (h.numeric && h.name == name)
                return verdict(h, std::min(held, h.extent), maxValues);
            pos = start + qint64((bytes + 7) & ~quint64(7));
        } else if (type == miCOMPRESSED) {
            Inflation s;
            s.file = &file;
            s.left = std::min<qint64>(qint64(bytes), size - start);
            s.in.resize(Block);
            if (inflateInit(&s.z) != Z_OK)
                return QString();
            head.resize(HeadBytes);
            head.resize(int(inflateInto(s, head.data(), HeadBytes)));
            const Head h = readHead(head, big);
            QString why;
            if (h.numeric && h.name == name) {
                // Inflate on, without keeping anything, only as far as the
                // values need: a stream that ends before gives fewer.
                const quint64 need = bytesToCheck(h, maxValues);
                while (s.total < need && !s.done)
                    inflateInto(s, scratch.data(), qint64(std::min<quint64>(Block, need - s.total)));
                why = verdict(h, std::min(s.total, h.extent), maxValues);
            }
            inflateEnd(&s.z);
            if (h.numeric && h.name == name)
                return why;
            pos = start + qint64(bytes);
        } else {
            pos = start + qint64((bytes + 7) & ~quint64(7));
        }
    }
    return QString();
}
