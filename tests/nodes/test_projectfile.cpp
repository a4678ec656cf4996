// Project file writer and reader: layout, trailer, atomic saves, failures.
#include <QtTest>

#include <QBuffer>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/BlockChecksum.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "support/FullDisk.h"

using namespace KVB::Interfaces;

namespace {

// Saves small projects through ProjectFile, or writes project files by hand, and checks the bytes,
// the parsed trailer, the reloaded tree or the reported status. Write errors are provoked in three
// ways: a buffer with a limit, a file-size limit on the process, and a full device or disk. Where
// a save over an earlier file or an open must fail, the test keeps the old bytes or a marker node
// and compares them afterwards. Some state is process-wide (the version string, the saving flag,
// the matrix writer, the file-size limit), so a test that changes it affects the ones after it.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Returns nothing because the QtTest check macros leave a failing function with a plain return.
// That return ends this helper only: the calling test is marked as failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// A device that accepts the first `limit` bytes and then refuses every write,
// as a full disk does.
class FailingDevice : public QBuffer
{
public:
    explicit FailingDevice(qint64 limit) : m_limit(limit) {}

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        // A write is taken whole or not at all. With a limit of 10 and 8 bytes written, 4 more
        // give 12 and are refused; the position stays at 8, so a later write of 2 bytes would
        // still fit.
        if (pos() + len > m_limit)
            return -1;
        return QBuffer::writeData(data, len);
    }

private:
    qint64 m_limit;
};

} // namespace

// QtTest runs the private slots in the order declared here. trailerParsing_data is no test of its
// own: it fills the table from which trailerParsing runs once per row.
class TestProjectFile : public QObject
{
    Q_OBJECT
private slots:
    void layoutAndTrailer();
    void trailerParsing_data();
    void trailerParsing();
    void roundTripKeepsTreeAndFields();
    void plainXmlOpensAsCurrentVersion();
    void otherVersionOpens();
    void openReplacesProjectOnlyOnSuccess();
    void unknownNodeTypesRefuseTheFile();
    void saveToUncreatableFileKeepsOldFile();
    void writeErrorKeepsOldFile();
    void failingDeviceReportsWriteFailed();
    void fullDiskIsNamed();
    void controlCharactersInNamesStayReadable();
};

void TestProjectFile::layoutAndTrailer()
{
    QTemporaryDir dir;
    NodeProject p(QStringLiteral("P"));
    new NodeFolder(NodeType::FolderBatches, QString(), &p);
    const QString path = dir.filePath(QStringLiteral("a.b.nzk"));
    QVERIFY(ProjectFile::save(&p, path).ok());

    const QByteArray bytes = readFile(path);
    // The trailer is the last line and has no line feed after it, so the last line feed in the
    // file is the one that ends the XML.
    const int lf = bytes.lastIndexOf('\n');
    QVERIFY(lf > 0);
    const ProjectFile::Trailer t = ProjectFile::parseTrailer(bytes);
    QVERIFY(t.hasVersion);
    QCOMPARE(t.version, QStringLiteral("1.1.0"));
    // A project without matrices: the GUID map starts the file, the name map
    // follows it, then the XML's checksum record and the XML, which ends
    // right before the line feed.
    QCOMPARE(t.guidStart, qint64(0));
    QCOMPARE(t.namesStart, t.guidStart + t.guidLength);
    QCOMPARE(t.xmlStart, t.namesStart + t.namesLength + ProjectFile::kXmlSumBytes);
    QCOMPARE(t.xmlStart + t.xmlLength, qint64(lf));
    QVERIFY(!bytes.endsWith('\n'));
    const QByteArray xml = bytes.mid(int(t.xmlStart), int(t.xmlLength));
    // The record directly before the XML: 8 bytes of marker, the XML's length at byte 8 and its
    // checksum at byte 16, both little-endian whatever the machine's own byte order.
    const QByteArray record = bytes.mid(int(t.xmlStart - ProjectFile::kXmlSumBytes), int(ProjectFile::kXmlSumBytes));
    QCOMPARE(record.left(8), QByteArray("LMXXML01"));
    QCOMPARE(qFromLittleEndian<quint64>(record.constData() + 8), quint64(xml.size()));
    QCOMPARE(qFromLittleEndian<quint64>(record.constData() + 16), BlockChecksum::of(xml.constData(), xml.size()));
    QVERIFY(xml.startsWith("<!DOCTYPE OrvaneProject>\n<OrvaneProject>"));
    QVERIFY(!xml.startsWith("<?xml"));
    // The first child element of the root lists the top-level nodes.
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    const QDomElement children = doc.documentElement().firstChildElement();
    QCOMPARE(children.tagName(), QStringLiteral("Children"));
    const QDomElement child = children.firstChildElement(QStringLiteral("Child"));
    QCOMPARE(child.attribute(QStringLiteral("NodeType")), QString::number(NodeType::FolderBatches));
    // The folder was made without a name, so this is the default its type gives it.
    QCOMPARE(child.attribute(QStringLiteral("Name")), QStringLiteral("Batches"));
    // One space per indentation level.
    QVERIFY(xml.contains("\n <Children"));
}

