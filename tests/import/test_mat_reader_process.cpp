// MATLAB 7.3 files read in the reader process: the answers it may send
// (whole, cut short, malformed, oversized), the process crashing, killed,
// hanging or missing (stand-in readers written as shell scripts) and what the
// user reads then, a wait the user cancels, and the real reader,
// built beside this test, on good files and on damaged ones that crash the
// HDF5 library.
#include "ImportTestData.h"
#include "support/HangingReader.h"

#include "import/core/MatFileReader.h"
#include "import/core/MatReaderProcess.h"
#include "import/core/MatReaderProtocol.h"
#include "import/core/ReaderProcess.h"
#include "import/core/ReaderWait.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using ImportTestData::dataFile;
using ImportTestData::writeTemp;

namespace {

using Parse = MatReaderProtocol::Parse;
using Outcome = MatVariableRead::Outcome;

// Answers put together field by field, as the reader writes them.
template <typename T>
QByteArray raw(T v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), int(sizeof v));
}

QByteArray answerHead(quint8 status = 0)
{
    return QByteArray("LMX73A1\n") + raw<quint8>(status);
}

const QByteArray endMark("END\n");

QByteArray variable(quint8 outcome, quint64 rows, quint64 cols, const QByteArray& reason = QByteArray(),
                    quint32 reasonBytes = 0xffffffffu)
{
    return raw<quint8>(outcome) + raw<quint64>(rows) + raw<quint64>(cols) + raw<quint64>(0) + raw<quint64>(0) + raw<quint64>(0)
           + raw<quint32>(reasonBytes == 0xffffffffu ? quint32(reason.size()) : reasonBytes) + reason;
}

QByteArray values(const arma::mat& m)
{
    return QByteArray(reinterpret_cast<const char*>(m.memptr()), int(m.n_elem * sizeof(double)));
}

QByteArray listEntry(qint32 rank, const QByteArray& name, quint32 nameBytes = 0xffffffffu)
{
    QByteArray b = raw<quint32>(80);
    for (qint32 f : {rank, 9, 8, 6, 0, 0, 0, 0, 0})
        b += raw<qint32>(f);
    for (int i = 0; i < 16; ++i)
        b += raw<quint32>(i < 2 ? 5u : 0u);
    return b + raw<quint32>(nameBytes == 0xffffffffu ? quint32(name.size()) : nameBytes) + name;
}

// A source over bytes in memory, as the process would deliver them.
MatReaderProtocol::Source bufferSource(const QByteArray& bytes, qint64& at)
{
    return [&bytes, &at](char* to, qint64 n) {
        if (bytes.size() - at < n)
            return false;
        std::memcpy(to, bytes.constData() + at, size_t(n));
        at += n;
        return true;
    };
}

Parse parseRead(const QByteArray& bytes, int count, QVector<MatVariableRead>& reads)
{
    qint64 at = 0;
    return MatReaderProtocol::readReadAnswer(bufferSource(bytes, at), count, reads);
}

Parse parseList(const QByteArray& bytes, QVector<MatVariableInfo>& infos)
{
    qint64 at = 0;
    return MatReaderProtocol::readListAnswer(bufferSource(bytes, at), infos);
}

arma::mat oneToFifty()
{
    return arma::reshape(arma::regspace(1, 50), 5, 10);
}

