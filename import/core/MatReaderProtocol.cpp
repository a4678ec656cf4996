#include "import/core/MatReaderProtocol.h"

#include "import/core/MatFileReader.h"

#include <QIODevice>

#include <cstring>
#include <exception>
#include <type_traits>

namespace {

constexpr char AnswerMark[8] = {'L', 'M', 'X', '7', '3', 'A', '1', '\n'};
constexpr char RequestMark[8] = {'L', 'M', 'X', '7', '3', 'Q', '1', '\n'};
constexpr char EndMark[4] = {'E', 'N', 'D', '\n'};

template <typename T>
void putProtocolValue(QByteArray& out, T v)
{
    static_assert(std::is_trivially_copyable<T>::value, "plain values only");
    out.append(reinterpret_cast<const char*>(&v), int(sizeof v));
}

void putProtocolBytes(QByteArray& out, const QByteArray& b)
{
    putProtocolValue<quint32>(out, quint32(b.size()));
    out.append(b);
}

bool writeAllProtocol(QIODevice& out, const char* data, qint64 bytes)
{
    while (bytes > 0) {
        const qint64 n = out.write(data, bytes);
        if (n <= 0)
            return false;
        data += n;
        bytes -= n;
    }
    return true;
}

bool writeAllProtocol(QIODevice& out, const QByteArray& b)
{
    return writeAllProtocol(out, b.constData(), b.size());
}

// Reads a request from memory; every read checks what is left.
class RequestCursor
{
public:
    explicit RequestCursor(const QByteArray& b) : m_bytes(b) {}
    template <typename T>
    bool get(T& v)
    {
        if (m_bytes.size() - m_at < int(sizeof v))
            return false;
        std::memcpy(&v, m_bytes.constData() + m_at, sizeof v);
        m_at += int(sizeof v);
        return true;
    }
    bool bytes(QByteArray& out, int max)
    {
        quint32 n = 0;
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

// Reads an answer from the process: every count is checked before it sizes
// anything.
class AnswerCursor
{
public:
    explicit AnswerCursor(const MatReaderProtocol::Source& source) : m_source(source) {}
    template <typename T>
    bool get(T& v)
    {
        return m_source(reinterpret_cast<char*>(&v), qint64(sizeof v));
    }
    bool raw(char* to, qint64 bytes) { return bytes == 0 || m_source(to, bytes); }
    bool mark(const char* expected, int size)
    {
        char got[8];
        return size <= int(sizeof got) && raw(got, size) && std::memcmp(got, expected, size_t(size)) == 0;
    }
private:
    const MatReaderProtocol::Source& m_source;
};

// Values of a readable shape: the bounds of this process's own reader.
bool readableShape(quint64 rows, quint64 cols)
{
    return rows <= 0x7fffffff && cols <= 0x7fffffff && (cols == 0 || rows <= MatFileReader::MaxValues / cols);
}

} // namespace

QByteArray MatReaderProtocol::request(const Request& request)
{
    QByteArray out(RequestMark, int(sizeof RequestMark));
    putProtocolValue<quint8>(out, quint8(request.command));
    putProtocolBytes(out, request.file);
    putProtocolValue<quint32>(out, quint32(request.names.size()));
    for (const QByteArray& name : request.names)
        putProtocolBytes(out, name);
    return out;
}

bool MatReaderProtocol::parseRequest(const QByteArray& bytes, Request& request)
{
    if (bytes.size() < int(sizeof RequestMark) || std::memcmp(bytes.constData(), RequestMark, sizeof RequestMark) != 0)
        return false;
    RequestCursor in(bytes);
    char mark[sizeof RequestMark];
    quint8 command = 0;
    quint32 count = 0;
    if (!in.get(mark) || !in.get(command) || !in.bytes(request.file, MaxNameBytes) || !in.get(count))
        return false;
    if ((command != quint8(Command::List) && command != quint8(Command::Read)) || count > quint32(MaxNames))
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

bool MatReaderProtocol::writeListAnswer(QIODevice& out, Status status, const QVector<MatVariableInfo>& infos)
{
    QByteArray b(AnswerMark, int(sizeof AnswerMark));
    putProtocolValue<quint8>(b, quint8(status));
    if (status == Status::Read) {
        putProtocolValue<quint32>(b, quint32(infos.size()));
        for (const MatVariableInfo& v : infos) {
            putProtocolValue<quint32>(b, v.byteSize);
            for (qint32 f : {v.rank, v.dataType, v.datumSize, v.classType, v.isComplex, v.isGlobal, v.isLogical,
                             v.memConserve, v.compression})
                putProtocolValue<qint32>(b, f);
            for (quint32 d : v.dims)
                putProtocolValue<quint32>(b, d);
            putProtocolBytes(b, v.name.left(MaxNameBytes));
        }
    }
    b.append(EndMark, int(sizeof EndMark));
    return writeAllProtocol(out, b);
}

bool MatReaderProtocol::writeReadAnswer(QIODevice& out, Status status, const QVector<MatVariableRead>& reads)
{
    if (status != Status::Read) {
        QByteArray b(AnswerMark, int(sizeof AnswerMark));
        putProtocolValue<quint8>(b, quint8(status));
        return writeAllProtocol(out, b) && writeEnd(out);
    }
    if (!writeReadHead(out, reads.size()))
        return false;
    for (const MatVariableRead& r : reads)
        if (!writeVariable(out, r))
            return false;
    return writeEnd(out);
}

bool MatReaderProtocol::writeReadHead(QIODevice& out, int count)
{
    QByteArray b(AnswerMark, int(sizeof AnswerMark));
    putProtocolValue<quint8>(b, quint8(Status::Read));
    putProtocolValue<quint32>(b, quint32(count));
    return writeAllProtocol(out, b);
}

bool MatReaderProtocol::writeVariable(QIODevice& out, const MatVariableRead& read)
{
    QByteArray b;
    putProtocolValue<quint8>(b, quint8(read.outcome));
    for (quint64 n : {read.rows, read.cols, read.needed, read.held})
        putProtocolValue<quint64>(b, n);
    putProtocolBytes(b, read.reason.toUtf8().left(MaxReasonBytes));
    if (!writeAllProtocol(out, b))
        return false;
    if (read.outcome != MatVariableRead::Outcome::Values)
        return true;
    return writeAllProtocol(out, reinterpret_cast<const char*>(read.values.memptr()),
                            qint64(read.values.n_elem) * qint64(sizeof(double)));
}

bool MatReaderProtocol::writeEnd(QIODevice& out)
{
    return writeAllProtocol(out, EndMark, qint64(sizeof EndMark));
}

MatReaderProtocol::Parse MatReaderProtocol::readListAnswer(const Source& source, QVector<MatVariableInfo>& infos)
{
    infos.clear();
    bool sourceOk = true;
    const Source counted = [&](char* to, qint64 bytes) { return (sourceOk = source(to, bytes)); };
    AnswerCursor in(counted);
    const auto fail = [&] { infos.clear(); return sourceOk ? Parse::Malformed : Parse::SourceFailed; };
    quint8 status = 0;
    if (!in.mark(AnswerMark, int(sizeof AnswerMark)) || !in.get(status))
        return fail();
    if (status == quint8(Status::CannotOpen))
        return in.mark(EndMark, int(sizeof EndMark)) ? Parse::CannotOpen : fail();
    quint32 count = 0;
    if (status != quint8(Status::Read) || !in.get(count) || count > quint32(MaxVariables))
        return fail();
    qint64 total = 0;
    for (quint32 i = 0; i < count; ++i) {
        MatVariableInfo v;
        qint32 fields[9];
        quint32 nameBytes = 0;
        if (!in.get(v.byteSize) || !in.get(fields) || !in.get(v.dims) || !in.get(nameBytes))
            return fail();
        v.rank = fields[0];
        v.dataType = fields[1];
        v.datumSize = fields[2];
        v.classType = fields[3];
        v.isComplex = fields[4];
        v.isGlobal = fields[5];
        v.isLogical = fields[6];
        v.memConserve = fields[7];
        v.compression = fields[8];
        total += qint64(sizeof(MatVariableInfo)) + nameBytes;
        if (v.rank < 0 || nameBytes > quint32(MaxNameBytes) || total > MaxListBytes)
            return fail();
        v.name.resize(int(nameBytes));
        if (!in.raw(v.name.data(), nameBytes))
            return fail();
        infos.append(v);
    }
    if (!in.mark(EndMark, int(sizeof EndMark)))
        return fail();
    return Parse::Read;
}

MatReaderProtocol::Parse MatReaderProtocol::readReadAnswer(const Source& source, int count,
                                                           QVector<MatVariableRead>& reads)
{
    reads.clear();
    bool sourceOk = true;
    const Source counted = [&](char* to, qint64 bytes) { return (sourceOk = source(to, bytes)); };
    AnswerCursor in(counted);
    const auto fail = [&] { reads.clear(); return sourceOk ? Parse::Malformed : Parse::SourceFailed; };
    quint8 status = 0;
    if (!in.mark(AnswerMark, int(sizeof AnswerMark)) || !in.get(status))
        return fail();
    if (status == quint8(Status::CannotOpen))
        return in.mark(EndMark, int(sizeof EndMark)) ? Parse::CannotOpen : fail();
    quint32 got = 0;
    if (status != quint8(Status::Read) || !in.get(got) || got != quint32(count))
        return fail();
    for (int i = 0; i < count; ++i) {
        MatVariableRead r;
        quint8 outcome = 0;
        quint64 numbers[4];
        quint32 reasonBytes = 0;
        if (!in.get(outcome) || !in.get(numbers) || !in.get(reasonBytes) || outcome > MatVariableRead::LastOutcome
            || reasonBytes > quint32(MaxReasonBytes))
            return fail();
        r.outcome = MatVariableRead::Outcome(outcome);
        r.rows = numbers[0];
        r.cols = numbers[1];
        r.needed = numbers[2];
        r.held = numbers[3];
        QByteArray reason(int(reasonBytes), Qt::Uninitialized);
        if (!in.raw(reason.data(), reasonBytes))
            return fail();
        r.reason = QString::fromUtf8(reason);
        const bool shaped = r.outcome == MatVariableRead::Outcome::Values || r.outcome == MatVariableRead::Outcome::Shape;
        if (shaped && !readableShape(r.rows, r.cols))
            return fail();
        if (r.outcome == MatVariableRead::Outcome::Values) {
            try {
                r.values.set_size(arma::uword(r.rows), arma::uword(r.cols));
            } catch (const std::exception&) {
                reads.clear();
                return Parse::OutOfMemory;
            }
            if (!in.raw(reinterpret_cast<char*>(r.values.memptr()), qint64(r.values.n_elem) * qint64(sizeof(double))))
                return fail();
        }
        reads.append(std::move(r));
    }
    if (!in.mark(EndMark, int(sizeof EndMark)))
        return fail();
    return Parse::Read;
}