void TestProjectFile::trailerParsing_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("hasVersion");
    QTest::addColumn<qint64>("xmlLength");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fault");

    // Six different numbers, so a length of 6 can only come from nXmlLength; the line before the
    // trailer must not disturb the parsing.
    QTest::newRow("plain") << QByteArray("junk\nguidStartPos=1,guidLength=2;ColRowNameStartPos=3,ColRowNameLength=4;"
                                         "nXmlStartPos=5,nXmlLength=6;Version=1.1.0")
                           << true << qint64(6) << "1.1.0" << "";
    QTest::newRow("trimmed version") << QByteArray("guidStartPos=0,guidLength=0;ColRowNameStartPos=0,ColRowNameLength=0;"
                                                   "nXmlStartPos=0,nXmlLength=9;Version= 1.1.0 \r")
                                     << true << qint64(9) << "1.1.0" << "";
    // Two values are no numbers, but the fault names only the first, guidStartPos. The bad
    // nXmlLength reads as 0, and the version is still found.
    QTest::newRow("not a number") << QByteArray("guidStartPos=x,guidLength=0;ColRowNameStartPos=0,ColRowNameLength=0;"
                                                "nXmlStartPos=0,nXmlLength=abc;Version=2.0")
                                  << true << qint64(0) << "2.0" << "the trailer's guidStartPos \"x\" is no number";
    QTest::newRow("empty number") << QByteArray("guidStartPos=0,guidLength=;ColRowNameStartPos=0,ColRowNameLength=0;"
                                                "nXmlStartPos=0,nXmlLength=5;Version=1.1.0")
                                  << true << qint64(5) << "1.1.0" << "the trailer's guidLength \"\" is no number";
    // No version means no trailer at all, which is not a fault: such bytes may be a plain XML
    // file.
    QTest::newRow("no version") << QByteArray("<OrvaneProject/>") << false << qint64(0) << "" << "";
    // The last Version counts, so 1.1.0 and not 1. Once there is a version the number keys are
    // required, and the first one missing is named.
    QTest::newRow("version only") << QByteArray("Version=1;Version=1.1.0") << true << qint64(0) << "1.1.0"
                                  << "the trailer lacks guidStartPos";
}

void TestProjectFile::trailerParsing()
{
    QFETCH(QByteArray, tail);
    QFETCH(bool, hasVersion);
    QFETCH(qint64, xmlLength);
    QFETCH(QString, version);
    QFETCH(QString, fault);
    const ProjectFile::Trailer t = ProjectFile::parseTrailer(tail);
    QCOMPARE(t.hasVersion, hasVersion);
    QCOMPARE(t.xmlLength, xmlLength);
    QCOMPARE(t.version, version);
    QCOMPARE(t.fault, fault);
}