// An executable shell script standing in for the reader.
QString standIn(QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = writeTemp(dir, name, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

const QString damagedText = QStringLiteral("is damaged: its MATLAB 7.3 (HDF5) data cannot be read. Nothing was imported.");
const QString lateText = QStringLiteral("could not be read in time");

} // namespace

class TestMatReaderProcess : public QObject
{
    Q_OBJECT
private slots:
    void answersRoundTrip();
    void malformedAnswers_data();
    void malformedAnswers();
    void everyCutAnswerIsRefused();
    void endlessListingIsBounded();
    void requests();
    void readerFailures_data();
    void readerFailures();
    void cancelledReading();
    void levelSevenThreeHeaders();
    void realReaderOnGoodFile();
    void realReaderOnDamagedFiles_data();
    void realReaderOnDamagedFiles();
    void realReaderOnAttributesPastTheirMessage_data();
    void realReaderOnAttributesPastTheirMessage();
};

void TestMatReaderProcess::answersRoundTrip()
{
    QVector<MatVariableRead> reads(4);
    reads[0].outcome = Outcome::Values;
    reads[0].rows = 5;
    reads[0].cols = 10;
    reads[0].values = oneToFifty();
    reads[1].outcome = Outcome::Shape;
    reads[1].rows = 1;
    reads[1].cols = 5;
    reads[1].classType = 4;   // text
    reads[2].outcome = Outcome::ShortData;
    reads[2].needed = 10000;
    reads[2].held = 10;
    reads[3].outcome = Outcome::Refused;
    reads[3].reason = QStringLiteral("too short ×");
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(MatReaderProtocol::writeReadAnswer(out, MatReaderProtocol::Status::Read, reads));
    QVector<MatVariableRead> back;
    QCOMPARE(parseRead(out.data(), 4, back), Parse::Read);
    QCOMPARE(back.size(), 4);
    QVERIFY(arma::approx_equal(back[0].values, oneToFifty(), "absdiff", 0.0));
    QCOMPARE(back[1].outcome, Outcome::Shape);
    QCOMPARE(back[1].cols, quint64(5));
    QVERIFY(back[1].values.is_empty());
    QCOMPARE(back[1].refusal("t"), QStringLiteral("The variable t is text and is not numeric data."));
    QCOMPARE(back[2].refusal("x"),
             QStringLiteral("The variable x is damaged: its dimensions need 10,000 values, but its data hold 10."));
    QCOMPARE(back[3].refusal("x"), QStringLiteral("too short ×"));

    MatVariableInfo info;
    info.rank = 2;
    info.classType = 6;
    info.dims[0] = 240;
    info.dims[1] = 700;
    info.name = "trnX";
    QBuffer listed;
    listed.open(QIODevice::WriteOnly);
    QVERIFY(MatReaderProtocol::writeListAnswer(listed, MatReaderProtocol::Status::Read, {info, MatVariableInfo()}));
    QVector<MatVariableInfo> infos;
    QCOMPARE(parseList(listed.data(), infos), Parse::Read);
    QCOMPARE(infos.size(), 2);
    QCOMPARE(infos[0].name, QByteArray("trnX"));
    QCOMPARE(infos[0].dims[1], 700u);
    QCOMPARE(infos[0].classType, 6);

    QBuffer closed;
    closed.open(QIODevice::WriteOnly);
    QVERIFY(MatReaderProtocol::writeListAnswer(closed, MatReaderProtocol::Status::CannotOpen, {}));
    QCOMPARE(parseList(closed.data(), infos), Parse::CannotOpen);
    QVERIFY(infos.isEmpty());
}

void TestMatReaderProcess::malformedAnswers_data()
{
    QTest::addColumn<bool>("listing");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("expected");
    const int malformed = int(Parse::Malformed);
    const QByteArray fifty = variable(2, 5, 10) + values(oneToFifty());
    QTest::newRow("whole") << false << answerHead() + raw<quint32>(1) + fifty + endMark << int(Parse::Read);
    QTest::newRow("another mark") << false << "LMX73A2\n" + raw<quint8>(0) + raw<quint32>(1) + fifty + endMark
                                  << malformed;
    QTest::newRow("unknown status") << false << answerHead(7) + raw<quint32>(1) + fifty + endMark << malformed;
    QTest::newRow("more variables than asked") << false << answerHead() + raw<quint32>(2) + fifty + fifty + endMark
                                               << malformed;
    QTest::newRow("unknown outcome") << false << answerHead() + raw<quint32>(1) + variable(MatVariableRead::LastOutcome + 1, 0, 0) + endMark
                                     << malformed;
    QTest::newRow("no end mark") << false << answerHead() + raw<quint32>(1) + fifty + "FIN\n" << malformed;
    // Shapes beyond this program's own bounds are refused before anything is
    // allocated from them.
    QTest::newRow("rows beyond 2^31") << false
                                      << answerHead() + raw<quint32>(1) + variable(2, quint64(1) << 31, 1) + endMark
                                      << malformed;
    QTest::newRow("one value too many")
        << false << answerHead() + raw<quint32>(1) + variable(2, quint64(1) << 14, (quint64(1) << 13) + 1) + endMark
        << malformed;
    QTest::newRow("product overflows") << false
                                       << answerHead() + raw<quint32>(1)
                                              + variable(2, 0x7fffffff, 0x7fffffff) + endMark
                                       << malformed;
    QTest::newRow("huge shape") << false
                                << answerHead() + raw<quint32>(1) + variable(1, quint64(1) << 40, 3) + endMark
                                << malformed;
    QTest::newRow("reason too long") << false
                                     << answerHead() + raw<quint32>(1) + variable(5, 0, 0, QByteArray(), 1u << 20)
                                     << malformed;
    // Too large to read is an answer, whatever its numbers.
    QTest::newRow("too large, told") << false
                                     << answerHead() + raw<quint32>(1) + variable(3, quint64(1) << 40, 3) + endMark
                                     << int(Parse::Read);

    QTest::newRow("listing") << true << answerHead() + raw<quint32>(1) + listEntry(2, "d") + endMark
                             << int(Parse::Read);
    QTest::newRow("listing: too many variables")
        << true << answerHead() + raw<quint32>(MatReaderProtocol::MaxVariables + 1) << malformed;
    QTest::newRow("listing: name too long")
        << true << answerHead() + raw<quint32>(1) + listEntry(2, "d", MatReaderProtocol::MaxNameBytes + 1) << malformed;
    QTest::newRow("listing: negative rank") << true << answerHead() + raw<quint32>(1) + listEntry(-1, "d") + endMark
                                            << malformed;
    QTest::newRow("listing: cannot open, then more") << true << answerHead(1) + raw<quint32>(0) << malformed;
}

void TestMatReaderProcess::malformedAnswers()
{
    QFETCH(bool, listing);
    QFETCH(QByteArray, answer);
    QFETCH(int, expected);
    if (listing) {
        QVector<MatVariableInfo> infos;
        QCOMPARE(int(parseList(answer, infos)), expected);
        QCOMPARE(infos.isEmpty(), expected != int(Parse::Read));
    } else {
        QVector<MatVariableRead> reads;
        QCOMPARE(int(parseRead(answer, 1, reads)), expected);
        QCOMPARE(reads.isEmpty(), expected != int(Parse::Read));
        if (expected == int(Parse::Read) && reads[0].outcome == Outcome::Values)
            QVERIFY(arma::approx_equal(reads[0].values, oneToFifty(), "absdiff", 0.0));
    }
}

void TestMatReaderProcess::everyCutAnswerIsRefused()
{
    // A reader that dies part way: every prefix of a whole answer is a
    // source that stopped, never an answer.
    const QByteArray read = answerHead() + raw<quint32>(2) + variable(2, 5, 10) + values(oneToFifty())
                            + variable(4, 0, 0) + endMark;
    const QByteArray list = answerHead() + raw<quint32>(2) + listEntry(2, "d") + listEntry(2, "i16") + endMark;
    for (int n = 0; n < read.size(); ++n) {
        QVector<MatVariableRead> reads;
        QCOMPARE(parseRead(read.left(n), 2, reads), Parse::SourceFailed);
        QVERIFY(reads.isEmpty());
    }
    for (int n = 0; n < list.size(); ++n) {
        QVector<MatVariableInfo> infos;
        QCOMPARE(parseList(list.left(n), infos), Parse::SourceFailed);
        QVERIFY(infos.isEmpty());
    }
}

void TestMatReaderProcess::endlessListingIsBounded()
{
    // A reader that announces a million variables of 64 KiB names each is
    // stopped once the listing passes its bound, not after 64 GiB.
    const QByteArray head = answerHead() + raw<quint32>(MatReaderProtocol::MaxVariables);
    const QByteArray entry = listEntry(2, QByteArray(MatReaderProtocol::MaxNameBytes, 'a'));
    qint64 sent = 0;
    const MatReaderProtocol::Source endless = [&](char* to, qint64 n) {
        for (qint64 i = 0; i < n; ++i, ++sent)
            to[i] = sent < head.size() ? head.at(int(sent)) : entry.at(int((sent - head.size()) % entry.size()));
        return true;
    };
    QVector<MatVariableInfo> infos;
    QCOMPARE(MatReaderProtocol::readListAnswer(endless, infos), Parse::Malformed);
    QVERIFY(sent <= MatReaderProtocol::MaxListBytes + entry.size());
    QVERIFY(infos.isEmpty());
}

void TestMatReaderProcess::requests()
{
    ReaderProtocol::Request request;
    request.command = ReaderProtocol::Command::MatRead;
    request.file = "/data/\xe6\xa0\xb7\xe5\x93\x81.mat";
    request.names = {"X", QByteArray(), "\xff\xfe"};
    const QByteArray bytes = ReaderProtocol::request(request);
    ReaderProtocol::Request back;
    QVERIFY(ReaderProtocol::parseRequest(bytes, back));
    QCOMPARE(back.command, ReaderProtocol::Command::MatRead);
    QCOMPARE(back.file, request.file);
    QCOMPARE(back.names, request.names);
    QVERIFY(!ReaderProtocol::parseRequest(bytes + "x", back));
    for (int n = 0; n < bytes.size(); ++n)
        QVERIFY(!ReaderProtocol::parseRequest(bytes.left(n), back));
    // A command the reader does not know.
    QByteArray unknown = bytes;
    unknown[8] = char(9);
    QVERIFY(!ReaderProtocol::parseRequest(unknown, back));
}

void TestMatReaderProcess::readerFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("failure");   // empty: the answer is taken
    const QString damaged = damagedText;
    const QString killed = QStringLiteral("could not be read: its MATLAB 7.3 reader was killed before it had "
                                          "answered. Nothing was imported.");
    QTest::newRow("whole answer") << QByteArray("cat \"$ANSWER\"\n") << QString();
    QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << damaged;
    QTest::newRow("killed") << QByteArray("kill -KILL $$\n") << killed;
    QTest::newRow("terminated half way") << QByteArray("head -c 40 \"$ANSWER\"; kill -TERM $$\n") << killed;
    QTest::newRow("abort after half the answer") << QByteArray("head -c 40 \"$ANSWER\"; kill -ABRT $$\n") << damaged;
    QTest::newRow("whole answer, then failure") << QByteArray("cat \"$ANSWER\"; exit 1\n") << damaged;
    QTest::newRow("whole answer, then more") << QByteArray("cat \"$ANSWER\"; echo more\n") << damaged;
    QTest::newRow("garbage") << QByteArray("echo 'Segmentation fault'\n") << damaged;
    QTest::newRow("no answer") << QByteArray("exit 0\n") << damaged;
    QTest::newRow("silent") << QByteArray(kHangUntilKilled) << lateText;
    QTest::newRow("silent after the answer")
        << QByteArray("cat \"$ANSWER\"\n" + QByteArray(kHangUntilKilled)) << lateText;
    QTest::newRow("silent half way")
        << QByteArray("head -c 40 \"$ANSWER\"\n" + QByteArray(kHangUntilKilled)) << lateText;
}

