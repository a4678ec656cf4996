#include "import/core/MatContainerCheck.h"

#include "import/core/MatFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// Element types and array classes of the format.
constexpr quint32 kMiInt8 = 1, kMiUint8 = 2, kMiInt16 = 3, kMiUint16 = 4, kMiInt32 = 5, kMiUint32 = 6,
                  kMiSingle = 7, kMiDouble = 9, kMiInt64 = 12, kMiUint64 = 13, kMiMatrix = 14, kMiCompressed = 15,
                  kMiUtf8 = 16, kMiUtf16 = 17, kMiUtf32 = 18;
constexpr int kCellClass = 1, kStructClass = 2, kObjectClass = 3, kCharClass = 4, kSparseClass = 5,
              kFirstNumericClass = 6, kLastNumericClass = 15, kFunctionClass = 16;
constexpr quint32 kComplexFlag = 0x800;
constexpr qint64 kFileHeaderSize = 128;
constexpr int kStreamBlock = 64 * 1024;
// The longest variable name kept for the message.
constexpr quint64 kNameBytesKept = 256;
// Bounds far beyond any real file: 16384 dimensions, names of 64 KiB
// (MATLAB's are at most 63 characters).
constexpr quint64 kMaxDimensionBytes = 4 * 16384;
constexpr quint64 kMaxNameBytes = 64 * 1024;

int storedSize(quint32 type)
{
    switch (type) {
    case kMiInt8: case kMiUint8: case kMiUtf8: return 1;
    case kMiInt16: case kMiUint16: case kMiUtf16: return 2;
    case kMiInt32: case kMiUint32: case kMiSingle: case kMiUtf32: return 4;
    case kMiDouble: case kMiInt64: case kMiUint64: return 8;
    default: return 0;
    }
}

quint32 containerU32(const char* p, bool big)
{
    return big ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
}

// A region of the file, plain or as the zlib stream it holds, read forwards
// in blocks. Reading or skipping past what the region really holds fails.
class MatBlockStream
{
public:
    MatBlockStream(QFile& file, qint64 start, qint64 length, bool compressed)
        : m_file(file), m_fileAt(start), m_fileLeft(std::max<qint64>(0, length)), m_compressed(compressed),
          m_buf(kStreamBlock, Qt::Uninitialized)
    {
        if (m_compressed) {
            m_raw.resize(kStreamBlock);
            m_zReady = inflateInit(&m_z) == Z_OK;
        }
    }
    ~MatBlockStream()
    {
        if (m_zReady)
            inflateEnd(&m_z);
    }
    MatBlockStream(const MatBlockStream&) = delete;
    MatBlockStream& operator=(const MatBlockStream&) = delete;

    quint64 position() const { return m_pos; }

    // A compressed region: its stream reached its end marker (and its
    // checksum held). Whether it did is known once reading stopped short.
    bool streamEnded() const { return m_zEnded; }
    // A compressed region: the bytes of the region its stream did not use.
    quint64 inputLeft() const { return quint64(m_fileLeft) + (m_zReady ? m_z.avail_in : 0); }

    // Skips up to n bytes; the number skipped, fewer where the region ends.
    quint64 skipUpTo(quint64 n)
    {
        quint64 done = 0;
        while (done < n) {
            if (m_begin == m_end && !refill())
                break;
            const int take = int(std::min<quint64>(n - done, quint64(m_end - m_begin)));
            m_begin += take;
            m_pos += quint64(take);
            done += quint64(take);
        }
        return done;
    }

    bool read(char* to, quint64 n)
    {
        while (n > 0) {
            if (m_begin == m_end && !refill())
                return false;
            const int take = int(std::min<quint64>(n, quint64(m_end - m_begin)));
            std::memcpy(to, m_buf.constData() + m_begin, size_t(take));
            m_begin += take;
            m_pos += quint64(take);
            to += take;
            n -= quint64(take);
        }
        return true;
    }

    // The next n bytes (at most 64) without taking them.
    bool peek(char* to, int n)
    {
        while (m_end - m_begin < n)
            if (!refill())
                return false;
        std::memcpy(to, m_buf.constData() + m_begin, size_t(n));
        return true;
    }

