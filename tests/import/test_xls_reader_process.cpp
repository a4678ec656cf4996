// .xls workbooks read in the reader process: the answers it may send (whole,
// cut short, malformed, oversized), the process crashing, hanging or missing
// (stand-in readers written as shell scripts) and what the user reads then,
// a wait the user cancels, and the real reader, built beside this test, on a
// sound workbook.
#include "ImportTestData.h"
#include "support/HangingReader.h"

#include "import/core/ReaderProcess.h"
#include "import/core/ReaderWait.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsReaderProtocol.h"
#include "import/core/XlsWorkbookReader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand with the signature of the sanitizer runtime. The result is non-zero when the
// two hooks were installed.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

using ImportTestData::dataFile;
using ImportTestData::writeTemp;

namespace {

using Parse = ReaderProtocol::Parse;
using Status = XlsReaderProtocol::Status;

// The raw bytes of a value in the byte order of this machine, so answer and parser must run on the
// same kind of machine. Callers name the type because it sets the width: raw<quint8>(2) is one
// byte, raw<quint32>(2) is four.
template <typename T>
QByteArray raw(T v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), int(sizeof v));
}

// Answers put together field by field, as the reader writes them.
QByteArray head(quint8 status = 0)
{
    // Nine bytes: the eight of the mark, then the status, where 0 stands for an answer that was
    // read and goes on with its content.
    return QByteArray("LMXXLA1\n") + raw<quint8>(status);
}

// The head of a sheet takes 17 bytes: 9 for mark and status, 4 for the rows, 4 for the columns.
// The cells follow row by row, in chunks.
QByteArray sheetHead(quint32 rows, quint32 cols)
{
    return head() + raw<quint32>(rows) + raw<quint32>(cols);
}

// The length counts bytes, not cells. It must not be zero for a real chunk, because a zero length
// is how the end of the cells is told.
QByteArray chunk(const QByteArray& cells)
{
    return raw<quint32>(quint32(cells.size())) + cells;
}

// A chunk of length zero closes the cells and the mark after it closes the answer, eight bytes in
// all. A listing ends with the mark alone, since its entries are counted beforehand.
const QByteArray end = raw<quint32>(0) + QByteArray("END\n");

// Nine bytes: kind 2, then the eight of the double.
QByteArray number(double v)
{
    return raw<quint8>(2) + raw<double>(v);
}

// The default of `declared` means the true size. Another value makes the cell lie about its
// length: text("a", 40) announces 40 bytes and sends one.
QByteArray text(const QByteArray& utf8, quint32 declared = 0xffffffffu)
{
    return raw<quint8>(3) + raw<quint32>(declared == 0xffffffffu ? quint32(utf8.size()) : declared) + utf8;
}

// The flag is a byte and not a bool, so that a test can send a value that is neither 0 nor 1.
// `declared` works as in text().
QByteArray sheetEntry(quint8 holdsCells, const QByteArray& name, quint32 declared = 0xffffffffu)
{
    return raw<quint8>(holdsCells) + raw<quint32>(declared == 0xffffffffu ? quint32(name.size()) : declared) + name;
}

// A source over a byte array that hands out n bytes or none: a request beyond the end returns
// false and leaves `at` where it was. It keeps references, so the array and the position must
// outlive it.
ReaderProtocol::Source bufferSource(const QByteArray& bytes, qint64& at)
{
    return [&bytes, &at](char* to, qint64 n) {
        if (bytes.size() - at < n)
            return false;
        std::memcpy(to, bytes.constData() + at, size_t(n));
        at += n;
        return true;
    };
}

// Parses from the first byte. The position stays in here, so a caller learns nothing of bytes left
// behind the answer; the row "whole answer, then more" covers those with a process.
Parse parseSheet(const QByteArray& bytes, Status& status, CellGrid& grid)
{
    qint64 at = 0;
    return XlsReaderProtocol::readSheet(bufferSource(bytes, at), status, grid);
}