void TestMatReaderProcess::readerFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QVector<MatVariableRead> reads(1);
    reads[0].outcome = Outcome::Values;
    reads[0].rows = 5;
    reads[0].cols = 10;
    reads[0].values = oneToFifty();
    QFile answer(dir.filePath(QStringLiteral("answer")));
    QVERIFY(answer.open(QIODevice::WriteOnly));
    QVERIFY(MatReaderProtocol::writeReadAnswer(answer, MatReaderProtocol::Status::Read, reads));
    answer.close();
    qputenv("ANSWER", QFile::encodeName(answer.fileName()));

    // A reader that hangs is given up after a short silence; every other
    // one has the program's own limits (none that a busy machine reaches).
    MatReaderProcess reader(standIn(dir, QStringLiteral("reader"), "cat > /dev/null\n" + script + '\n'));
    if (failure == lateText)
        reader.setTimeouts(kHangingReaderIdleMs, ReaderProcess::DefaultTotalMs);
    QVector<MatVariableRead> got;
    QString why;
    const MatReaderProcess::Outcome outcome = reader.read("/some/file.mat", {"d"}, got, why);
    if (failure.isEmpty()) {
        QCOMPARE(outcome, MatReaderProcess::Outcome::Read);
        QVERIFY(why.isEmpty());
        QVERIFY(arma::approx_equal(got.at(0).values, oneToFifty(), "absdiff", 0.0));
    } else {
        QCOMPARE(outcome, MatReaderProcess::Outcome::Failed);
        QVERIFY2(why.startsWith(QStringLiteral("The file file.mat ")) && why.contains(failure), qPrintable(why));
        QVERIFY(got.isEmpty());
    }
}