    bool skip(quint64 n)
    {
        const int buffered = int(std::min<quint64>(n, quint64(m_end - m_begin)));
        m_begin += buffered;
        m_pos += quint64(buffered);
        n -= quint64(buffered);
        if (n == 0)
            return true;
        if (!m_compressed) {
            if (n > quint64(m_fileLeft))
                return false;
            m_fileAt += qint64(n);
            m_fileLeft -= qint64(n);
            m_pos += n;
            return true;
        }
        while (n > 0) {
            if (m_begin == m_end && !refill())
                return false;
            const int take = int(std::min<quint64>(n, quint64(m_end - m_begin)));
            m_begin += take;
            m_pos += quint64(take);
            n -= quint64(take);
        }
        return true;
    }

private:
    // Keeps the unread bytes and adds what follows them; false when nothing
    // more could be added.
    bool refill()
    {
        if (m_begin > 0) {
            std::memmove(m_buf.data(), m_buf.constData() + m_begin, size_t(m_end - m_begin));
            m_end -= m_begin;
            m_begin = 0;
        }
        const int room = m_buf.size() - m_end;
        if (room <= 0)
            return false;
        if (!m_compressed) {
            const qint64 want = std::min<qint64>(room, m_fileLeft);
            if (want <= 0 || !m_file.seek(m_fileAt))
                return false;
            const qint64 got = m_file.read(m_buf.data() + m_end, want);
            if (got <= 0)
                return false;
            m_fileAt += got;
            m_fileLeft -= got;
            m_end += int(got);
            return true;
        }
        if (!m_zReady || m_zDone)
            return false;
        m_z.next_out = reinterpret_cast<Bytef*>(m_buf.data() + m_end);
        m_z.avail_out = uInt(room);
        while (m_z.avail_out > 0 && !m_zDone) {
            if (m_z.avail_in == 0) {
                const qint64 want = std::min<qint64>(m_raw.size(), m_fileLeft);
                const qint64 got = want > 0 && m_file.seek(m_fileAt) ? m_file.read(m_raw.data(), want) : 0;
                if (got <= 0) {
                    m_zDone = true;
                    break;
                }
                m_fileAt += got;
                m_fileLeft -= got;
                m_z.next_in = reinterpret_cast<Bytef*>(m_raw.data());
                m_z.avail_in = uInt(got);
            }
            const uInt inBefore = m_z.avail_in;
            const uInt outBefore = m_z.avail_out;
            const int r = inflate(&m_z, Z_NO_FLUSH);
            m_zEnded = m_zEnded || r == Z_STREAM_END;
            if (r == Z_STREAM_END || (r != Z_OK && r != Z_BUF_ERROR)
                || (m_z.avail_in == inBefore && m_z.avail_out == outBefore))
                m_zDone = true;
        }
        const int produced = room - int(m_z.avail_out);
        m_end += produced;
        return produced > 0;
    }

    QFile& m_file;
    qint64 m_fileAt;
    qint64 m_fileLeft;
    bool m_compressed;
    z_stream m_z{};
    bool m_zReady = false;
    bool m_zDone = false;
    bool m_zEnded = false;
    QByteArray m_raw;
    QByteArray m_buf;
    int m_begin = 0;
    int m_end = 0;
    quint64 m_pos = 0;
};

// An element's tag: its type and byte count, the bytes of a small element
// (at most four, kept in the tag itself), and the bytes the element takes
// after its tag, padding included.
struct ContainerTag
{
    quint32 type = 0;
    quint64 bytes = 0;
    bool small = false;
    char inline_[4] = {};
    quint64 after = 0;
};

// A number for a message, in the user's locale.
QString numberText(quint64 n)
{
    return QStringLiteral("%L1").arg(n);
}

QString dimensionsNeed(const QString& name, const QString& need, quint64 held)
{
    return QCoreApplication::translate("MatFileReader",
                                       "The variable %1 is damaged: its dimensions need %L2 values, but the file holds %L3 of them.")
        .arg(name, need, numberText(held));
}

// One walk over a top-level variable.
class ContainerWalk
{
public:
    ContainerWalk(MatBlockStream& in, bool big) : m_in(in), m_big(big) {}

    QString why() const { return m_why; }
    // The variable's name, once its header was read; empty before.
    QByteArray name() const { return m_name; }