Parse parseSheets(const QByteArray& bytes, Status& status, QVector<XlsReaderProtocol::Sheet>& sheets)
{
    qint64 at = 0;
    return XlsReaderProtocol::readSheets(bufferSource(bytes, at), status, sheets);
}

// Writes a shell script that can be started in place of the reader. The file lives in `dir`, which
// must exist for as long as the script may be run.
QString standIn(QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = writeTemp(dir, name, "#!/bin/sh\n" + body);
    // Adds the right to execute to those the file has; without it the script could not be started
    // as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// The largest block allocated while `watching` is set. Only the sanitizer
// build sees allocations (its allocator calls hooks); elsewhere
// watchAllocations() says it cannot.
std::atomic<bool> watching{false};
// In bytes. Both variables are atomic because the hook runs in whichever thread allocates.
std::atomic<size_t> largestAllocation{0};

#if defined(__SANITIZE_ADDRESS__)
// Called from inside the allocator, so it must not allocate itself: it touches nothing but the two
// atomics.
void noteAllocation(const volatile void*, size_t size)
{
    // Blocks taken outside the watched stretch, such as those of the answer being put together, do
    // not count.
    if (!watching.load(std::memory_order_relaxed))
        return;
    size_t seen = largestAllocation.load(std::memory_order_relaxed);
    // A failed exchange loads the present value into `seen`, so the loop ends when this size is
    // stored or a larger one is found. With size 100 and seen 40, another thread storing 200 makes
    // the exchange fail, seen becomes 200, and 200 stays.
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
}

// The hooks are installed as a pair; a release has nothing to record.
void noteRelease(const volatile void*) {}

// The static installs the hooks at the first call and keeps its result, so repeated calls do not
// install them again. They stay for the rest of the run, and `watching` decides what they record.
bool watchAllocations()
{
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteRelease) != 0;
    return hooked;
}
#else
bool watchAllocations()
{
    // The caller then leaves out its checks on sizes and still checks the result of the parse.
    return false;
}
#endif

// Compared word for word with what the user reads, so a change of wording in the program has to be
// made here too. This text also stands for a crash (SEGV, ABRT), a failing exit code and an answer
// that does not parse.
const QString damaged = QStringLiteral("The workbook is damaged and cannot be read.");
// Also the sign by which readerFailures() knows the rows whose reader hangs and shortens their
// wait.
const QString late = QStringLiteral("The workbook could not be read in time: its reader stopped answering and was "
                                    "ended. The file may be damaged.");
// Expected for KILL and TERM, which come from outside the reader, unlike the signals of a crash.
const QString killed = QStringLiteral("The workbook could not be read: its reader was killed before it had answered.");

} // namespace

class TestXlsReaderProcess : public QObject
{
    Q_OBJECT
private slots:
    void answersRoundTrip();
    // QtTest runs malformedAnswers() once for each row that this function adds; the pairing rests
    // on the name ending in _data.
    void malformedAnswers_data();
    void malformedAnswers();
    void everyCutAnswerIsRefused();
    void declaredSizeIsNotAllocated();
    void readerFailures_data();
    void readerFailures();
    void cancelEndsTheReader();
    void realReader();
};

