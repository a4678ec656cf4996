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
constexpr int kCellClass = 1, kStructClass = 2, kObjectClass = 3, kCharClass = 4, kFirstNumericClass = 6,
              kLastNumericClass = 15;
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

// One walk over a top-level variable.
class ContainerWalk
{
public:
    ContainerWalk(MatBlockStream& in, bool big) : m_in(in), m_big(big) {}

    QString why() const { return m_why; }

    // The variable's array at the stream's position, extent bytes long.
    bool array(quint64 extent, int depth)
    {
        if (depth > MatContainerCheck::MaxDepth)
            return refuse(
                QCoreApplication::translate("MatContainerCheck", "The variable %1 is nested too deeply to be read.")
                    .arg(QString::fromLocal8Bit(m_name)));
        if (extent == 0)
            return true;
        const quint64 end = m_in.position() + extent;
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
        // The values of a top-level array are MatElementCheck's, once it is read.
        if (depth == 0 && arrayClass != kCellClass && arrayClass != kStructClass && arrayClass != kObjectClass)
            return true;

        switch (arrayClass) {
        case kCellClass:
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
        default:
            // A numeric or text array inside a container: matio sizes its
            // values by its dimensions as it reads them.
            if (depth > 0 && (arrayClass == kCharClass
                              || (arrayClass >= kFirstNumericClass && arrayClass <= kLastNumericClass))) {
                for (int part = 0; part < (complex ? 2 : 1); ++part) {
                    ContainerTag values;
                    if (!tag(end, values))
                        return damaged();
                    const int size = storedSize(values.type);
                    if (size == 0 || overflow || values.bytes / quint64(size) < elements)
                        return damaged();
                    if (!values.small && !m_in.skip(values.after))
                        return damaged();
                }
            }
            break;
        }
        // Whatever else the array holds must be there too.
        if (m_in.position() > end || !m_in.skip(end - m_in.position()))
            return damaged();
        return true;
    }

    // A top-level array at the stream's position: false, with the reason,
    // when its header (flags, dimensions, name) runs past it, or it is a
    // container that cannot be read whole. The class is taken from its
    // first bytes where matio takes it, whatever the element types say; the
    // values of anything but a container are left to MatElementCheck.
    bool topLevel(quint64 extent)
    {
        char head[16];
        if (!m_in.peek(head, 16))
            return true;
        const int arrayClass = int(containerU32(head + 8, m_big) & 0xff);
        if (arrayClass != kCellClass && arrayClass != kStructClass && arrayClass != kObjectClass)
            return array(extent, 0);
        // matio steps from one variable to the next by whole eight-byte words.
        return array(extent, 0) && (extent % 8 == 0 || damaged());
    }

private:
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
        // matio steps from one to the next by them.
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
                          .arg(QString::fromLocal8Bit(m_name), declared)
                          .arg(room));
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

    qint64 pos = kFileHeaderSize;
    while (size - pos >= 8) {
        char tag[8];
        if (!file.seek(pos) || file.read(tag, 8) != 8)
            break;
        const quint32 type = containerU32(tag, big);
        const quint64 bytes = containerU32(tag + 4, big);
        const qint64 start = pos + 8;
        const qint64 held = std::min<qint64>(qint64(bytes), size - start);
        if (type == kMiMatrix) {
            MatBlockStream in(file, start, held, false);
            ContainerWalk walk(in, big);
            if (!walk.topLevel(bytes))
                return walk.why();
            pos = start + qint64((bytes + 7) & ~quint64(7));
        } else if (type == kMiCompressed) {
            MatBlockStream in(file, start, held, true);
            char inner[8];
            if (in.read(inner, 8) && containerU32(inner, big) == kMiMatrix) {
                ContainerWalk walk(in, big);
                if (!walk.topLevel(containerU32(inner + 4, big)))
                    return walk.why();
            }
            pos = start + qint64(bytes);
        } else {
            pos = start + qint64((bytes + 7) & ~quint64(7));
        }
    }
    return QString();
}