    // The array at the stream's position, extent bytes long. Every part of
    // it must lie within it, and where its layout is known (numeric, text,
    // sparse, cell, structure, object) its parts must fill it exactly: an
    // array that declares more or fewer bytes than they take would move
    // matio's next read into the middle of something else.
    bool array(quint64 extent, int depth)
    {
        if (depth > MatContainerCheck::MaxDepth)
            return refuse(
                QCoreApplication::translate("MatContainerCheck", "The variable %1 is nested too deeply to be read.")
                    .arg(QString::fromLocal8Bit(m_name)));
        if (extent == 0)
            return true;
        const quint64 begin = m_in.position();
        const quint64 end = begin + extent;
        ContainerTag flagsTag, dimsTag, nameTag;
        char flags[8];
        if (!tag(end, flagsTag) || flagsTag.type != kMiUint32 || flagsTag.small || flagsTag.bytes < 8
            || !m_in.read(flags, 8) || !m_in.skip(flagsTag.after - 8))
            return damaged();
        const quint32 word = containerU32(flags, m_big);
        const int arrayClass = int(word & 0xff);
        const bool complex = (word & kComplexFlag) != 0;

        // Dimensions: their product, the number of elements.
        // matio allocates a size for every dimension, and the name, as
        // their tags say, for every variable it lists.
        if (!tag(end, dimsTag) || dimsTag.type != kMiInt32 || dimsTag.bytes % 4 != 0
            || dimsTag.bytes > kMaxDimensionBytes)
            return damaged();
        quint64 elements = 1;
        double approx = 1;
        bool overflow = false;
        bool empty = false;
        for (quint64 i = 0; i < dimsTag.bytes / 4; ++i) {
            char d[4];
            if (!dimsTag.small && !m_in.read(d, 4))
                return damaged();
            const qint32 dim = qint32(containerU32(dimsTag.small ? dimsTag.inline_ : d, m_big));
            if (dim < 0)
                return damaged();
            empty = empty || dim == 0;
            approx *= double(dim);
            if (dim != 0 && elements > ~quint64(0) / quint64(dim))
                overflow = true;
            else
                elements *= quint64(dim);
        }
        if (!dimsTag.small && !m_in.skip(dimsTag.after - dimsTag.bytes))
            return damaged();
        if (empty) {
            elements = 0;
            overflow = false;
        }

        if (!tag(end, nameTag) || nameTag.type != kMiInt8 || nameTag.bytes > kMaxNameBytes)
            return damaged();
        if (nameTag.small) {
            if (depth == 0)
                m_name = QByteArray(nameTag.inline_, int(nameTag.bytes));
        } else {
            const quint64 kept = depth == 0 ? std::min(nameTag.bytes, kNameBytesKept) : 0;
            if (depth == 0) {
                m_name.resize(int(kept));
                if (!m_in.read(m_name.data(), kept))
                    return damaged();
            }
            if (!m_in.skip(nameTag.after - kept))
                return damaged();
        }
        const int nul = m_name.indexOf('\0');
        if (nul >= 0)
            m_name.truncate(nul);

        switch (arrayClass) {
        case kCellClass:
        case kFunctionClass:
            // matio reads a function handle as it reads a cell: a pointer for
            // every element its dimensions declare, then each element.
            if (!elementsFit(overflow, approx, elements, 1, end) || !children(elements, end, depth))
                return false;
            break;
        case kStructClass:
        case kObjectClass: {
            ContainerTag className, lengthTag, namesTag;
            if (arrayClass == kObjectClass
                && (!tag(end, className) || className.type != kMiInt8 || !m_in.skip(className.after)))
                return damaged();
            char length[4];
            if (!tag(end, lengthTag) || lengthTag.type != kMiInt32 || lengthTag.bytes != 4)
                return damaged();
            if (lengthTag.small)
                std::memcpy(length, lengthTag.inline_, 4);
            else if (!m_in.read(length, 4) || !m_in.skip(lengthTag.after - 4))
                return damaged();
            const quint32 nameLength = containerU32(length, m_big);
            if (!tag(end, namesTag) || namesTag.type != kMiInt8 || !m_in.skip(namesTag.small ? 0 : namesTag.after))
                return damaged();
            if (nameLength == 0 && namesTag.bytes > 0)
                return damaged();
            const quint64 fields = nameLength == 0 ? 0 : namesTag.bytes / nameLength;
            if (!elementsFit(overflow, approx, elements, fields, end)
                || !children(fields == 0 ? 0 : elements * fields, end, depth))
                return false;
            break;
        }
        case kCharClass:
            if (!values(arrayClass, complex, overflow, approx, elements, end, depth))
                return false;
            break;
        case kSparseClass:
            // Row indices, column starts and values: elements that must each
            // lie within the array.
            while (m_in.position() < end) {
                ContainerTag part;
                if (!tag(end, part) || !m_in.skip(part.small ? 0 : part.after))
                    return damaged();
            }
            break;
        default:
            if (arrayClass >= kFirstNumericClass && arrayClass <= kLastNumericClass) {
                if (!values(arrayClass, complex, overflow, approx, elements, end, depth))
                    return false;
                break;
            }
            // Classes matio reads no further: whatever they hold must be
            // there.
            if (!m_in.skip(end - m_in.position()))
                return damaged();
            return true;
        }
        if (m_in.position() != end)
            return refuse(depth == 0 ? QCoreApplication::translate("MatContainerCheck",
                                                                   "The variable %1 is damaged: it declares %L2 bytes, "
                                                                   "but its parts take %L3.")
                                           .arg(QString::fromLocal8Bit(m_name), numberText(extent),
                                                numberText(m_in.position() - begin))
                                     : QCoreApplication::translate("MatContainerCheck",
                                                                   "The variable %1 is damaged: an array in it declares "
                                                                   "%L2 bytes, but its parts take %L3.")
                                           .arg(QString::fromLocal8Bit(m_name), numberText(extent),
                                                numberText(m_in.position() - begin)));
        return true;
    }

private:
    // The values of a numeric or text array: the real part, and the
    // imaginary part of a complex one. An array that needs values must have
    // them. Inside a container, where matio sizes them by the dimensions as
    // it lists the file, a numeric array's values must be as many as its
    // dimensions need (a text array's, stored as UTF-8, at least as many
    // bytes); a top-level array's are compared with its dimensions when it
    // is read (MatElementCheck), so that the other variables of the file
    // stay readable.
    bool values(int arrayClass, bool complex, bool overflow, double approx, quint64 elements, quint64 end, int depth)
    {
        for (int part = 0; part < (complex ? 2 : 1); ++part) {
            if (m_in.position() == end) {
                if (!overflow && elements == 0)
                    return true;
                if (depth > 0 || part > 0)
                    return damaged();
                const QString need = overflow ? QString::number(approx, 'g', 3) : QStringLiteral("%L1").arg(elements);
                return refuse(dimensionsNeed(QString::fromLocal8Bit(m_name), need, 0));
            }
            ContainerTag stored;
            if (!tag(end, stored) || (!stored.small && !m_in.skip(stored.after)))
                return damaged();
            if (depth == 0)
                continue;
            const int size = storedSize(stored.type);
            if (size == 0)
                return damaged();
            const quint64 held = stored.bytes / quint64(size);
            const bool fits = arrayClass == kCharClass ? !overflow && held >= elements
                                                       : !overflow && held == elements
                                                             && stored.bytes % quint64(size) == 0;
            if (!fits) {
                const QString need = overflow ? QString::number(approx, 'g', 3) : QStringLiteral("%L1").arg(elements);
                return refuse(QCoreApplication::translate("MatContainerCheck",
                                                          "The variable %1 is damaged: an array in it holds %L2 "
                                                          "values, but its dimensions need %3.")
                                  .arg(QString::fromLocal8Bit(m_name), numberText(held), need));
            }
        }
        return true;
    }

