/*
 * Decodes SPC spectra from the bytes held in m_bytes. openBytes takes the byte order from the
 * version byte, then layoutNew or layoutOld checks the header against the size and records the
 * offsets of each subfile in m_subs. The X and Y getters decode straight from those offsets
 * without checking them again, so a block must be shown to fit before it stays in m_subs. Errors
 * while opening go through fail, which drops the file and leaves the message.
 */
#include "import/spectra/readers/gramsspc.h"

#include "import/spectra/readers/SpectrumFile.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("gramsspc", text);
}

constexpr qint64 MainHeaderSize = 512;
constexpr qint64 OldHeaderSize = 256;
constexpr qint64 SubheaderSize = 32;

constexpr quint8 FlagY16 = 0x01;
constexpr quint8 FlagMulti = 0x04;
constexpr quint8 FlagXYXY = 0x40;
constexpr quint8 FlagXArray = 0x80;

// Scale factor of integer Y values: 2^(e - bits), for a negative exponent
// as much as for a positive one (values below 1 are stored that way).
double integerScale(int exponent, int bits)
{
    // Exponent 1 with 16 bits gives 2^-15, so a raw 16384 becomes 0.5.
    return std::ldexp(1.0, exponent - bits);
}

} // namespace

gramsspc::gramsspc() = default;

gramsspc::~gramsspc() = default;

bool gramsspc::fail(const QString& text)
{
    // Copied before close(), which clears m_error and would empty a text that refers to it.
    const QString error = text;
    close();
    m_error = error;
    return false;
}

void gramsspc::close()
{
    m_bytes.clear();
    m_name.clear();
    m_format = 0;
    m_fileType = 0;
    m_xDirection = 0;
    m_y16 = false;
    m_flags = 0;
    m_mainExponent = 0;
    m_points = 0;
    m_storedSubfiles = 0;
    m_firstX = 0;
    m_lastX = 0;
    m_subs.clear();
    m_error.clear();
}

bool gramsspc::open(const QString& fileName)
{
    close();
    if (fileName.isEmpty())
        return fail(tr("No file name."));
    QByteArray bytes;
    QString error;
    if (!SpectrumFile::readAll(fileName, bytes, error))
        return fail(error);
    return openBytes(bytes, fileName);
}

// Does no range check: the caller must know that four bytes lie at offset. m_format has to be set
// before the first call, since it picks the byte order. Format 3 is read as plain little-endian;
// readY swaps the words of its integers itself.
quint32 gramsspc::u32(qint64 offset) const
{
    const uchar* p = reinterpret_cast<const uchar*>(m_bytes.constData()) + offset;
    return m_format == 2 ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
}