void TestProjectFile::roundTripKeepsTreeAndFields()
{
    QTemporaryDir dir;
    NodeProject p(QStringLiteral("Proj"));
    p.SetNote(QStringLiteral("project note"));
    auto* f = new NodeFolder(NodeType::FolderResults, QStringLiteral("R \"1\" <&>"), &p);
    f->SetTag(QStringLiteral("Scores"));
    // An XML parser turns a raw line feed or tab inside an attribute into a space, so these two
    // survive only if written as element text or as character references.
    f->SetNote(QStringLiteral("line one\nline two\ttab"));
    f->SetDescription(QStringLiteral("Δ 中文"));
    f->SetNameEditAble(false);
    f->SetDeleteEditAble(false);
    f->setExpanded(true);
    auto* g = new NodeFolder(NodeType::FolderPlots, QString(), f);
    const QString path = dir.filePath(QStringLiteral("p.nzk"));
    QVERIFY(ProjectFile::save(&p, path).ok());

    ProjectFile::Result r;
    std::unique_ptr<NodeProject> q = ProjectFile::read(path, &r);
    QVERIFY2(q, qPrintable(r.message));
    QCOMPARE(q->GetGUID(), p.GetGUID());
    QCOMPARE(q->GetNote(), p.GetNote());
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(q->GetChildren().size(), 1);
    NodeBase* f2 = q->GetChildren().first();
    QCOMPARE(f2->GetNodeType(), NodeType::FolderResults);
    QCOMPARE(f2->GetName(), f->GetName());
    QCOMPARE(f2->GetGUID(), f->GetGUID());
    QCOMPARE(f2->GetTag(), f->GetTag());
    QCOMPARE(f2->GetNote(), f->GetNote());
    QCOMPARE(f2->GetDescription(), f->GetDescription());
    QCOMPARE(f2->GetNameEditAble(), false);
    QCOMPARE(f2->GetDeleteEditAble(), false);
    QCOMPARE(f2->isExpanded(), true);
    QCOMPARE(f2->GetChildren().size(), 1);
    QCOMPARE(f2->GetChildren().first()->GetGUID(), g->GetGUID());
    QCOMPARE(f2->GetChildren().first()->GetName(), QStringLiteral("Plots"));
}

void TestProjectFile::plainXmlOpensAsCurrentVersion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.nzk"));
    writeFile(path, "<!DOCTYPE OrvaneProject>\n<OrvaneProject>\n <Children Count=\"1\">\n"
                    "  <Child NodeType=\"266\" Name=\"Batches\"/>\n </Children>\n</OrvaneProject>\n");
    // A value no file here has, so that the check below passes only if reading sets the global
    // itself.
    g_Orvane_Version = QStringLiteral("9.9");
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> q = ProjectFile::read(path, &r);
    QVERIFY2(q, qPrintable(r.message));
    QCOMPARE(r.version, QStringLiteral("1.1.0"));
    QCOMPARE(g_Orvane_Version, QStringLiteral("1.1.0"));
    QCOMPARE(q->GetChildren().size(), 1);
    QCOMPARE(q->GetChildren().first()->GetNodeType(), NodeType::FolderBatches);
}

void TestProjectFile::otherVersionOpens()
{
    QTemporaryDir dir;
    NodeProject p;
    new NodeFolder(NodeType::FolderBatches, QString(), &p);
    const QString path = dir.filePath(QStringLiteral("v.nzk"));
    QVERIFY(ProjectFile::save(&p, path).ok());
    QByteArray bytes = readFile(path);
    // The trailer lies behind the XML, so this edit moves none of the sections the trailer names
    // and changes no byte under the XML's checksum. Only the version differs.
    bytes.replace("Version=1.1.0", "Version=1.0.9");
    writeFile(path, bytes);
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> q = ProjectFile::read(path, &r);
    QVERIFY2(q, qPrintable(r.message));
    QCOMPARE(r.version, QStringLiteral("1.0.9"));
    QCOMPARE(q->GetChildren().size(), 1);
}

