/*
 * Writes and parses the byte stream that answers a list or a read request: a mark, a status, for a
 * successful one a count and that many records, then an end mark. Writers and parsers mirror each
 * other field by field, so a change in order, width or number of fields has to be made on both
 * sides. A successful read answer can also be written in pieces, as writeReadHead, writeVariable
 * for each announced variable and writeEnd, with the same bytes as writeReadAnswer. A parser
 * returns Read only after it has met the end mark.
 */
#include "import/core/MatReaderProtocol.h"

#include "import/core/MatFileReader.h"

#include <QIODevice>

#include <exception>

namespace {

constexpr char AnswerMark[8] = {'L', 'M', 'X', '7', '3', 'A', '1', '\n'};
constexpr char EndMark[4] = {'E', 'N', 'D', '\n'};

// Values of a readable shape: the bounds of this process's own reader.
bool readableShape(quint64 rows, quint64 cols)
{
    // A shape without columns, such as 5 x 0, is accepted before the division, which needs cols
    // above 0. Rounding the quotient down keeps the test exact: with a limit of 10 and 3 columns
    // it is 3, so 3 rows (9 values) pass and 4 rows (12 values) do not.
    return rows <= 0x7fffffff && cols <= 0x7fffffff && (cols == 0 || rows <= MatFileReader::MaxValues / cols);
}

// The answer's mark and status.
QByteArray answerHead(MatReaderProtocol::Status status)
{
    QByteArray b(AnswerMark, int(sizeof AnswerMark));
    ReaderProtocol::put<quint8>(b, quint8(status));
    return b;
}

// Reads the answer's mark and status: Read when the answer goes on with
// what was read; otherwise what the answer is (a file that could not be
// opened, with its end mark) or the failure.
ReaderProtocol::Parse readHead(ReaderProtocol::Cursor& in)
{
    quint8 status = 0;
    if (!in.mark(AnswerMark, int(sizeof AnswerMark)) || !in.get(status))
        return in.failure();
    // No count follows this status, so the end mark must come at once; a cut answer is not taken
    // for CannotOpen.
    if (status == quint8(MatReaderProtocol::Status::CannotOpen))
        return in.mark(EndMark, int(sizeof EndMark)) ? ReaderProtocol::Parse::CannotOpen : in.failure();
    return status == quint8(MatReaderProtocol::Status::Read) ? ReaderProtocol::Parse::Read : in.failure();
}

} // namespace

bool MatReaderProtocol::writeListAnswer(QIODevice& out, Status status, const QVector<MatVariableInfo>& infos)
{
    QByteArray b = answerHead(status);
    if (status == Status::Read) {
        ReaderProtocol::put<quint32>(b, quint32(infos.size()));
        for (const MatVariableInfo& v : infos) {
            ReaderProtocol::put<quint32>(b, v.byteSize);
            // readListAnswer takes these nine back by position, as fields[0] to fields[8]. They
            // all have the same width, so a changed order would not be noticed there.
            for (qint32 f : {v.rank, v.dataType, v.datumSize, v.classType, v.isComplex, v.isGlobal, v.isLogical,
                             v.memConserve, v.compression})
                ReaderProtocol::put<qint32>(b, f);
            for (quint32 d : v.dims)
                ReaderProtocol::put<quint32>(b, d);
            // Cut to the bound the parser enforces, as one longer name would make it refuse the
            // whole listing.
            ReaderProtocol::putBytes(b, v.name.left(MaxNameBytes));
        }
    }
    b.append(EndMark, int(sizeof EndMark));
    return ReaderProtocol::writeAll(out, b);
}

bool MatReaderProtocol::writeReadAnswer(QIODevice& out, Status status, const QVector<MatVariableRead>& reads)
{
    if (status != Status::Read) {
        return ReaderProtocol::writeAll(out, answerHead(status)) && writeEnd(out);
    }
    if (!writeReadHead(out, reads.size()))
        return false;
    for (const MatVariableRead& r : reads)
        if (!writeVariable(out, r))
            return false;
    return writeEnd(out);
}