void TestMatReaderProcess::cancelledReading()
{
    // A level 7.3 file whose reader hangs, reached the way the dialogs read
    // it; the user cancels the wait.
    QTemporaryDir dir;
    QFile good(dataFile(QStringLiteral("mat/test_file_hdf5.mat")));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray file = QFile::encodeName(writeTemp(dir, QStringLiteral("slow.mat"), good.readAll()));
    const ReaderProcess::Defaults before = ReaderProcess::defaults();
    ReaderProcess::Defaults hanging = before;
    hanging.program = standIn(dir, QStringLiteral("reader"), "cat > /dev/null\n" + QByteArray(kHangUntilKilled) + '\n');
    ReaderProcess::setDefaults(hanging);
    ReaderWait wait;
    QVector<MatVariableInfo> infos(1);
    QString why;
    // The user's Cancel comes in the wait's event loop, the first to run.
    QTimer::singleShot(0, &wait, &ReaderWait::cancel);
    QCOMPARE(MatFileReader::listMatVariables(file, infos, &why, &wait), MatFileReader::Cancelled);
    QVERIFY(infos.isEmpty());
    QCOMPARE(why, QStringLiteral("The reading of slow.mat was cancelled. Nothing was imported."));
    // No target is touched.
    arma::mat target(2, 2, arma::fill::ones);
    QTimer::singleShot(0, &wait, &ReaderWait::cancel);
    QCOMPARE((MatFileReader::readMatFile(file, {{&target, "d"}}, nullptr, &wait)), MatFileReader::Cancelled);
    QVERIFY(arma::approx_equal(target, arma::mat(2, 2, arma::fill::ones), "absdiff", 0.0));
    ReaderProcess::setDefaults(before);
}