// What the writer puts out, the parser must give back, in one process and without a reader: cells
// of each kind, refusals, a sheet given up part way, and a listing.
void TestXlsReaderProcess::answersRoundTrip()
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    XlsReaderProtocol::SheetWriter writer(out);
    // Two rows of three, so exactly six cells must follow, row by row: the first three calls fill
    // row 0, the others row 1.
    QVERIFY(writer.begin(2, 3));
    // The length is in UTF-8 bytes, not characters: 13 here for 9 characters, as each of the two
    // Chinese ones takes three.
    QVERIFY(writer.text("Sample 样品", qint64(std::strlen("Sample 样品"))));
    QVERIFY(writer.integer(-7));
    QVERIFY(writer.number(1.163959));
    QVERIFY(writer.empty());
    QVERIFY(writer.number(-0.0));
    QVERIFY(writer.text("", 0));
    QVERIFY(writer.end());
    // Starts at a value other than the expected one, so that the comparison shows the parser has
    // set it.
    Status status = Status::Damaged;
    CellGrid grid;
    QCOMPARE(parseSheet(out.data(), status, grid), Parse::Read);
    QCOMPARE(status, Status::Read);
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.columnCount(), 3);
    QCOMPARE(grid.at(0, 0).toString(), QStringLiteral("Sample 样品"));
    QCOMPARE(grid.at(0, 1), QVariant(-7));
    QCOMPARE(grid.at(0, 2).toDouble(), 1.163959);
    // A cell without content comes back as an invalid variant, while the empty text at (1, 2)
    // comes back as a valid, empty string. The two must stay apart.
    QVERIFY(!grid.at(1, 0).isValid());
    QCOMPARE(grid.at(1, 2), QVariant(QString()));

    // A refusal, and a sheet whose texts pass the bound part way.
    for (Status refused : {Status::OpenFailed, Status::NoSheet, Status::TooLarge}) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QVERIFY(XlsReaderProtocol::SheetWriter(b).refuse(refused));
        QCOMPARE(parseSheet(b.data(), status, grid), Parse::Read);
        QCOMPARE(status, refused);
        // The grid still holds the two rows of the sheet before at the first refusal, so this also
        // shows that parsing empties a grid it is given.
        QCOMPARE(grid.rowCount(), 0);
    }
    QBuffer big;
    big.open(QIODevice::WriteOnly);
    XlsReaderProtocol::SheetWriter bigWriter(big);
    QVERIFY(bigWriter.begin(1, 3));
    QVERIFY(bigWriter.number(1));
    // One byte more than a text may have.
    const QByteArray tooLong(XlsReaderProtocol::MaxTextBytes + 1, 'a');
    // True although the text is not sent: the result tells whether writing works, and stopped()
    // tells that the sheet was given up.
    QVERIFY(bigWriter.text(tooLong.constData(), tooLong.size()));
    QVERIFY(bigWriter.stopped());
    // The caller need not break off its loop over the cells. Calls after the stop still succeed,
    // and end() still makes an answer that parses.
    QVERIFY(bigWriter.number(2));
    QVERIFY(bigWriter.end());
    QCOMPARE(parseSheet(big.data(), status, grid), Parse::Read);
    // The head had already gone out when the text proved too long, so the refusal travels among
    // the cells and replaces the status sent first. The number before it is dropped with the grid.
    QCOMPARE(status, Status::TooLarge);
    QCOMPARE(grid.rowCount(), 0);

    QBuffer listed;
    listed.open(QIODevice::WriteOnly);
    // The second name is not ASCII, to show that names survive their way through UTF-8, and the
    // two flags differ.
    QVERIFY(XlsReaderProtocol::writeSheets(listed, Status::Read,
                                           {{QStringLiteral("gasoline"), true}, {QStringLiteral("空"), false}}));
    QVector<XlsReaderProtocol::Sheet> sheets;
    QCOMPARE(parseSheets(listed.data(), status, sheets), Parse::Read);
    QCOMPARE(status, Status::Read);
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets[1].name, QStringLiteral("空"));
    QVERIFY(sheets[0].holdsCells && !sheets[1].holdsCells);
}

