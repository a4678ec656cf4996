// Damaged and hostile project files: each is refused or read without a
// crash, an out-of-bounds access or a runaway allocation, and a refused file
// leaves the open project as it was. Built a second time with
// AddressSanitizer (test_projectfile_hostile_asan).
#include <QtTest>

#include <QTemporaryDir>

#include <memory>
#include <random>

#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"

#include "support/TestFixtures.h"
#include "ProjectXmlEdit.h"

using namespace KVB::Interfaces;

namespace {

using ProjectXmlEdit::readFile;
using ProjectXmlEdit::writeFile;

QByteArray trailer(qint64 gs, qint64 gl, qint64 ns, qint64 nl, qint64 xs, qint64 xl)
{
    ProjectFile::Trailer t;
    t.guidStart = gs;
    t.guidLength = gl;
    t.namesStart = ns;
    t.namesLength = nl;
    t.xmlStart = xs;
    t.xmlLength = xl;
    t.version = QStringLiteral("1.1.0");
    return ProjectFile::formatTrailer(t);
}

} // namespace

class TestProjectFileHostile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rejected_data();
    void rejected();
    void truncatedEverywhere();
    void randomDamageNeverCrashes();
    void fuzzFindings_data();
    void fuzzFindings();

private:
    // Opens bytes into a project holding one marker node; a refused file must
    // leave the marker in place.
    ProjectFile::Status openBytes(const QByteArray& bytes, bool* untouched);

    QTemporaryDir m_dir;
    QByteArray m_good;
};

void TestProjectFileHostile::initTestCase()
{
    NodeProject p(QStringLiteral("Hostile"));
    auto* f = new NodeFolder(NodeType::FolderResults, QStringLiteral("results"), &p);
    f->SetNote(QStringLiteral("a note that spans the XML"));
    new NodeFolder(NodeType::FolderPlots, QString(), f);
    // A real matrix, so that damage also lands in data blocks and the maps.
    QVERIFY(TestFixtures::loadGasoline(&p));
    const QString path = m_dir.filePath(QStringLiteral("good.nzk"));
    QVERIFY(ProjectFile::save(&p, path).ok());
    m_good = readFile(path);
    QVERIFY(m_good.size() > 200);
}

ProjectFile::Status TestProjectFileHostile::openBytes(const QByteArray& bytes, bool* untouched)
{
    const QString path = m_dir.filePath(QStringLiteral("probe.nzk"));
    if (!writeFile(path, bytes))
        return ProjectFile::Status::Failed;
    NodeProject current(QStringLiteral("Current"));
    auto* marker = new NodeFolder(NodeType::FolderFavorites, QString(), &current);
    const ProjectFile::Result r = ProjectFile::open(&current, path);
    if (untouched)
        *untouched = current.GetChildren() == QList<NodeBase*>{marker};
    return r.status;
}

void TestProjectFileHostile::rejected_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const qint64 n = m_good.lastIndexOf('\n');
    const QByteArray body = m_good.left(int(n) + 1);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("<");
    QTest::newRow("garbage xml") << QByteArray("<OrvaneProject><Children><Child NodeType=");
    QTest::newRow("xml length 2^62") << body + trailer(0, 0, 0, 0, 0, qint64(1) << 62);
    QTest::newRow("xml past end") << body + trailer(0, 0, 0, 0, n - 10, 100);
    QTest::newRow("xml start past end") << body + trailer(0, 0, 0, 0, n + 5000, 1);
    QTest::newRow("negative xml start") << body + trailer(0, 0, 0, 0, -5, 10);
    QTest::newRow("guid map past end") << body + trailer(n - 4, 1000, 0, 0, 0, 10);
    QTest::newRow("name map huge") << body + trailer(0, 0, 0, qint64(1) << 62, 0, 10);
    QTest::newRow("max int64") << body + trailer(9223372036854775807LL, 9223372036854775807LL, 0, 0, 0, 1);
    QTest::newRow("xml overlaps trailer") << body + trailer(0, 0, 0, 0, 0, n + 40);
    QTest::newRow("guid map not a table") << body + trailer(0, 16, 0, 0, 0, n);

    // A table claiming more entries than its bytes can hold.
    QByteArray table("LMXSTR01");
    table.append("\xff\xff\xff\xff\xff\xff\xff\x0f", 8);
    table.append("\x05\x00\x00\x00" "ab", 6);
    const QByteArray xml("<OrvaneProject/>");
    QTest::newRow("table count too large")
        << table + xml + "\n" + trailer(0, table.size(), 0, 0, table.size(), xml.size());
    QByteArray table2("LMXSTR01");
    table2.append("\x01\x00\x00\x00\x00\x00\x00\x00", 8);
    table2.append("\xff\xff\xff\x7f" "ab", 6);
    QTest::newRow("table entry too long")
        << table2 + xml + "\n" + trailer(0, table2.size(), 0, 0, table2.size(), xml.size());

    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    QTest::newRow("deep nesting") << deep;
    QByteArray deepChildren("<OrvaneProject>");
    for (int i = 0; i < 5000; ++i)
        deepChildren += "<Children><Child NodeType=\"256\" Name=\"f\">";
    for (int i = 0; i < 5000; ++i)
        deepChildren += "</Child></Children>";
    deepChildren += "</OrvaneProject>";
    QTest::newRow("deep node tree") << deepChildren;
    QTest::newRow("entity bomb")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE OrvaneProject [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
                      "]><OrvaneProject><Children><Child NodeType=\"256\" Name=\"&g;\"/></Children></OrvaneProject>");
}