void TestMatReaderProcess::levelSevenThreeHeaders()
{
    QFile good(dataFile(QStringLiteral("mat/test_file_hdf5.mat")));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    QTemporaryDir dir;
    // The header as a big-endian machine writes it: the version's bytes
    // swapped, the mark "MI". matio opens it with the HDF5 library all the
    // same, so it is read in the reader process.
    QByteArray swapped = bytes;
    swapped[124] = 0x02;
    swapped[125] = 0x00;
    swapped[126] = 'M';
    swapped[127] = 'I';
    QByteArray noMark = bytes;
    noMark[126] = 'X';
    struct Case { QByteArray bytes; bool level73; };
    for (const Case& c : {Case{bytes, true}, Case{swapped, true}, Case{noMark, false}, Case{bytes.left(127), false}}) {
        const QByteArray file = QFile::encodeName(writeTemp(dir, QStringLiteral("f.mat"), c.bytes));
        QCOMPARE(MatFileReader::isLevel73(file), c.level73);
    }
    const QByteArray file = QFile::encodeName(writeTemp(dir, QStringLiteral("swapped.mat"), swapped));
    arma::mat d;
    QCOMPARE((MatFileReader::readMatFile(file, {{&d, "d"}})), 0);
    QVERIFY(arma::approx_equal(d, oneToFifty(), "absdiff", 0.0));
    QVERIFY(!MatFileReader::isLevel73(QFile::encodeName(dataFile(QStringLiteral("mat/test_file.mat")))));
    QVERIFY(!MatFileReader::isLevel73("/no/such/file.mat"));
}

void TestMatReaderProcess::realReaderOnGoodFile()
{
    QVERIFY(QFileInfo(ReaderProcess::besideProgram()).isExecutable());
    const QByteArray file = QFile::encodeName(dataFile(QStringLiteral("mat/test_file_hdf5.mat")));
    QVector<MatVariableInfo> infos;
    QString why;
    QCOMPARE(MatFileReader::listMatVariables(file, infos, &why), 0);
    QVERIFY(why.isEmpty());
    QStringList names;
    for (const MatVariableInfo& i : infos)
        names << QString::fromLatin1(i.name);
    QCOMPARE(names, QStringList({"cell", "d", "i16", "i32", "i8", "s", "structure"}));
    QCOMPARE(infos[1].classType, 6);
    QCOMPARE(infos[1].dims[0], 5u);
    QCOMPARE(infos[1].dims[1], 10u);

    // Every numeric class gives 1 ... 50; a cell array gives zeros of its
    // shape (read into a matrix that held other values: they stay in the
    // overlap) and says what it is; a name the file lacks, an empty matrix.
    arma::mat d, i16, i32, i8, s, cell(1, 1, arma::fill::value(7.0)), none(2, 2, arma::fill::ones);
    QCOMPARE((MatFileReader::readMatFile(file, {{&d, "d"}, {&i16, "i16"}, {&i32, "i32"}, {&i8, "i8"}, {&s, "s"},
                                                {&cell, "cell"}, {&none, "nothing"}}, &why)),
             0);
    QCOMPARE(why, QStringLiteral("The variable cell is a cell array and is not numeric data."));
    for (const arma::mat* m : {&d, &i16, &i32, &i8, &s})
        QVERIFY(arma::approx_equal(*m, oneToFifty(), "absdiff", 0.0));
    QCOMPARE(int(cell.n_rows), 2);
    QCOMPARE(int(cell.n_cols), 5);
    QCOMPARE(cell(0, 0), 7.0);
    QCOMPARE(arma::accu(cell), 7.0);
    QVERIFY(none.is_empty());
}

