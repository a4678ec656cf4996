/*
 * Turns the answers of the reader process into bytes and back. An answer opens with a mark and a
 * status byte and closes with an end mark, and the parsing side reports a status other than
 * Damaged only once that end mark has matched. SheetWriter streams one sheet: either refuse()
 * alone, or begin(), the cells in row order, then end(). Its cells gather in m_chunk and go out as
 * chunks with their length in front. readSheet() takes in one chunk at a time, walks it with
 * XlsChunkCursor and gives the grid its cells when their number matches the announced size.
 */
#include "import/core/XlsReaderProtocol.h"

#include "import/core/TextTableReader.h"

#include <QIODevice>

#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr char XlsAnswerMark[8] = {'L', 'M', 'X', 'X', 'L', 'A', '1', '\n'};
constexpr char XlsEndMark[4] = {'E', 'N', 'D', '\n'};

// The kinds of cell in a chunk.
constexpr quint8 XlsEmptyCell = 0, XlsIntegerCell = 1, XlsNumberCell = 2, XlsTextCell = 3, XlsStop = 4;
// A chunk goes out once it holds this much; a cell adds at most a text.
constexpr int XlsChunkFlush = 1 << 19;
// The longest chunk is one just short of the flush limit that then takes the longest text: 524287
// bytes, 1 for the kind, 4 for the length and 131072 of text make 655364, below the 1048576 that
// readSheet() accepts.
static_assert(XlsChunkFlush + 8 + XlsReaderProtocol::MaxTextBytes <= XlsReaderProtocol::MaxChunkBytes,
              "a chunk stays within its bound");

QByteArray xlsHead(XlsReaderProtocol::Status status)
{
    QByteArray b(XlsAnswerMark, int(sizeof XlsAnswerMark));
    ReaderProtocol::put<quint8>(b, quint8(status));
    return b;
}

// Reads the cells of one chunk from memory, each read checked against what
// is left.
class XlsChunkCursor
{
public:
    // Keeps a reference, so the chunk must outlive the cursor and stay unchanged meanwhile;
    // readSheet() makes a new cursor for each chunk.
    XlsChunkCursor(const QByteArray& chunk) : m_chunk(chunk) {}
    bool atEnd() const { return m_at == m_chunk.size(); }
    template <typename T>
    bool get(T& v)
    {
        if (m_chunk.size() - m_at < int(sizeof v))
            return false;
        // Copied instead of read through a cast pointer: a value follows a one-byte kind, so its
        // address may be unaligned.
        std::memcpy(&v, m_chunk.constData() + m_at, sizeof v);
        m_at += int(sizeof v);
        return true;
    }
    const char* take(int bytes)
    {
        // Compares with what is left rather than adding to m_at, so a large length cannot overflow
        // the sum. A length of 0 passes, which lets an empty text through.
        if (bytes < 0 || m_chunk.size() - m_at < bytes)
            return nullptr;
        const char* p = m_chunk.constData() + m_at;
        m_at += bytes;
        return p;
    }

private:
    const QByteArray& m_chunk;
    int m_at = 0;
};

} // namespace

bool XlsReaderProtocol::writeSheets(QIODevice& out, Status status, const QVector<Sheet>& sheets)
{
    QByteArray b = xlsHead(status);
    // The list follows only a status of Read; for another status the end mark comes next, and
    // readSheets() branches the same way.
    if (status == Status::Read) {
        ReaderProtocol::put<quint32>(b, quint32(sheets.size()));
        for (const Sheet& sheet : sheets) {
            ReaderProtocol::put<quint8>(b, sheet.holdsCells ? 1 : 0);
            ReaderProtocol::putBytes(b, sheet.name.toUtf8());
        }
    }
    b.append(XlsEndMark, int(sizeof XlsEndMark));
    return ReaderProtocol::writeAll(out, b);
}

