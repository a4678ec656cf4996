/*
 * Packs a request into one block of bytes, unpacks it at the other end, and supplies the checked
 * reads with which an answer is taken from its source. request() and parseRequest() have to keep
 * the same order: mark, command, file, name count, names, with each byte string behind its 32-bit
 * length. A change to one side needs the same change to the other.
 */
#include "import/core/ReaderProtocol.h"

#include <QIODevice>

#include <cstring>

namespace {

constexpr char RequestMark[8] = {'L', 'M', 'X', 'R', 'D', 'Q', '1', '\n'};

// Reads a request from memory; every read checks what is left.
class RequestCursor
{
public:
    explicit RequestCursor(const QByteArray& b) : m_bytes(b) {}
    template <typename T>
    bool get(T& v)
    {
        // m_at never passes the end, so the difference is not negative. With 3 bytes left a
        // quint32 is refused and m_at stays where it is.
        if (m_bytes.size() - m_at < int(sizeof v))
            return false;
        std::memcpy(&v, m_bytes.constData() + m_at, sizeof v);
        m_at += int(sizeof v);
        return true;
    }
    bool bytes(QByteArray& out, int max)
    {
        quint32 n = 0;
        // The length is checked before anything is copied, since mid() would quietly return a
        // shorter array. Compared unsigned, a huge length cannot pass as a negative one.
        if (!get(n) || n > quint32(max) || quint32(m_bytes.size() - m_at) < n)
            return false;
        out = m_bytes.mid(m_at, int(n));
        m_at += int(n);
        return true;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    const QByteArray& m_bytes;
    int m_at = 0;
};

} // namespace

QByteArray ReaderProtocol::request(const Request& request)
{
    // The size is given because the mark has no terminating zero.
    QByteArray out(RequestMark, int(sizeof RequestMark));
    put<quint8>(out, quint8(request.command));
    putBytes(out, request.file);
    put<quint32>(out, quint32(request.names.size()));
    for (const QByteArray& name : request.names)
        putBytes(out, name);
    return out;
}

bool ReaderProtocol::parseRequest(const QByteArray& bytes, Request& request)
{
    if (bytes.size() < int(sizeof RequestMark) || std::memcmp(bytes.constData(), RequestMark, sizeof RequestMark) != 0)
        return false;
    RequestCursor in(bytes);
    char mark[sizeof RequestMark];
    quint8 command = 0;
    quint32 count = 0;
    // Reading the mark again only steps over the 8 bytes compared above. request.file is filled
    // before the later checks, so after false the request may be half changed.
    if (!in.get(mark) || !in.get(command) || !in.bytes(request.file, MaxNameBytes) || !in.get(count))
        return false;
    // Checked before the cast, so that request.command holds a named value; this relies on the
    // commands being numbered without gaps.
    if (command < quint8(Command::MatList) || command > quint8(Command::XlsSheet) || count > quint32(MaxNames))
        return false;
    request.command = Command(command);
    request.names.clear();
    for (quint32 i = 0; i < count; ++i) {
        QByteArray name;
        if (!in.bytes(name, MaxNameBytes))
            return false;
        request.names.append(name);
    }
    return in.atEnd();
}

bool ReaderProtocol::Cursor::raw(char* to, qint64 bytes)
{
    if (bytes == 0)
        return true;
    // After one failure the source is not asked again, so failure() goes on reporting
    // SourceFailed.
    if (!m_sourceOk)
        return false;
    m_sourceOk = m_source(to, bytes);
    return m_sourceOk;
}

bool ReaderProtocol::Cursor::mark(const char* expected, int size)
{
    char got[16];
    // A mark longer than the buffer fails without a read, which failure() then reports as
    // Malformed.
    return size <= int(sizeof got) && raw(got, size) && std::memcmp(got, expected, size_t(size)) == 0;
}

void ReaderProtocol::putBytes(QByteArray& out, const QByteArray& bytes)
{
    put<quint32>(out, quint32(bytes.size()));
    out.append(bytes);
}

bool ReaderProtocol::writeAll(QIODevice& out, const char* data, qint64 bytes)
{
    while (bytes > 0) {
        const qint64 n = out.write(data, bytes);
        // write() may take only part of the data, hence the loop; a result of 0 counts as failure,
        // or the loop might never end.
        if (n <= 0)
            return false;
        data += n;
        bytes -= n;
    }
    return true;
}

bool ReaderProtocol::writeAll(QIODevice& out, const QByteArray& bytes)
{
    return writeAll(out, bytes.constData(), bytes.size());
}