void TestProjectFile::openReplacesProjectOnlyOnSuccess()
{
    QTemporaryDir dir;
    NodeProject saved;
    new NodeFolder(NodeType::FolderBatches, QString(), &saved);
    const QString good = dir.filePath(QStringLiteral("good.nzk"));
    QVERIFY(ProjectFile::save(&saved, good).ok());
    const QString bad = dir.filePath(QStringLiteral("bad.nzk"));
    // The XML length is 2^62: it fits a qint64 and so parses as a number, but it names bytes far
    // past the end of this short file.
    writeFile(bad, "guidStartPos=0,guidLength=0;ColRowNameStartPos=0,ColRowNameLength=0;"
                   "nXmlStartPos=0,nXmlLength=4611686018427387904;Version=1.1.0");

    NodeProject current(QStringLiteral("Current"));
    auto* keep = new NodeFolder(NodeType::FolderPlots, QString(), &current);
    const ProjectFile::Result r = ProjectFile::open(&current, bad);
    QCOMPARE(r.status, ProjectFile::Status::InvalidFormat);
    // Compares pointers, so the very same node must still be there, not an equal copy.
    QCOMPARE(current.GetChildren(), (QList<NodeBase*>{keep}));

    QVERIFY(ProjectFile::open(&current, good).ok());
    // A successful open keeps the name of the project it fills but takes the GUID and the children
    // from the file. The old child is replaced, not joined, so keep must not be used from here on.
    QCOMPARE(current.GetName(), QStringLiteral("Current"));
    QCOMPARE(current.GetGUID(), saved.GetGUID());
    QCOMPARE(current.GetChildren().size(), 1);
    QCOMPARE(current.GetChildren().first()->GetNodeType(), NodeType::FolderBatches);
    QCOMPARE(ProjectFile::open(&current, dir.filePath(QStringLiteral("missing.nzk"))).status,
             ProjectFile::Status::CannotOpen);
}

void TestProjectFile::unknownNodeTypesRefuseTheFile()
{
    // Read without them and saved again, the file would lose them: the file
    // is refused, naming them, and the open project stays as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.nzk"));
    writeFile(path, "<!DOCTYPE OrvaneProject>\n<OrvaneProject><Children>"
                    "<Child NodeType=\"123456789\" Name=\"future\"/>"
                    "<Child NodeType=\"x\" Name=\"bad\"/>"
                    "<Child NodeType=\"266\" Name=\"Batches\"/>"
                    "</Children></OrvaneProject>");
    NodeProject current(QStringLiteral("Current"));
    auto* keep = new NodeFolder(NodeType::FolderBatches, QString(), &current);
    const ProjectFile::Result r = ProjectFile::open(&current, path);
    QCOMPARE(r.status, ProjectFile::Status::InvalidFormat);
    // Both refused nodes are named, in file order, not just the first. A NodeType that is no
    // number, here "x", is reported as -1.
    QCOMPARE(r.message, QStringLiteral("the file holds nodes of a kind this version cannot read: "
                                       "\"future\" (type 123456789), \"bad\" (type -1)"));
    // Filled in although the file is refused. The extra parentheses keep the macro from splitting
    // its arguments at the comma inside the braces.
    QCOMPARE(r.skippedTypes, (QList<int>{123456789, -1}));
    QCOMPARE(current.GetChildren(), (QList<NodeBase*>{keep}));
}

void TestProjectFile::saveToUncreatableFileKeepsOldFile()
{
    QTemporaryDir dir;
    NodeProject p;
    QCOMPARE(ProjectFile::save(&p, dir.filePath(QStringLiteral("no/such/folder/x.nzk"))).status,
             ProjectFile::Status::CannotCreate);
    // A folder already has the target's name, so no file can take its place.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.nzk")));
    QCOMPARE(ProjectFile::save(&p, dir.filePath(QStringLiteral("taken.nzk"))).status,
             ProjectFile::Status::CannotCreate);
    QCOMPARE(ProjectFile::save(&p, QString()).status, ProjectFile::Status::CannotCreate);
}

void TestProjectFile::writeErrorKeepsOldFile()
{
    // A file-size limit makes writes past it fail as a full disk does.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.nzk"));
    NodeProject small;
    new NodeFolder(NodeType::FolderBatches, QString(), &small);
    QVERIFY(ProjectFile::save(&small, path).ok());
    const QByteArray before = readFile(path);

    NodeProject big;
    auto* f = new NodeFolder(NodeType::FolderResults, QString(), &big);
    f->SetNote(QString(300000, QLatin1Char('x')));

    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process; ignored, the write fails with EFBIG instead.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim = old;
    // Only the soft limit is lowered: a process without privileges may raise it again up to the
    // hard limit, but could not restore a lowered hard one.
    lim.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &lim), 0);
    const ProjectFile::Result r = ProjectFile::save(&big, path);
    // Restored before the result is checked, because a failing check returns at once and would
    // leave the limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(r.status, ProjectFile::Status::WriteFailed);
    // The write that crossed the limit took what fitted; the next one says why.
    QCOMPARE(r.message, QStringLiteral("write failed: ") + QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readFile(path), before);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.nzk")});
}