ReaderProtocol::Parse XlsReaderProtocol::readSheets(const ReaderProtocol::Source& source, Status& status,
                                                    QVector<Sheet>& sheets)
{
    sheets.clear();
    status = Status::Damaged;
    ReaderProtocol::Cursor in(source);
    // Empties the list first, so that an answer broken off after some sheets leaves none of them
    // with the caller.
    const auto fail = [&] {
        sheets.clear();
        return in.failure();
    };
    quint8 code = 0;
    if (!in.mark(XlsAnswerMark, int(sizeof XlsAnswerMark)) || !in.get(code) || code > LastStatus)
        return fail();
    if (code == quint8(Status::Read)) {
        quint32 count = 0;
        if (!in.get(count) || count > quint32(MaxSheets))
            return fail();
        QByteArray name;
        for (quint32 i = 0; i < count; ++i) {
            quint8 holds = 0;
            quint32 bytes = 0;
            // The length is bounded before it sizes the name, so a claim of 4000000000 bytes is
            // refused instead of allocated.
            if (!in.get(holds) || holds > 1 || !in.get(bytes) || bytes > quint32(MaxSheetNameBytes))
                return fail();
            name.resize(int(bytes));
            if (!in.raw(name.data(), bytes))
                return fail();
            sheets.append(Sheet{QString::fromUtf8(name), holds == 1});
        }
    }
    if (!in.mark(XlsEndMark, int(sizeof XlsEndMark)))
        return fail();
    status = Status(code);
    return ReaderProtocol::Parse::Read;
}

bool XlsReaderProtocol::SheetWriter::refuse(Status status)
{
    QByteArray b = xlsHead(status);
    b.append(XlsEndMark, int(sizeof XlsEndMark));
    return ReaderProtocol::writeAll(m_out, b);
}

bool XlsReaderProtocol::SheetWriter::begin(quint32 rows, quint32 cols)
{
    // Goes straight to the device while cells wait in m_chunk, so it has to come before the first
    // cell. Unless stop() is called, exactly rows * cols cells must follow, or readSheet() refuses
    // the answer.
    QByteArray b = xlsHead(Status::Read);
    ReaderProtocol::put<quint32>(b, rows);
    ReaderProtocol::put<quint32>(b, cols);
    return ReaderProtocol::writeAll(m_out, b);
}

bool XlsReaderProtocol::SheetWriter::empty()
{
    // After a stop a cell is dropped and still gives true, because false stands for a failed
    // write; a caller learns of the stop through stopped().
    if (m_stopped)
        return true;
    ReaderProtocol::put<quint8>(m_chunk, XlsEmptyCell);
    return flushIfFull();
}

bool XlsReaderProtocol::SheetWriter::integer(qint32 value)
{
    if (m_stopped)
        return true;
    ReaderProtocol::put<quint8>(m_chunk, XlsIntegerCell);
    ReaderProtocol::put<qint32>(m_chunk, value);
    return flushIfFull();
}

bool XlsReaderProtocol::SheetWriter::number(double value)
{
    if (m_stopped)
        return true;
    ReaderProtocol::put<quint8>(m_chunk, XlsNumberCell);
    ReaderProtocol::put<double>(m_chunk, value);
    return flushIfFull();
}

bool XlsReaderProtocol::SheetWriter::text(const char* utf8, qint64 bytes)
{
    if (m_stopped)
        return true;
    // The text is bounded by itself first, so the sum cannot overflow. Nothing of a refused text
    // enters the chunk: the stop takes its place.
    if (bytes < 0 || bytes > MaxTextBytes || m_textBytes + bytes > MaxSheetTextBytes)
        return stop(Status::TooLarge);
    m_textBytes += bytes;
    ReaderProtocol::put<quint8>(m_chunk, XlsTextCell);
    ReaderProtocol::put<quint32>(m_chunk, quint32(bytes));
    m_chunk.append(utf8, int(bytes));
    return flushIfFull();
}

bool XlsReaderProtocol::SheetWriter::stop(Status status)
{
    if (m_stopped)
        return true;
    // The first stop decides the status; later ones change nothing. Flushing at once makes the
    // stop the last thing in its chunk, as readSheet() demands, behind the cells that were still
    // waiting.
    m_stopped = true;
    ReaderProtocol::put<quint8>(m_chunk, XlsStop);
    ReaderProtocol::put<quint8>(m_chunk, quint8(status));
    return flush();
}

bool XlsReaderProtocol::SheetWriter::end()
{
    if (!flush())
        return false;
    QByteArray b;
    ReaderProtocol::put<quint32>(b, 0);
    b.append(XlsEndMark, int(sizeof XlsEndMark));
    return ReaderProtocol::writeAll(m_out, b);
}

bool XlsReaderProtocol::SheetWriter::flushIfFull()
{
    return m_chunk.size() < XlsChunkFlush || flush();
}