double gramsspc::f64(qint64 offset) const
{
    const uchar* p = reinterpret_cast<const uchar*>(m_bytes.constData()) + offset;
    const quint64 bits = m_format == 2 ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

float gramsspc::f32(qint64 offset) const
{
    const quint32 bits = u32(offset);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool gramsspc::openBytes(const QByteArray& bytes, const QString& name)
{
    close();
    m_name = name;
    if (bytes.size() < 2)
        return fail(tr("Not an SPC file: %1").arg(name));
    const quint8 version = quint8(bytes[1]);
    if (version == 0x4B)
        m_format = 1;
    else if (version == 0x4C)
        m_format = 2;
    else if (version == 0x4D)
        m_format = 3;
    else
        return fail(tr("Not an SPC file (version byte %1): %2").arg(version, 2, 16, QLatin1Char('0')).arg(name));
    m_bytes = bytes;
    m_name = name;
    m_flags = quint8(bytes[0]);
    m_y16 = (m_flags & FlagY16) != 0;
    const bool ok = m_format == 3 ? layoutOld() : layoutNew();
    return ok;
}

bool gramsspc::layoutNew()
{
    const qint64 size = m_bytes.size();
    if (size < MainHeaderSize)
        return fail(tr("Corrupt SPC file (short header): %1").arg(m_name));
    const bool xArray = (m_flags & FlagXArray) != 0;
    const bool xyxy = (m_flags & FlagXYXY) != 0;
    if (xyxy && !xArray)
        return fail(tr("Unexpected SPC file type: %1").arg(m_name));
    m_fileType = xyxy ? 3 : (xArray ? 2 : 1);
    m_mainExponent = qint8(m_bytes[3]);
    m_points = u32(4);
    m_firstX = f64(8);
    m_lastX = f64(16);
    m_storedSubfiles = u32(24);
    m_xDirection = m_lastX > m_firstX ? 1 : (m_firstX > m_lastX ? 2 : 0);
    // Type 1 stores no X values, so its axis comes from these two ends alone; the other types may
    // have equal ends.
    if (m_fileType == 1 && m_xDirection == 0)
        return fail(tr("Corrupt SPC file (equal first and last X): %1").arg(m_name));
    const qint64 datum = m_y16 ? 2 : 4;

    if (m_fileType != 3) {
        if (m_points == 0)
            return fail(tr("Corrupt SPC file (no points): %1").arg(m_name));
        const qint64 xBytes = xArray ? 4 * qint64(m_points) : 0;
        const qint64 block = SubheaderSize + qint64(m_points) * datum;
        const qint64 count = m_storedSubfiles == 0 ? 1 : qint64(m_storedSubfiles);
        // Dividing avoids forming count * block, which could overflow. With 1000 four-byte points
        // a block is 4032 bytes, so a 12608-byte type 1 file holds (12608 - 512) / 4032 = 3
        // subfiles. An X array longer than the file makes the dividend negative and the quotient
        // at most 0, which fails because count is at least 1. Bytes after the last block are
        // accepted.
        if ((size - MainHeaderSize - xBytes) / block < count)
            return fail(tr("Corrupt SPC file (subfiles reach past the end): %1").arg(m_name));
        m_subs.reserve(int(count));
        for (qint64 n = 0; n < count; ++n) {
            Subfile s;
            s.header = MainHeaderSize + xBytes + n * block;
            s.y = s.header + SubheaderSize;
            s.points = m_points;
            s.exponent = qint8(m_bytes[int(s.header) + 1]);
            m_subs.append(s);
        }
        if (xArray) {
            // The shared X array decides the direction of a type-2 file.
            const float first = f32(MainHeaderSize);
            const float last = f32(MainHeaderSize + xBytes - 4);
            m_xDirection = last > first ? 1 : (first > last ? 2 : 0);
        }
        return true;
    }

    // X and Y per subfile: walk the subfiles from the main header on. The
    // stored count bounds the walk; a file that stores none is walked until
    // its first empty subfile header.
    qint64 pos = MainHeaderSize;
    const qint64 wanted = m_storedSubfiles;
    while (wanted == 0 || m_subs.size() < wanted) {
        // Running out of bytes ends the walk normally only when no count was stored and a subfile
        // was found; otherwise the file is refused, so m_subs is never empty on success.
        if (size - pos < SubheaderSize) {
            if (wanted == 0 && !m_subs.isEmpty())
                break;
            return fail(tr("Corrupt SPC file (subfile header past the end): %1").arg(m_name));
        }
        Subfile s;
        s.header = pos;
        s.points = u32(pos + 16);
        s.exponent = qint8(m_bytes[int(pos) + 1]);
        if (s.points == 0) {
            if (wanted == 0 && !m_subs.isEmpty())
                break;
            return fail(tr("Corrupt SPC file (subfile without points): %1").arg(m_name));
        }
        s.x = pos + SubheaderSize;
        // 50 points with four-byte Y need 400 bytes, putting the next header 432 bytes after this
        // one. Each pass moves on by at least a header and one point, so the walk ends.
        const qint64 need = qint64(s.points) * (4 + datum);
        if ((size - s.x) < need)
            return fail(tr("Corrupt SPC file (subfile past the end): %1").arg(m_name));
        s.y = s.x + 4 * qint64(s.points);
        m_subs.append(s);
        pos = s.x + need;
    }
    return true;
}

bool gramsspc::layoutOld()
{
    const qint64 size = m_bytes.size();
    if (size < OldHeaderSize)
        return fail(tr("Corrupt SPC file in old format (short header): %1").arg(m_name));
    m_fileType = 1;
    m_mainExponent = qint16(qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(m_bytes.constData()) + 2));
    const float points = f32(4);
    m_firstX = f32(8);
    m_lastX = f32(12);
    m_xDirection = m_lastX > m_firstX ? 1 : (m_firstX > m_lastX ? 2 : 0);
    if (m_xDirection == 0)
        return fail(tr("Corrupt SPC file in old format (equal first and last X): %1").arg(m_name));
    const qint64 datum = m_y16 ? 2 : 4;
    // Written as a negated comparison so that NaN is refused too. The upper bound rules out
    // infinity before the conversion to an integer, which cuts off a fraction: 100.5 gives 100.
    if (!(points >= 1.0f) || double(points) > double(size))
        return fail(tr("Corrupt SPC file in old format (point count): %1").arg(m_name));
    m_points = quint32(points);
    const qint64 yBytes = qint64(m_points) * datum;
    if (size - OldHeaderSize < yBytes)
        return fail(tr("Corrupt SPC file in old format (data past the end): %1").arg(m_name));
    // Subfile 1's header is the last 32 bytes of the old header; further
    // subfiles of a multi-spectrum file follow, each with its own header.
    Subfile first;
    first.header = OldHeaderSize - SubheaderSize;
    first.y = OldHeaderSize;
    first.points = m_points;
    first.exponent = m_mainExponent;
    m_subs.append(first);
    if (m_flags & FlagMulti) {
        const qint64 block = SubheaderSize + yBytes;
        // The number of further subfiles comes from the file size: with 100 four-byte points
        // yBytes is 400 and block 432, so a 1520-byte file gives (1520 - 256 - 400) / 432 = 2,
        // three in all. A remainder shorter than a block is ignored.
        const qint64 more = (size - OldHeaderSize - yBytes) / block;
        for (qint64 n = 0; n < more; ++n) {
            Subfile s;
            s.header = OldHeaderSize + yBytes + n * block;
            s.y = s.header + SubheaderSize;
            s.points = m_points;
            s.exponent = qint8(m_bytes[int(s.header) + 1]);
            m_subs.append(s);
        }
        m_storedSubfiles = quint32(m_subs.size());
    }
    return true;
}

int gramsspc::getFexp(int n) const
{
    if (n < 1 || n > m_subs.size())
        return 0;
    return m_subs[n - 1].exponent;
}

// Sets what getSubfilePoints returns, 0 after a failed call. The X and Y getters look in m_subs
// themselves and do not depend on it.
bool gramsspc::readSubheader(int n)
{
    m_subPoints = 0;
    m_subExponent = 0;
    if (n < 1 || n > m_subs.size())
        return false;
    m_subPoints = m_subs[n - 1].points;
    m_subExponent = m_subs[n - 1].exponent;
    return true;
}

int gramsspc::yExponent(int n) const
{
    // n is not checked here; readY is reached only after its callers have tested it.
    if (m_subs.size() == 1)
        return m_mainExponent;
    return m_subs[n - 1].exponent;
}

bool gramsspc::getXData(int n, std::vector<float>& x)
{
    x.clear();
    m_lastCount = 0;
    if (m_format == 0 || n < 1 || n > m_subs.size())
        return false;
    qint64 offset = 0;
    quint32 count = 0;
    // Type 1 matches neither branch, so count stays 0 and the call succeeds with an empty x. For
    // type 2, n only has to exist, as every subfile gets the same array.
    if (m_fileType == 2) {
        offset = MainHeaderSize;
        count = m_points;
    } else if (m_fileType == 3) {
        offset = m_subs[n - 1].x;
        count = m_subs[n - 1].points;
    }
    x.resize(count);
    for (quint32 i = 0; i < count; ++i)
        x[i] = f32(offset + 4 * qint64(i));
    return true;
}

bool gramsspc::readY(int n, std::vector<float>& y)
{
    const Subfile& s = m_subs[n - 1];
    const int e = yExponent(n);
    const uchar* p = reinterpret_cast<const uchar*>(m_bytes.constData()) + s.y;
    y.resize(s.points);
    // Sixteen-bit data is tested first, so an exponent of -128 marks floats only for 32-bit
    // values, and not in the old format, where it scales like any other.
    if (m_y16) {
        const double scale = integerScale(e, 16);
        for (quint32 i = 0; i < s.points; ++i) {
            const quint16 raw = m_format == 2 ? qFromBigEndian<quint16>(p + 2 * i) : qFromLittleEndian<quint16>(p + 2 * i);
            y[i] = float(double(qint16(raw)) * scale);
        }
    } else if (e == -128 && m_format != 3) {
        for (quint32 i = 0; i < s.points; ++i)
            y[i] = f32(s.y + 4 * qint64(i));
    } else {
        const double scale = integerScale(e, 32);
        for (quint32 i = 0; i < s.points; ++i) {
            quint32 raw;
            if (m_format == 2) {
                raw = qFromBigEndian<quint32>(p + 4 * i);
            } else if (m_format == 3) {
                // The old format stores the high 16-bit word first.
                const quint32 stored = qFromLittleEndian<quint32>(p + 4 * i);
                // The bytes 34 12 78 56 load as 0x56781234 and become 0x12345678.
                raw = (stored << 16) | (stored >> 16);
            } else {
                raw = qFromLittleEndian<quint32>(p + 4 * i);
            }
            // The cast to qint32 restores the sign, 0xFFFFFFFF being -1. A double holds every
            // 32-bit integer exactly, which a float does not, so the scaling is done before
            // narrowing.
            y[i] = float(double(qint32(raw)) * scale);
        }
    }
    m_lastCount = int(s.points);
    return true;
}

bool gramsspc::getYData(int n, std::vector<float>& y)
{
    // Cleared before the tests, so a refused call leaves no values of an earlier subfile behind.
    // Type 3 is turned away here and served by getSubfileYData.
    y.clear();
    m_lastCount = 0;
    if (m_format == 0 || m_fileType == 3 || n < 1 || n > m_subs.size())
        return false;
    return readY(n, y);
}

bool gramsspc::getSubfileYData(int n, std::vector<float>& y)
{
    y.clear();
    m_lastCount = 0;
    if (m_format == 0 || m_fileType != 3 || n < 1 || n > m_subs.size())
        return false;
    return readY(n, y);
}