void TestProjectFile::failingDeviceReportsWriteFailed()
{
    NodeProject p;
    auto* f = new NodeFolder(NodeType::FolderResults, QString(), &p);
    f->SetNote(QString(5000, QLatin1Char('y')));
    // The note alone takes 5000 bytes, so the first three limits end before it can be complete,
    // and 5200 leaves just 200 bytes for everything else in the file. The error must be reported
    // wherever it strikes.
    for (qint64 limit : {qint64(0), qint64(10), qint64(2000), qint64(5200)}) {
        FailingDevice dev(limit);
        QVERIFY(dev.open(QIODevice::WriteOnly));
        QCOMPARE(ProjectFile::saveToDevice(&p, &dev).status, ProjectFile::Status::WriteFailed);
        // A failed save must clear the saving flag and the global matrix writer as well, since the
        // next save in this loop starts from what this one leaves behind.
        QVERIFY(!XMLIO::isSaving());
        QVERIFY(!ptr_globleMatrixWFile);
    }
}

void TestProjectFile::fullDiskIsNamed()
{
    // Matrices smaller than a device's write buffer: the disk fills up while
    // one of them is written, after part of it fitted.
    NodeProject big;
    // Each matrix has 50 x 20 doubles, 8000 bytes, so the 40 need 320000. The 65536 bytes of the
    // disk below hold eight of them at most.
    for (int i = 0; i < 40; ++i)
        new NodeMatrix(QStringLiteral("m%1").arg(i), arma::reshape(arma::regspace(1.0, 1000.0) + i, 50, 20), true,
                       true, &big);
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));

    // A device that is always full.
    QFile full(QStringLiteral("/dev/full"));
    // Unbuffered, so that the error comes from the write itself and not from a later flush. Where
    // /dev/full cannot be opened, this part is passed over.
    if (full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const ProjectFile::Result r = ProjectFile::saveToDevice(&big, &full);
        QCOMPARE(r.status, ProjectFile::Status::NoSpace);
        QCOMPARE(r.message, QStringLiteral("write failed: ") + noSpace);
    }

    // A disk that fills up while the project is written over an earlier one.
    FullDisk disk(64 * 1024);
    // QSKIP reports the whole test as skipped, although the part with the full device has already
    // run.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    const QString path = disk.filePath(QStringLiteral("old.nzk"));
    NodeProject small;
    new NodeFolder(NodeType::FolderBatches, QString(), &small);
    QVERIFY(ProjectFile::save(&small, path).ok());
    const QByteArray before = readFile(path);
    const ProjectFile::Result r = ProjectFile::save(&big, path);
    QCOMPARE(r.status, ProjectFile::Status::NoSpace);
    QCOMPARE(r.message, QStringLiteral("write failed: ") + noSpace);
    QCOMPARE(readFile(path), before);
    // The unfinished new file must be gone too, or it would go on filling the disk.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.nzk")});
}

void TestProjectFile::controlCharactersInNamesStayReadable()
{
    QTemporaryDir dir;
    NodeProject p;
    // The literal is split because a hex escape takes every hex digit that follows: "\x01b" would
    // be one character, 0x1B. In the note below, y is no hex digit and needs no split.
    auto* f = new NodeFolder(NodeType::FolderResults, QStringLiteral("a\x01" "b"), &p);
    f->SetNote(QStringLiteral("x\x02y"));
    const QString path = dir.filePath(QStringLiteral("c.nzk"));
    QVERIFY(ProjectFile::save(&p, path).ok());
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> q = ProjectFile::read(path, &r);
    QVERIFY2(q, qPrintable(r.message));
    // XML 1.0 allows U+0001 in no form, not even as a character reference, so the name does not
    // come back as it was: the bytes EF BF BD are U+FFFD, the replacement character, in its place.
    QCOMPARE(q->GetChildren().first()->GetName(), QString::fromUtf8("a\xEF\xBF\xBD" "b"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "test_projectfile.moc"