void TestXlsReaderProcess::malformedAnswers_data()
{
    QTest::addColumn<bool>("listing");
    QTest::addColumn<QByteArray>("answer");
    // The enum travels as an int, which needs no registration as a meta type; it is cast where a
    // row is written and where it is compared.
    QTest::addColumn<int>("expected");
    const int malformed = int(Parse::Malformed);
    // Both cells of a 1 x 2 sheet in 15 bytes: 9 for the number, 6 for the text. Most rows below
    // spoil one thing around it.
    const QByteArray two = number(1) + text("a");
    QTest::newRow("whole") << false << sheetHead(1, 2) + chunk(two) + end << int(Parse::Read);
    // A sheet may be spread over chunks at will, as long as each cell lies whole within one.
    QTest::newRow("in two chunks") << false << sheetHead(1, 2) + chunk(number(1)) + chunk(text("a")) + end
                                   << int(Parse::Read);
    // The wrong mark is as long as the right one, so everything behind it stands in its proper
    // place and the mark alone is at fault.
    QTest::newRow("another mark") << false << "LMX73A1\n" + raw<quint8>(0) + raw<quint32>(1) + raw<quint32>(2)
                                                 + chunk(two) + end
                                  << malformed;
    QTest::newRow("unknown status") << false << head(9) + QByteArray("END\n") << malformed;
    QTest::newRow("refusal, then cells") << false << head(4) + chunk(two) + end << malformed;
    QTest::newRow("a cell too many") << false << sheetHead(1, 2) + chunk(two + number(2)) + end << malformed;
    QTest::newRow("a cell too few") << false << sheetHead(1, 3) + chunk(two) + end << malformed;
    QTest::newRow("unknown kind") << false << sheetHead(1, 2) + chunk(number(1) + raw<quint8>(9)) + end << malformed;
    QTest::newRow("number cut by its chunk") << false << sheetHead(1, 2) + chunk(two + raw<quint8>(2)) + end
                                             << malformed;
    // The chunk holds 15 bytes, of which one is left for a text that claims 40. The length must be
    // held against the rest of the chunk, not against the rest of the answer.
    QTest::newRow("text past its chunk") << false << sheetHead(1, 2) + chunk(number(1) + text("a", 40)) + end
                                         << malformed;
    QTest::newRow("text beyond the bound")
        << false << sheetHead(1, 2) + chunk(number(1) + text("a", XlsReaderProtocol::MaxTextBytes + 1)) + end
        << malformed;
    // Nothing follows the length. That the answer is malformed, and not cut short, shows that the
    // length is judged before its bytes are asked for.
    QTest::newRow("chunk beyond the bound")
        << false << sheetHead(1, 2) + raw<quint32>(XlsReaderProtocol::MaxChunkBytes + 1) << malformed;
    // Kind 4 is the stop and carries a status. Status 0 would stop a sheet and call it read, which
    // contradicts itself.
    QTest::newRow("stop for a sound sheet") << false << sheetHead(1, 2) + chunk(raw<quint8>(4) + raw<quint8>(0)) + end
                                            << malformed;
    QTest::newRow("cells after a stop")
        << false << sheetHead(1, 2) + chunk(raw<quint8>(4) + raw<quint8>(5)) + chunk(two) + end << malformed;
    // Four bytes like the right mark, so they are read whole and fail by comparison, not for want
    // of bytes.
    QTest::newRow("no end mark") << false << sheetHead(1, 2) + chunk(two) + raw<quint32>(0) + "FIN\n" << malformed;
    // Sizes beyond this program's own bounds are refused before anything is
    // allocated from them.
    QTest::newRow("more cells than can be imported")
        << false << sheetHead(60001, 1000) + chunk(two) + end << malformed;
    // 65536 columns in one row are far fewer cells than the bound on cells allows, so the bound on
    // columns has to catch this.
    QTest::newRow("more columns than a workbook holds") << false << sheetHead(1, 0x10000) + chunk(two) + end
                                                        << malformed;
    // One row more than an int can hold. With no columns the product is zero cells, so the rows
    // need a bound of their own.
    QTest::newRow("rows beyond 2^31") << false << sheetHead(0x80000000u, 0) + end << malformed;
    // Many rows that still fit an int, and no columns: no cell is due, and the end may follow the
    // head directly.
    QTest::newRow("no cells") << false << sheetHead(130000000, 0) + end << int(Parse::Read);

    QTest::newRow("sheets") << true << head() + raw<quint32>(1) + sheetEntry(1, "s") + "END\n" << int(Parse::Read);
    // Only the count is sent, so it must be refused before the first entry is read.
    QTest::newRow("sheets: too many") << true << head() + raw<quint32>(XlsReaderProtocol::MaxSheets + 1) << malformed;
    QTest::newRow("sheets: name too long")
        << true << head() + raw<quint32>(1) + sheetEntry(1, "s", XlsReaderProtocol::MaxSheetNameBytes + 1)
        << malformed;
    QTest::newRow("sheets: unknown flag") << true << head() + raw<quint32>(1) + sheetEntry(2, "s") + "END\n"
                                          << malformed;
    // One entry is declared, so the first bytes of the second stand where the end mark is due.
    QTest::newRow("sheets: one too many") << true << head() + raw<quint32>(1) + sheetEntry(1, "s")
                                                         + sheetEntry(1, "t") + "END\n"
                                          << malformed;
}