void TestProjectFileHostile::rejected()
{
    QFETCH(QByteArray, bytes);
    bool untouched = false;
    const ProjectFile::Status s = openBytes(bytes, &untouched);
    QVERIFY(s == ProjectFile::Status::InvalidFormat);
    QVERIFY(untouched);
}

void TestProjectFileHostile::truncatedEverywhere()
{
    // Cutting into the version text still leaves every section whole (the
    // file then reads as another version); every earlier cut must be refused.
    const int versionText = m_good.lastIndexOf(";Version=") + 9;
    const int step = qMax(1, versionText / 97);
    QList<int> cuts;
    for (int cut = 0; cut < versionText; cut += step)
        cuts << cut;
    cuts << versionText - 1 << versionText - 2 << versionText - 40;
    for (int cut : cuts) {
        bool untouched = false;
        const ProjectFile::Status s = openBytes(m_good.left(cut), &untouched);
        // Every such cut loses the XML's end or the trailer: never accepted.
        QVERIFY2(s != ProjectFile::Status::Ok, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        QVERIFY(untouched);
    }
}

void TestProjectFileHostile::randomDamageNeverCrashes()
{
    // Seeded, so a failure reproduces.
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> pos(0, m_good.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int trial = 0; trial < 400; ++trial) {
        QByteArray bytes = m_good;
        const int flips = 1 + trial % 4;
        for (int k = 0; k < flips; ++k)
            bytes[pos(rng)] = char(byte(rng));
        bool untouched = false;
        const ProjectFile::Status s = openBytes(bytes, &untouched);
        // Damage in a name or a value may still read; anything else is refused
        // and leaves the project alone.
        if (s != ProjectFile::Status::Ok)
            QVERIFY(untouched);
    }
}

// Files that once broke the reader under the fuzzer (tests/data/fuzz/project,
// their checksums written anew, so that every build reads what the fuzzer
// saw): each is refused, leaving the project alone, or opens, and what
// opens saves and opens again as the fuzzer's target asks.
void TestProjectFileHostile::fuzzFindings_data()
{
    QTest::addColumn<QString>("path");
    const QDir found(QStringLiteral(LUMETRIX_TEST_DATA "/fuzz/project"));
    for (const QFileInfo& f : found.entryInfoList(QDir::Files))
        QTest::newRow(qPrintable(f.fileName())) << f.absoluteFilePath();
}

void TestProjectFileHostile::fuzzFindings()
{
    QFETCH(QString, path);
    bool untouched = false;
    const ProjectFile::Status s = openBytes(readFile(path), &untouched);
    if (s != ProjectFile::Status::Ok) {
        QVERIFY(untouched);
        return;
    }
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = ProjectFile::read(path, &r);
    QVERIFY2(project, qPrintable(r.message));
    const QString again = m_dir.filePath(QStringLiteral("again.nzk"));
    QVERIFY(ProjectFile::save(project.get(), again).ok());
    QVERIFY2(ProjectFile::read(again, &r), qPrintable(r.message));
}

QTEST_GUILESS_MAIN(TestProjectFileHostile)
#include "test_projectfile_hostile.moc"