    // The next element's tag, which must end by end.
    bool tag(quint64 end, ContainerTag& t)
    {
        char b[8];
        if (m_in.position() + 8 > end || !m_in.read(b, 8))
            return false;
        const quint32 first = containerU32(b, m_big);
        if (first >> 16) {
            t.type = first & 0xffff;
            t.bytes = first >> 16;
            t.small = true;
            t.after = 0;
            std::memcpy(t.inline_, b + 4, 4);
            return t.bytes <= 4;
        }
        t.type = first;
        t.bytes = containerU32(b + 4, m_big);
        t.small = false;
        t.after = (t.bytes + 7) & ~quint64(7);
        // A nested array's bytes are a whole number of eight-byte words, as
        // its parts are.
        if (t.type == kMiMatrix && t.bytes % 8 != 0)
            return false;
        return t.after <= end - m_in.position();
    }

    // count elements of fields arrays each (each at least the eight bytes
    // of its tag) fit in what is left of the array; approx is the count
    // when it overflows.
    bool elementsFit(bool overflow, double approx, quint64 count, quint64 fields, quint64 end)
    {
        const quint64 room = (end - m_in.position()) / 8;
        if (fields == 0 || (!overflow && count <= room / fields))
            return true;
        const bool large = overflow || count > ~quint64(0) / fields;
        const QString declared = large ? QString::number(approx * double(fields), 'g', 3)
                                       : QStringLiteral("%L1").arg(count * fields);
        return refuse(QCoreApplication::translate("MatContainerCheck",
                                                  "The variable %1 is damaged: a cell or structure in it declares %2 "
                                                  "elements, but its data have room for at most %L3.")
                          .arg(QString::fromLocal8Bit(m_name), declared, numberText(room)));
    }