// count must equal the number of writeVariable calls that follow, because the parser reads exactly
// that many records and then expects the end mark.
bool MatReaderProtocol::writeReadHead(QIODevice& out, int count)
{
    QByteArray b = answerHead(Status::Read);
    ReaderProtocol::put<quint32>(b, quint32(count));
    return ReaderProtocol::writeAll(out, b);
}

bool MatReaderProtocol::writeVariable(QIODevice& out, const MatVariableRead& read)
{
    QByteArray b;
    ReaderProtocol::put<quint8>(b, quint8(read.outcome));
    for (quint64 n : {read.rows, read.cols, read.needed, read.held, read.classType})
        ReaderProtocol::put<quint64>(b, n);
    // The cut comes after the conversion because the bound counts UTF-8 bytes, not characters.
    ReaderProtocol::putBytes(b, read.reason.toUtf8().left(MaxReasonBytes));
    if (!ReaderProtocol::writeAll(out, b))
        return false;
    if (read.outcome != MatVariableRead::Outcome::Values)
        return true;
    // The length of the values is not sent: the parser derives it from rows and cols, so these
    // must describe the matrix. A 2 x 3 matrix gives 6 doubles, 48 bytes.
    return ReaderProtocol::writeAll(out, reinterpret_cast<const char*>(read.values.memptr()),
                            qint64(read.values.n_elem) * qint64(sizeof(double)));
}

bool MatReaderProtocol::writeEnd(QIODevice& out)
{
    return ReaderProtocol::writeAll(out, EndMark, qint64(sizeof EndMark));
}

MatReaderProtocol::Parse MatReaderProtocol::readListAnswer(const Source& source, QVector<MatVariableInfo>& infos)
{
    infos.clear();
    ReaderProtocol::Cursor in(source);
    const auto fail = [&] { infos.clear(); return in.failure(); };
    const Parse head = readHead(in);
    if (head != Parse::Read)
        return head;
    quint32 count = 0;
    if (!in.get(count) || count > quint32(MaxVariables))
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
        // Each entry's own size counts as well, so that many variables with short names also reach
        // the limit. The sum cannot overflow: it is at most 64 MiB before the addition, and
        // nameBytes is below 4 GiB.
        total += qint64(sizeof(MatVariableInfo)) + nameBytes;
        // Has to come before the resize below, whose size and cast to int rely on the bound for
        // nameBytes.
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
    ReaderProtocol::Cursor in(source);
    const auto fail = [&] { reads.clear(); return in.failure(); };
    const Parse head = readHead(in);
    if (head != Parse::Read)
        return head;
    quint32 got = 0;
    if (!in.get(got) || got != quint32(count))
        return fail();
    for (int i = 0; i < count; ++i) {
        MatVariableRead r;
        quint8 outcome = 0;
        quint64 numbers[5];
        quint32 reasonBytes = 0;
        // The outcome is checked as a plain number before it is cast to the enum, and the length
        // of the reason before its buffer is allocated.
        if (!in.get(outcome) || !in.get(numbers) || !in.get(reasonBytes) || outcome > MatVariableRead::LastOutcome
            || reasonBytes > quint32(MaxReasonBytes))
            return fail();
        r.outcome = MatVariableRead::Outcome(outcome);
        r.rows = numbers[0];
        r.cols = numbers[1];
        r.needed = numbers[2];
        r.held = numbers[3];
        r.classType = numbers[4];
        QByteArray reason(int(reasonBytes), Qt::Uninitialized);
        if (!in.raw(reason.data(), reasonBytes))
            return fail();
        r.reason = QString::fromUtf8(reason);
        // A Shape record is checked too although no values follow it. For the other outcomes rows
        // and cols pass as they came, so they must not be used as sizes.
        const bool shaped = r.outcome == MatVariableRead::Outcome::Values || r.outcome == MatVariableRead::Outcome::Shape;
        if (shaped && !readableShape(r.rows, r.cols))
            return fail();
        if (r.outcome == MatVariableRead::Outcome::Values) {
            // An allocation that fails ends as OutOfMemory here instead of as an exception passing
            // through the caller that runs this parser. The shape check above keeps both
            // dimensions below 2^31, so the casts lose nothing.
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