void TestXlsReaderProcess::malformedAnswers()
{
    QFETCH(bool, listing);
    QFETCH(QByteArray, answer);
    QFETCH(int, expected);
    // Starts at Read, so that Damaged at the end must come from the parser.
    Status status = Status::Read;
    if (listing) {
        QVector<XlsReaderProtocol::Sheet> sheets;
        QCOMPARE(int(parseSheets(answer, status, sheets)), expected);
        QCOMPARE(sheets.isEmpty(), expected != int(Parse::Read));
    } else {
        // Holds rows from the start, so that a row count of zero after a refusal shows the grid
        // was emptied.
        CellGrid grid(2, 2);
        QCOMPARE(int(parseSheet(answer, status, grid)), expected);
        if (expected != int(Parse::Read))
            QCOMPARE(grid.rowCount(), 0);
    }
    if (expected != int(Parse::Read))
        QCOMPARE(status, Status::Damaged);
}

void TestXlsReaderProcess::everyCutAnswerIsRefused()
{
    // A reader that dies part way: every prefix of a whole answer is a
    // source that stopped, never an answer.
    const QByteArray sheet = sheetHead(2, 2) + chunk(number(1) + text("ab")) + chunk(raw<quint8>(0) + number(3)) + end;
    const QByteArray sheets = head() + raw<quint32>(2) + sheetEntry(1, "a") + sheetEntry(0, "bc") + "END\n";
    // The sheet has 59 bytes (17 of head, chunks of 20 and 14, 8 of end), so the cuts run from 0
    // to 58 and fall within every field. The whole answer is left out.
    for (int n = 0; n < sheet.size(); ++n) {
        Status status = Status::Read;
        CellGrid grid;
        // A source that stops must be told from bytes that are wrong: a cut answer is SourceFailed
        // wherever the cut falls, not Malformed.
        QCOMPARE(parseSheet(sheet.left(n), status, grid), Parse::SourceFailed);
        QCOMPARE(grid.rowCount(), 0);
    }
    for (int n = 0; n < sheets.size(); ++n) {
        Status status = Status::Read;
        QVector<XlsReaderProtocol::Sheet> got;
        QCOMPARE(parseSheets(sheets.left(n), status, got), Parse::SourceFailed);
        QVERIFY(got.isEmpty());
    }
}