    // The elements of a cell or the fields of a structure: each an array.
    bool children(quint64 count, quint64 end, int depth)
    {
        for (quint64 i = 0; i < count; ++i) {
            ContainerTag child;
            if (!tag(end, child) || child.type != kMiMatrix || child.small)
                return damaged();
            if (!array(child.bytes, depth + 1))
                return false;
        }
        return true;
    }

    bool damaged()
    {
        if (m_name.isEmpty())
            return refuse(QCoreApplication::translate("MatContainerCheck",
                                                      "The file is damaged: the header of a variable runs past its "
                                                      "end or past the end of the file."));
        return refuse(QCoreApplication::translate("MatContainerCheck",
                                                  "The variable %1 is damaged: a part of it runs past its end or past "
                                                  "the end of the file.")
                          .arg(QString::fromLocal8Bit(m_name)));
    }

    // Keeps the first reason.
    bool refuse(const QString& why)
    {
        if (m_why.isEmpty())
            m_why = why;
        return false;
    }

    MatBlockStream& m_in;
    bool m_big;
    QByteArray m_name;
    QString m_why;
};

QString holdsNoVariable(const QByteArray& previous, qint64 at)
{
    if (previous.isEmpty())
        return QCoreApplication::translate("MatContainerCheck", "The file is damaged: at byte %L1 it holds no variable.")
            .arg(numberText(quint64(at)));
    return QCoreApplication::translate("MatContainerCheck",
                                       "The file is damaged: after the variable %1, at byte %L2, it holds no variable.")
        .arg(QString::fromLocal8Bit(previous), numberText(quint64(at)));
}

QString declaresMoreThanTheFile(const QByteArray& name, quint64 declared, qint64 held)
{
    if (name.isEmpty())
        return QCoreApplication::translate("MatContainerCheck",
                                           "The file is damaged: a variable declares %L1 bytes, but the file holds %L2 "
                                           "from its start.")
            .arg(numberText(declared), numberText(quint64(held)));
    return QCoreApplication::translate("MatContainerCheck",
                                       "The variable %1 is damaged: it declares %L2 bytes, but the file holds %L3 from "
                                       "its start.")
        .arg(QString::fromLocal8Bit(name), numberText(declared), numberText(quint64(held)));
}

QString streamBroken(const QByteArray& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("MatContainerCheck",
                                           "The file is damaged: the compressed data of a variable are cut short or "
                                           "corrupt.");
    return QCoreApplication::translate("MatContainerCheck",
                                       "The variable %1 is damaged: its compressed data are cut short or corrupt.")
        .arg(QString::fromLocal8Bit(name));
}

// The rest of the file, from at on, holds nothing but zero bytes (padding
// that some writers leave after the last variable).
bool onlyZerosFrom(QFile& file, qint64 at)
{
    if (!file.seek(at))
        return false;
    QByteArray block(kStreamBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (qint64 i = 0; i < got; ++i)
            if (block.at(int(i)) != 0)
                return false;
    }
}

// The name in the header of the element whose bytes begin at start, as far
// as the file holds them (for the message about an element that declares
// more than the file holds).
QByteArray nameOfElement(QFile& file, qint64 start, qint64 held, bool compressed, bool big)
{
    MatBlockStream in(file, start, held, compressed);
    quint64 extent = quint64(held);
    if (compressed) {
        char inner[8];
        if (!in.read(inner, 8) || containerU32(inner, big) != kMiMatrix)
            return QByteArray();
        extent = containerU32(inner + 4, big);
    }
    ContainerWalk walk(in, big);
    walk.array(extent, 0);
    return walk.name();
}