bool XlsReaderProtocol::SheetWriter::flush()
{
    // An empty chunk must not go out: its length of 0 would be read as the end of the cells.
    if (m_chunk.isEmpty())
        return true;
    QByteArray size;
    ReaderProtocol::put<quint32>(size, quint32(m_chunk.size()));
    const bool written = ReaderProtocol::writeAll(m_out, size) && ReaderProtocol::writeAll(m_out, m_chunk);
    m_chunk.clear();
    return written;
}

ReaderProtocol::Parse XlsReaderProtocol::readSheet(const ReaderProtocol::Source& source, Status& status,
                                                   CellGrid& grid)
{
    grid.clear();
    status = Status::Damaged;
    ReaderProtocol::Cursor in(source);
    quint8 code = 0;
    if (!in.mark(XlsAnswerMark, int(sizeof XlsAnswerMark)) || !in.get(code) || code > LastStatus)
        return in.failure();
    if (code != quint8(Status::Read)) {
        if (!in.mark(XlsEndMark, int(sizeof XlsEndMark)))
            return in.failure();
        status = Status(code);
        return ReaderProtocol::Parse::Read;
    }
    quint32 rows = 0;
    quint32 cols = 0;
    // Rows are held to the range of int, which the grid takes, and with at most 65535 columns the
    // product fits easily in 64 bits.
    if (!in.get(rows) || !in.get(cols) || rows > 0x7fffffffu || cols > MaxColumns
        || qint64(rows) * qint64(cols) > TextTableReader::maxCells)
        return in.failure();
    const qint64 total = qint64(rows) * qint64(cols);

    try {
        QVector<QVariant> cells;
        QByteArray chunk;
        qint64 textBytes = 0;
        bool stopped = false;
        quint8 stopStatus = 0;
        for (;;) {
            quint32 bytes = 0;
            if (!in.get(bytes))
                return in.failure();
            if (bytes == 0)
                break;
            // The length is checked before the buffer is resized to it. After a stop only the
            // closing 0 may follow, so a further chunk is refused.
            if (bytes > quint32(MaxChunkBytes) || stopped)
                return in.failure();
            chunk.resize(int(bytes));
            if (!in.raw(chunk.data(), bytes))
                return in.failure();
            XlsChunkCursor cell(chunk);
            while (!cell.atEnd()) {
                quint8 kind = 0;
                // Cannot fail, since atEnd() has just shown that at least one byte is left.
                cell.get(kind);
                if (kind == XlsStop) {
                    if (!cell.get(stopStatus) || !cell.atEnd()
                        || (stopStatus != quint8(Status::Damaged) && stopStatus != quint8(Status::TooLarge)))
                        return in.failure();
                    stopped = true;
                    break;
                }
                // Keeps the cells within the announced size: with 2 rows and 3 columns a seventh
                // cell is refused. A stop is handled before this, as it is no cell.
                if (cells.size() >= total)
                    return in.failure();
                switch (kind) {
                case XlsEmptyCell:
                    cells.append(QVariant());
                    break;
                case XlsIntegerCell: {
                    qint32 v = 0;
                    if (!cell.get(v))
                        return in.failure();
                    cells.append(QVariant(int(v)));
                    break;
                }
                case XlsNumberCell: {
                    double v = 0;
                    if (!cell.get(v))
                        return in.failure();
                    cells.append(QVariant(v));
                    break;
                }
                case XlsTextCell: {
                    quint32 n = 0;
                    const char* p = nullptr;
                    // The order matters: n is bounded before it is added to the total and
                    // converted to int, and the bytes are taken last.
                    if (!cell.get(n) || n > quint32(MaxTextBytes) || (textBytes += n) > MaxSheetTextBytes
                        || !(p = cell.take(int(n))))
                        return in.failure();
                    cells.append(QVariant(QString::fromUtf8(p, int(n))));
                    break;
                }
                default:
                    return in.failure();
                }
            }
        }
        // Too few cells are accepted only after a stop, which explains the gap; the grid then
        // stays empty and the status of the stop is passed on.
        if ((!stopped && cells.size() != total) || !in.mark(XlsEndMark, int(sizeof XlsEndMark)))
            return in.failure();
        if (stopped) {
            status = Status(stopStatus);
            return ReaderProtocol::Parse::Read;
        }
        grid.assign(int(rows), int(cols), std::move(cells));
    } catch (const std::bad_alloc&) {
        grid.clear();
        return ReaderProtocol::Parse::OutOfMemory;
    }
    status = Status::Read;
    return ReaderProtocol::Parse::Read;
}