void TestXlsReaderProcess::declaredSizeIsNotAllocated()
{
    // A reader that declares the largest sheet the program imports (60
    // million cells), sends one cell and then nothing: the grid never held
    // more than the cells that came (in the sanitizer build, which sees
    // every allocation, no block near the 960 MB of a grid of that size).
    const qint64 rows = TextTableReader::maxCells / 1000;
    // 60000 rows of 1000 columns are exactly the most that is accepted, so the head passes and the
    // parser goes on to the cells. Of these, nine bytes come.
    const QByteArray answer = sheetHead(quint32(rows), 1000) + chunk(number(1));
    Status status = Status::Read;
    CellGrid grid;
    const bool watched = watchAllocations();
    // The old maximum goes first, then the flag is set; the other way round, a block seen in
    // between would be lost.
    largestAllocation = 0;
    watching = true;
    // Only the parse lies between the two settings of the flag. The result is compared afterwards,
    // so that strings made by the checks are not counted.
    const Parse parsed = parseSheet(answer, status, grid);
    watching = false;
    QCOMPARE(parsed, Parse::SourceFailed);
    QCOMPARE(grid.rowCount(), 0);
    if (watched) {
        QVERIFY(largestAllocation > 0);   // the cell that came
        // The check before it shows that the hooks saw the parse at all, without which this one
        // would pass for nothing. The limit is 16 MiB, less than a fiftieth of the full grid.
        QVERIFY2(largestAllocation < size_t(16) << 20, qPrintable(QString::number(largestAllocation)));
    }
}

void TestXlsReaderProcess::readerFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("failure"); // empty: the answer is taken
    QTest::newRow("whole answer") << QByteArray("cat \"$ANSWER\"\n") << QString();
    QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << damaged;
    QTest::newRow("killed") << QByteArray("kill -KILL $$\n") << killed;
    // Twenty bytes reach past the 17 of the head into the length of the first chunk, so the answer
    // breaks off before any cell.
    QTest::newRow("abort half way") << QByteArray("head -c 20 \"$ANSWER\"; kill -ABRT $$\n") << damaged;
    QTest::newRow("terminated half way") << QByteArray("head -c 20 \"$ANSWER\"; kill -TERM $$\n") << killed;
    // A sound answer is not enough: the reader must also end with exit code 0.
    QTest::newRow("whole answer, then failure") << QByteArray("cat \"$ANSWER\"; exit 1\n") << damaged;
    QTest::newRow("whole answer, then more") << QByteArray("cat \"$ANSWER\"; echo more\n") << damaged;
    // Ends normally, so only the bytes themselves can give it away.
    QTest::newRow("garbage") << QByteArray("echo 'Segmentation fault'\n") << damaged;
    QTest::newRow("garbage, then a crash") << QByteArray("echo 'Segmentation fault'; kill -SEGV $$\n") << damaged;
    QTest::newRow("silent") << QByteArray(kHangUntilKilled) << late;
    QTest::newRow("silent half way") << QByteArray("head -c 20 \"$ANSWER\"\n" + QByteArray(kHangUntilKilled)) << late;
}

void TestXlsReaderProcess::readerFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QFile answer(dir.filePath(QStringLiteral("answer")));
    QVERIFY(answer.open(QIODevice::WriteOnly));
    // The answer comes from the same writer that the round trip checks, so a row fails through
    // what its script does with it.
    XlsReaderProtocol::SheetWriter writer(answer);
    QVERIFY(writer.begin(1, 2) && writer.number(0.5) && writer.text("x", 1) && writer.end());
    answer.close();
    // The script finds the file through its environment, which has to be set before the process is
    // started.
    qputenv("ANSWER", QFile::encodeName(answer.fileName()));

    // A reader that hangs is given up after a short silence; every other
    // one has the program's own limits (none that a busy machine reaches).
    ReaderProcess reader(standIn(dir, QStringLiteral("reader"), "cat > /dev/null\n" + script + '\n'));
    // Only the bound on silence is shortened; the bound on the whole run keeps its default, so it
    // is the silence that ends these readers.
    if (failure == late)
        reader.setTimeouts(kHangingReaderIdleMs, ReaderProcess::DefaultTotalMs);
    const XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(reader, QStringLiteral("/some/book.xls"),
                                                                     QStringLiteral("Sheet1"));
    QCOMPARE(r.message, failure);
    QCOMPARE(r.ok, failure.isEmpty());
    if (r.ok) {
        QCOMPARE(r.grid.columnCount(), 2);
        QCOMPARE(r.grid.at(0, 0).toDouble(), 0.5);
    } else {
        QCOMPARE(r.grid.rowCount(), 0);
    }
    // The same answer to a listing is malformed.
    QStringList names{QStringLiteral("old")};
    QString message;
    // The names given in are dropped on failure, so a caller cannot take an old list for the
    // sheets of this workbook.
    QVERIFY(!XlsWorkbookReader::sheetNames(reader, QStringLiteral("/some/book.xls"), names, message));
    QVERIFY(names.isEmpty());
    QVERIFY(!message.isEmpty());

    // No reader beside the program.
    const XlsWorkbookReader::Result missing = XlsWorkbookReader::readSheet(
        ReaderProcess(dir.filePath(QStringLiteral("none"))), QStringLiteral("/some/book.xls"), QStringLiteral("S"));
    // A reader that cannot be started gets a message of its own, which names the program and does
    // not blame the workbook.
    QVERIFY(!missing.ok);
    QCOMPARE(missing.message, QStringLiteral("Excel 97-2003 workbooks are read by lumetrix_file_reader, which is "
                                             "missing beside the program."));
}