void TestMatReaderProcess::realReaderOnDamagedFiles_data()
{
    // Single-byte changes of test_file_hdf5.mat that make the HDF5 library
    // read or write out of bounds (found by flipping bytes under the
    // sanitizer; these crash an ordinary build too, or fail in it).
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArrayList>("read");   // empty: the listing fails
    QTest::newRow("listing: wild read") << "list_wild_read.mat" << QByteArrayList();
    QTest::newRow("listing: overlapping copy") << "list_overlapping_copy.mat" << QByteArrayList();
    QTest::newRow("reading i32: heap overflow") << "read_i32_heap_overflow.mat" << QByteArrayList({"i32"});
    QTest::newRow("reading d, then i32") << "read_i32_heap_overflow.mat" << QByteArrayList({"d", "i32", "s"});
}

void TestMatReaderProcess::realReaderOnDamagedFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArrayList, read);
    const QByteArray path = QFile::encodeName(dataFile(QStringLiteral("mat/damaged73/") + file));
    const QString damaged = QStringLiteral("The file ") + file + QLatin1Char(' ') + damagedText;
    QString why;
    if (read.isEmpty()) {
        QVector<MatVariableInfo> infos(2);
        QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), -1);
        QVERIFY(infos.isEmpty());
        QCOMPARE(why, damaged);
        return;
    }
    QVector<MatVariableInfo> infos;
    QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), 0);
    QCOMPARE(infos.size(), 7);
    // No target is touched.
    QVector<arma::mat> targets(read.size(), arma::mat(1, 1, arma::fill::value(3.0)));
    QVector<QPair<arma::mat*, QByteArray>> pairs;
    for (int i = 0; i < read.size(); ++i)
        pairs.append({&targets[i], read.at(i)});
    QCOMPARE(MatFileReader::readMatFile(path, pairs, &why), -1);
    QCOMPARE(why, damaged);
    for (const arma::mat& t : targets)
        QCOMPARE(t(0, 0), 3.0);
}

void TestMatReaderProcess::realReaderOnAttributesPastTheirMessage_data()
{
    // Attributes whose parts run past their message: the HDF5 library reads
    // past its buffer while matio lists the file (in the type of H5PATH,
    // declared 115 bytes long inside a message of 48), or uses memory it
    // freed (the space of MATLAB_class declared 52488 bytes long). The
    // sanitizer's reader stops there, and the file is refused; an ordinary
    // build reads bytes of its own heap and lists the 7 variables whole.
    QTest::addColumn<QString>("file");
    QTest::newRow("read past the buffer") << "list_heap_overflow.mat";
    QTest::newRow("use after free") << "list_use_after_free.mat";
}

void TestMatReaderProcess::realReaderOnAttributesPastTheirMessage()
{
    // Both outcomes are sound; the listing must be one or the other.
    QFETCH(QString, file);
    const QByteArray path = QFile::encodeName(dataFile(QStringLiteral("mat/damaged73/") + file));
    QVector<MatVariableInfo> infos(2);
    QString why;
    const int listed = MatFileReader::listMatVariables(path, infos, &why);
    if (listed != 0) {
        QCOMPARE(listed, -1);
        QVERIFY(infos.isEmpty());
        QCOMPARE(why, QStringLiteral("The file ") + file + QLatin1Char(' ') + damagedText);
        return;
    }
    QVERIFY(why.isEmpty());
    QStringList names;
    for (const MatVariableInfo& i : infos)
        names << QString::fromLatin1(i.name);
    QCOMPARE(names, QStringList({"cell", "d", "i16", "i32", "i8", "s", "structure"}));
}

QTEST_GUILESS_MAIN(TestMatReaderProcess)
#include "test_mat_reader_process.moc"