// A compressed variable whose bytes begin at start: the stream inflates to
// exactly the array it declares and ends there, using the element's bytes.
// It is inflated to its end, in blocks, and no further than the array's
// declared size.
QString checkCompressed(QFile& file, qint64 start, quint64 bytes, bool big, QByteArray& name)
{
    MatBlockStream in(file, start, qint64(bytes), true);
    char inner[8];
    if (!in.read(inner, 8))
        return streamBroken(QByteArray());
    if (containerU32(inner, big) != kMiMatrix)
        return holdsNoVariable(name, start - 8);
    const quint64 extent = containerU32(inner + 4, big);
    ContainerWalk walk(in, big);
    const bool whole = walk.array(extent, 0);
    name = walk.name();
    const QString who = QString::fromLocal8Bit(name);
    if (!whole) {
        // Was the stream at fault, or the array?
        in.skipUpTo(8 + extent - std::min(in.position(), 8 + extent));
        if (in.position() < 8 + extent && !in.streamEnded())
            return streamBroken(name);
        if (in.position() < 8 + extent)
            return QCoreApplication::translate("MatContainerCheck",
                                               "The variable %1 is damaged: it declares %L2 bytes, but its "
                                               "compressed data hold %L3.")
                .arg(who, numberText(extent), numberText(in.position() - 8));
        return walk.why();
    }
    if (in.skipUpTo(8) == 8)
        return QCoreApplication::translate("MatContainerCheck",
                                           "The variable %1 is damaged: its compressed data hold more than the %L2 "
                                           "bytes it declares.")
            .arg(who, numberText(extent));
    if (!in.streamEnded())
        return streamBroken(name);
    // Bytes the stream left unused could hide the next variable.
    if (in.inputLeft() >= 8)
        return QCoreApplication::translate("MatContainerCheck",
                                           "The variable %1 is damaged: its compressed element declares %L2 bytes, "
                                           "but its data end after %L3.")
            .arg(who, numberText(bytes), numberText(bytes - in.inputLeft()));
    return QString();
}

} // namespace

QString MatContainerCheck::check(const QByteArray& localFileName)
{
    QFile file(QFile::decodeName(localFileName));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const qint64 size = file.size();
    bool big = false;
    quint16 version = 0;
    if (!MatFileReader::headerVersion(file.read(kFileHeaderSize), big, version) || version != 0x0100)
        return QString();

    // The variables one after another, each where the one before ends:
    // matio steps from one to the next by the size it declares, so a size
    // that is wrong would hide the variables after it or read them as
    // something else.
    QByteArray previous;
    qint64 pos = kFileHeaderSize;
    while (size - pos >= 8) {
        char tag[8];
        if (!file.seek(pos) || file.read(tag, 8) != 8)
            break;
        const quint32 type = containerU32(tag, big);
        const quint64 bytes = containerU32(tag + 4, big);
        const qint64 start = pos + 8;
        if (type != kMiMatrix && type != kMiCompressed) {
            if (onlyZerosFrom(file, pos))
                break;
            return holdsNoVariable(previous, pos);
        }
        const bool compressed = type == kMiCompressed;
        if (bytes > quint64(size - start))
            return declaresMoreThanTheFile(nameOfElement(file, start, size - start, compressed, big), bytes,
                                           size - start);
        if (compressed) {
            const QString why = checkCompressed(file, start, bytes, big, previous);
            if (!why.isEmpty())
                return why;
            pos = start + qint64(bytes);
        } else {
            MatBlockStream in(file, start, qint64(bytes), false);
            ContainerWalk walk(in, big);
            if (!walk.array(bytes, 0))
                return walk.why();
            previous = walk.name();
            // Whole eight-byte words, as the parts of an array are.
            if (bytes % 8 != 0)
                return QCoreApplication::translate("MatContainerCheck",
                                                   "The variable %1 is damaged: it declares %L2 bytes, which is no "
                                                   "whole number of eight-byte words.")
                    .arg(QString::fromLocal8Bit(previous), numberText(bytes));
            pos = start + qint64(bytes);
        }
    }
    return QString();
}