void TestXlsReaderProcess::cancelEndsTheReader()
{
    // A reader that hangs, and says who it is.
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    qputenv("PIDFILE", QFile::encodeName(pidFile));
    // $$ is the process id of the shell that runs the script, written before it hangs.
    ReaderProcess reader(standIn(dir, QStringLiteral("reader"),
                                 "cat > /dev/null\necho $$ > \"$PIDFILE\"\n" + QByteArray(kHangUntilKilled) + '\n'));
    ReaderWait wait;
    // Handed over by address, so the wait must live as long as the reader may use it.
    reader.setWait(&wait);
    // The program goes on while it waits: its timers run, and at a tick of
    // one of them, the fifth or a later one once the reader has said who it
    // is, the user cancels.
    int ticks = 0;
    QTimer ticker;
    // Runs while readSheet() below has not yet returned, which is possible only because the wait
    // lets events through.
    connect(&ticker, &QTimer::timeout, [&] {
        // The shell creates the file before it writes into it, so the test is on the size and not
        // on existence. The earliest cancel comes after about 100 ms.
        if (++ticks >= 5 && QFileInfo(pidFile).size() > 0) {
            ticker.stop();
            wait.cancel();
        }
    });
    ticker.start(20);
    const XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(reader, QStringLiteral("/some/book.xls"),
                                                                     QStringLiteral("Sheet1"));
    // Shows that the timer ran during the reading and that the cancel came from it.
    QVERIFY(ticks >= 5);
    QVERIFY(!r.ok);
    QVERIFY(r.cancelled);
    QVERIFY(wait.cancelled());
    QCOMPARE(r.message, QStringLiteral("The reading of the workbook was cancelled."));
    QCOMPARE(r.grid.rowCount(), 0);
    // The reader is gone (ended and reaped, not left behind).
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const int readerPid = pid.readAll().trimmed().toInt();
    QVERIFY(readerPid > 0);
    // Signal 0 sends nothing and only asks whether the process exists. One that ended but was not
    // yet waited for would still be found, so ESRCH proves that it was reaped too.
    QVERIFY(::kill(readerPid, 0) != 0 && errno == ESRCH);
    // A Cancel that comes after the reading changes nothing.
    wait.cancel();
    QVERIFY(wait.cancelled());
    // Ends well but sends nothing, so the listing fails by its answer and not by a cancel.
    ReaderProcess answering(standIn(dir, QStringLiteral("lister"), "cat > /dev/null\nexit 0\n"));
    answering.setWait(&wait);
    const XlsWorkbookReader::Sheets listed = XlsWorkbookReader::listSheets(answering, QStringLiteral("/some/book.xls"));
    QVERIFY(!listed.cancelled);
    // A new reading clears the cancel of the one before; otherwise a wait used twice would end the
    // second reading at once.
    QVERIFY(!wait.cancelled());
    wait.cancel();
    // No reading is under way, so the request is not kept for the next one.
    QVERIFY(!wait.cancelled());
    QCOMPARE(listed.message, damaged);
}

void TestXlsReaderProcess::realReader()
{
    // The real reader has to be built and lie beside the test; checked first, so that its absence
    // is told plainly.
    QVERIFY(QFileInfo(ReaderProcess::besideProgram()).isExecutable());
    const QString book = dataFile(QStringLiteral("import/gasoline.xls"));
    QStringList names;
    QString message;
    QVERIFY(XlsWorkbookReader::sheetNames(book, names, message));
    QVERIFY(message.isEmpty());
    QStringList nonEmpty;
    QVERIFY(XlsWorkbookReader::nonEmptySheetNames(book, nonEmpty, message));
    QVERIFY(!nonEmpty.isEmpty());
    // The list of sheets with cells must agree with the list of all sheets, and its first name is
    // the one read below.
    QVERIFY(names.contains(nonEmpty.first()));
    const XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(book, nonEmpty.first());
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(r.grid.rowCount(), 403);
    // Sheets whose dimensions reach beyond their cells, as formatted rows and
    // columns make them (the small workbook of the fuzz seeds, its first sheet
    // made to declare 40 x 12 and its empty one 30 x 5): each is read to its
    // last row and column that hold a cell, and a sheet of none is empty.
    const QString formatted = dataFile(QStringLiteral("import/formatted_beyond_cells.xls"));
    QVERIFY(XlsWorkbookReader::nonEmptySheetNames(formatted, nonEmpty, message));
    QCOMPARE(nonEmpty, (QStringList{QStringLiteral("样品"), QStringLiteral("more")}));
    struct Extent { const char* sheet; int rows, cols; };
    // The extents are those of the cells, not the declared ones. The empty sheet is read
    // successfully as 0 x 0, which is not a failure.
    for (const Extent& e : {Extent{"样品", 7, 4}, Extent{"empty", 0, 0}, Extent{"more", 3, 3}}) {
        const XlsWorkbookReader::Result sheet = XlsWorkbookReader::readSheet(formatted, QString::fromUtf8(e.sheet));
        QVERIFY2(sheet.ok, qPrintable(sheet.message));
        QCOMPARE(sheet.grid.rowCount(), e.rows);
        QCOMPARE(sheet.grid.columnCount(), e.cols);
    }
    const CellGrid first = XlsWorkbookReader::readSheet(formatted, QStringLiteral("样品")).grid;
    QCOMPARE(first.at(0, 0).toString(), QStringLiteral("日期"));
    QCOMPARE(first.at(6, 3).toString(), QStringLiteral("far"));   // a lone cell after an empty row and column
    // One cell of the empty row 5 and one of the empty column 2: the gaps are kept, so the lone
    // cell stays at its place.
    QVERIFY(first.at(5, 0).isNull() && first.at(6, 2).isNull());
    // The workbook is sound, so the message names the sheet and does not call the file damaged.
    const XlsWorkbookReader::Result none = XlsWorkbookReader::readSheet(book, QStringLiteral("no such sheet"));
    QVERIFY(!none.ok);
    QCOMPARE(none.message, QStringLiteral("The sheet \"no such sheet\" cannot be read."));
    // Not a workbook at all, and no file.
    QTemporaryDir dir;
    // A file of 4096 equal bytes and a path without a file: the reader works and refuses both.
    for (const QString& path : {writeTemp(dir, QStringLiteral("x.xls"), QByteArray(4096, 'x')),
                                dir.filePath(QStringLiteral("absent.xls"))}) {
        QVERIFY(!XlsWorkbookReader::sheetNames(path, names, message));
        QVERIFY(!message.isEmpty());
        // The refusal must reach the user with its own reason, not as the text used for a reader
        // that failed.
        QVERIFY(message != damaged);
    }
}

// No display is needed; the core application this creates still gives the timers and processes an
// event loop.
QTEST_GUILESS_MAIN(TestXlsReaderProcess)
#include "test_xls_reader_process.moc"
