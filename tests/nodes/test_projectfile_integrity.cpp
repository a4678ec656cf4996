// What keeps a project from being lost or silently damaged: the checksums of
// the data blocks and of the XML, the trailer's numbers, the bound on what a
// file may make, nodes the reader refuses left out (and named) while the
// rest opens, GUIDs that name one node each, and a save that refuses a node
// the reader would refuse instead of writing it.
#include <QtTest>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "algorithms/models/LatentModel.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/BlockChecksum.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeModelPLS.h"

#include "ProjectXmlEdit.h"
#include "support/TestFixtures.h"

using namespace KVB;
using namespace KVB::Interfaces;
using ProjectXmlEdit::withXml;
using ProjectXmlEdit::xmlOf;

namespace {

using ProjectXmlEdit::readFile;
using ProjectXmlEdit::writeFile;

// A project file of data bytes followed by xml, with empty maps.
QByteArray withTrailer(const QByteArray& data, const QByteArray& xml)
{
    ProjectFile::Trailer t;
    t.xmlStart = data.size();
    t.xmlLength = xml.size();
    t.version = QStringLiteral("1.1.0");
    return data + xml + '\n' + ProjectFile::formatTrailer(t);
}

// Inline GUID lists for a rows x cols matrix.
QByteArray guidLists(int rows, int cols)
{
    QByteArray out;
    for (const auto& list : {std::make_pair(QByteArray("RowGUIDs"), rows), std::make_pair(QByteArray("ColGUIDs"), cols)}) {
        out += "<" + list.first + " n=\"" + QByteArray::number(list.second) + "\">";
        for (int i = 0; i < list.second; ++i)
            out += "<s>" + NodeBase::NewGUID().toUtf8() + "</s>";
        out += "</" + list.first + ">";
    }
    return out;
}

QByteArray matrixChild(const QString& name, const QByteArray& values)
{
    return "<Child NodeType=\"512\" Name=\"" + name.toUtf8() + "\"><Node GUID=\"{" + name.toUtf8()
           + "}\"><Content><MatrixData>" + values + "</MatrixData></Content></Node></Child>";
}

QStringList childNames(const NodeBase* node)
{
    QStringList out;
    for (const NodeBase* c : node->GetChildren())
        out << c->GetName();
    return out;
}

} // namespace

class TestProjectFileIntegrity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checksumIsXxh64();
    void damagedMatrixIsLeftOutAndNamed_data();
    void damagedMatrixIsLeftOutAndNamed();
    void largeBlockIsSummedWhileWrittenAndRead();
    void damagedMapRefusesTheFile_data();
    void damagedMapRefusesTheFile();
    void damagedTrailerRefusesTheFile_data();
    void damagedTrailerRefusesTheFile();
    void changedXmlRefusesTheFile();
    void fileWithoutXmlChecksumOpens();
    void renamedChecksumAttributeIsRefused();
    void resavedFileKeepsItsBytes();
    void sharedGUIDsAreRenewed();
    void sharedBlockIsRefusedBeforeAllocating();
    void unreadableNodesAreLeftOut();
    void nodeThatWouldNotReadBackIsNotSaved();

private:
    QTemporaryDir m_dir;
    QString m_good;          // "first" (3 x 4, its values the file's first block), then gasoline
    arma::mat m_gasoline;
};

void TestProjectFileIntegrity::initTestCase()
{
    NodeProject p(QStringLiteral("Integrity"));
    arma::mat first = arma::reshape(arma::regspace(1.0, 12.0), 3, 4);
    new NodeMatrix(QStringLiteral("first"), first, true, true, &p);
    NodeMatrix* gasoline = TestFixtures::loadGasoline(&p);
    QVERIFY(gasoline);
    m_gasoline = *gasoline->getMat();
    m_good = m_dir.filePath(QStringLiteral("good.nzk"));
    const ProjectFile::Result r = ProjectFile::save(&p, m_good);
    QVERIFY2(r.ok(), qPrintable(r.message));
    // Every matrix block carries its checksum.
    QVERIFY(readFile(m_good).contains("xxh64=\""));
}

void TestProjectFileIntegrity::checksumIsXxh64()
{
    const QByteArray text("Nobody inspects the spammish repetition");
    QCOMPARE(BlockChecksum::toText(BlockChecksum::of("", 0)), QStringLiteral("ef46db3751d8e999"));
    QCOMPARE(BlockChecksum::toText(BlockChecksum::of(text.constData(), text.size())),
             QStringLiteral("fbcea83c8a378bf1"));
    quint64 sum = 0;
    QVERIFY(BlockChecksum::fromText(QStringLiteral("fbcea83c8a378bf1"), &sum));
    QCOMPARE(sum, Q_UINT64_C(0xfbcea83c8a378bf1));
    for (const char* bad : {"", "12345678901234567", "xyz"})
        QVERIFY(!BlockChecksum::fromText(QLatin1String(bad), &sum));
    // Summed piece by piece as it is written or read, a block has the sum of
    // the whole, whatever the pieces (shorter than a stripe, across stripes).
    QByteArray block(1000, Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 37 + (i >> 3));
    for (int length : {0, 5, 31, 32, 33, 100, 1000}) {
        const quint64 whole = BlockChecksum::of(block.constData(), length);
        for (int piece : {1, 3, 8, 31, 32, 33, 257}) {
            BlockChecksum pieces;
            for (int at = 0; at < length; at += piece)
                pieces.add(block.constData() + at, qMin(piece, length - at));
            QVERIFY2(pieces.value() == whole, qPrintable(QStringLiteral("%1 bytes in pieces of %2").arg(length).arg(piece)));
        }
    }
}

void TestProjectFileIntegrity::damagedMatrixIsLeftOutAndNamed_data()
{
    // Positions inside the first block: the 3 x 4 values of "first".
    QTest::addColumn<int>("position");
    QTest::addColumn<char>("mask");
    QTest::newRow("first byte, low bit") << 0 << char(0x01);
    QTest::newRow("a sign bit") << 47 << char(0x80);
    QTest::newRow("an exponent byte") << 62 << char(0x7f);
    QTest::newRow("last byte") << 95 << char(0x10);
}

void TestProjectFileIntegrity::damagedMatrixIsLeftOutAndNamed()
{
    QFETCH(int, position);
    QFETCH(char, mask);
    QByteArray bytes = readFile(m_good);
    bytes[position] = char(bytes[position] ^ mask);
    const QString path = m_dir.filePath(QStringLiteral("flipped.nzk"));
    QVERIFY(writeFile(path, bytes));

    ProjectFile::Result r;
    std::unique_ptr<NodeProject> p = ProjectFile::read(path, &r);
    QVERIFY2(p, qPrintable(r.message));
    QCOMPARE(r.leftOut.size(), 1);
    QVERIFY2(r.leftOut[0].startsWith(QLatin1String("\"first\": ")) && r.leftOut[0].contains(QLatin1String("checksum")),
             qPrintable(r.leftOut[0]));
    // The rest opens unchanged.
    QCOMPARE(childNames(p.get()), QStringList{QStringLiteral("gasoline")});
    auto* gasoline = qobject_cast<NodeMatrix*>(p->GetChildren().first());
    QVERIFY(gasoline);
    QVERIFY(arma::approx_equal(*gasoline->getMat(), m_gasoline, "absdiff", 0.0));
}

void TestProjectFileIntegrity::largeBlockIsSummedWhileWrittenAndRead()
{
    // Large enough to be summed beside the writing and the reading.
    arma::mat values(1200, 1000);
    for (arma::uword i = 0; i < values.n_elem; ++i)
        values[i] = std::sin(double(i) * 0.37) * 1e3 + double(i);
    const QString path = m_dir.filePath(QStringLiteral("large.nzk"));
    {
        NodeProject p(QStringLiteral("large"));
        new NodeMatrix(QStringLiteral("large"), values, true, true, &p);
        const ProjectFile::Result r = ProjectFile::save(&p, path);
        QVERIFY2(r.ok(), qPrintable(r.message));
    }
    // The block is the file's first bytes, and its sum the one of the whole block.
    QByteArray bytes = readFile(path);
    const qint64 blockBytes = qint64(values.n_elem * sizeof(double));
    QCOMPARE(QByteArray::fromRawData(bytes.constData(), int(blockBytes)),
             QByteArray::fromRawData(reinterpret_cast<const char*>(values.memptr()), int(blockBytes)));
    const QByteArray sum = BlockChecksum::toText(BlockChecksum::of(values.memptr(), blockBytes)).toLatin1();
    QVERIFY(bytes.contains("xxh64=\"" + sum + "\""));
    {
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> p = ProjectFile::read(path, &r);
        QVERIFY2(p && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char(';'))));
        auto* m = qobject_cast<NodeMatrix*>(p->GetChildren().value(0));
        QVERIFY(m);
        QVERIFY(arma::approx_equal(*m->getMat(), values, "absdiff", 0.0));
    }
    // One bit changed in the middle of the block, then in its last piece.
    for (const qint64 at : {blockBytes / 2, blockBytes - 3}) {
        QByteArray flipped = bytes;
        flipped[int(at)] = char(flipped[int(at)] ^ 0x04);
        const QString damaged = m_dir.filePath(QStringLiteral("large-flipped.nzk"));
        QVERIFY(writeFile(damaged, flipped));
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> p = ProjectFile::read(damaged, &r);
        QVERIFY2(p, qPrintable(r.message));
        QCOMPARE(r.leftOut.size(), 1);
        QVERIFY2(r.leftOut[0].contains(QLatin1String("checksum")), qPrintable(r.leftOut[0]));
        QVERIFY(p->GetChildren().isEmpty());
    }
}

void TestProjectFileIntegrity::damagedMapRefusesTheFile_data()
{
    // A changed byte among a map's entries, or a changed entry count (bytes
    // 8-15 of the table, outside the checksum of its entries): a count one
    // lower would read all but the last entry and leave out the nodes that
    // use it.
    QTest::addColumn<bool>("names");     // the row/column-name map, else the GUID map
    QTest::addColumn<bool>("count");     // the count changed by delta, else a byte near the end
    QTest::addColumn<int>("delta");      // INT_MIN: the count made 0
    QTest::addColumn<QString>("message");
    QTest::newRow("GUID map entry") << false << false << 0 << "GUID map fails its checksum";
    QTest::newRow("GUID map count one lower") << false << true << -1 << "GUID map claims";
    QTest::newRow("GUID map count one higher") << false << true << 1 << "GUID map ends inside entry";
    QTest::newRow("name map count one lower") << true << true << -1 << "row/column-name map claims";
    QTest::newRow("name map count 0") << true << true << INT_MIN << "row/column-name map claims 0 entries";
}

void TestProjectFileIntegrity::damagedMapRefusesTheFile()
{
    // Both maps hold every matrix's entries, so a damaged map refuses the
    // whole file as damaged, and the project stays as it was.
    QFETCH(bool, names);
    QFETCH(bool, count);
    QFETCH(int, delta);
    QFETCH(QString, message);
    QByteArray bytes = readFile(m_good);
    const ProjectFile::Trailer t = ProjectFile::parseTrailer(bytes.right(300));
    const qint64 start = names ? t.namesStart : t.guidStart, length = names ? t.namesLength : t.guidLength;
    QVERIFY(length > 40);
    if (count) {
        char* at = bytes.data() + start + 8;
        const qint64 entries = qFromLittleEndian<qint64>(at);
        QVERIFY(entries > 1);
        qToLittleEndian<qint64>(delta == INT_MIN ? 0 : entries + delta, at);
    } else {
        const int position = int(start + length - 3);
        bytes[position] = char(bytes[position] ^ 0x04);
    }
    const QString path = m_dir.filePath(QStringLiteral("map.nzk"));
    QVERIFY(writeFile(path, bytes));
    NodeProject current(QStringLiteral("Current"));
    auto* marker = new NodeFolder(NodeType::FolderFavorites, QString(), &current);
    const ProjectFile::Result r = ProjectFile::open(&current, path);
    QCOMPARE(r.status, ProjectFile::Status::InvalidFormat);
    QVERIFY2(r.message.contains(message), qPrintable(r.message));
    QCOMPARE(current.GetChildren(), QList<NodeBase*>{marker});
}

void TestProjectFileIntegrity::damagedTrailerRefusesTheFile_data()
{
    // Each number of the trailer made no number, or made to name bytes
    // outside the file.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("GUID map length a letter") << QByteArray(",guidLength=") << QByteArray("x")
                                              << "the trailer's guidLength \"x\" is no number";
    QTest::newRow("name map length empty") << QByteArray(",ColRowNameLength=") << QByteArray()
                                           << "the trailer's ColRowNameLength \"\" is no number";
    QTest::newRow("GUID map start with a space") << QByteArray("guidStartPos=") << QByteArray("1 2")
                                                 << "the trailer's guidStartPos \"1 2\" is no number";
    QTest::newRow("XML length 1e3") << QByteArray(",nXmlLength=") << QByteArray("1e3")
                                    << "the trailer's nXmlLength \"1e3\" is no number";
    QTest::newRow("name map past the end") << QByteArray(",ColRowNameLength=") << QByteArray("99999999")
                                           << "trailer names sections outside the file";
}

void TestProjectFileIntegrity::damagedTrailerRefusesTheFile()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, message);
    QByteArray bytes = readFile(m_good);
    const int lf = bytes.lastIndexOf('\n');
    const int begin = bytes.indexOf(key, lf) + key.size();
    int stop = begin;
    while (stop < bytes.size() && bytes[stop] != ',' && bytes[stop] != ';')
        ++stop;
    bytes.replace(begin, stop - begin, value);
    const QString path = m_dir.filePath(QStringLiteral("trailer.nzk"));
    QVERIFY(writeFile(path, bytes));

    NodeProject current(QStringLiteral("Current"));
    auto* marker = new NodeFolder(NodeType::FolderFavorites, QString(), &current);
    const ProjectFile::Result r = ProjectFile::open(&current, path);
    QCOMPARE(r.status, ProjectFile::Status::InvalidFormat);
    QVERIFY2(r.message.startsWith(message), qPrintable(r.message));
    QCOMPARE(current.GetChildren(), QList<NodeBase*>{marker});
}

void TestProjectFileIntegrity::changedXmlRefusesTheFile()
{
    // Every byte of the XML counts: a digit changed (a threshold, a GUID, a
    // flag, a style) and bytes changed at random all refuse the file.
    const QByteArray good = readFile(m_good);
    const ProjectFile::Trailer t = ProjectFile::parseTrailer(good.right(300));
    QVector<int> digits;
    for (int i = int(t.xmlStart); i < int(t.xmlStart + t.xmlLength); ++i)
        if (good[i] >= '0' && good[i] <= '8')
            digits << i;
    QVERIFY(digits.size() > 100);
    QVector<int> positions;
    for (int k = 0; k < 15; ++k)
        positions << digits[k * (digits.size() - 1) / 14];
    QRandomGenerator random(20260412);
    for (int k = 0; k < 40; ++k)
        positions << int(t.xmlStart) + int(random.bounded(quint32(t.xmlLength)));
    const QString path = m_dir.filePath(QStringLiteral("xml.nzk"));
    for (int i = 0; i < positions.size(); ++i) {
        QByteArray bytes = good;
        const int at = positions[i];
        bytes[at] = i < 15 ? char(bytes[at] + 1) : char(bytes[at] ^ (1 << (i % 7)));
        QVERIFY(writeFile(path, bytes));
        ProjectFile::Result r;
        QVERIFY2(!ProjectFile::read(path, &r), qPrintable(QStringLiteral("byte %1 changed").arg(at)));
        QCOMPARE(r.status, ProjectFile::Status::InvalidFormat);
        QCOMPARE(r.message, QStringLiteral("the XML part fails its checksum: the file is damaged"));
    }
    // The record itself damaged.
    QByteArray bytes = good;
    bytes[int(t.xmlStart) - 20] = 'Y';
    QVERIFY(writeFile(path, bytes));
    ProjectFile::Result r;
    QVERIFY(!ProjectFile::read(path, &r));
    QCOMPARE(r.message, QStringLiteral("the XML part fails its checksum: the file is damaged"));
}

void TestProjectFileIntegrity::fileWithoutXmlChecksumOpens()
{
    // A file written before the XML had its checksum: the XML follows the
    // name map. It opens as it did, with its matrices whole.
    const QByteArray good = readFile(m_good);
    const QString path = m_dir.filePath(QStringLiteral("unsummed.nzk"));
    QVERIFY(writeFile(path, withXml(good, xmlOf(good), false)));
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> p = ProjectFile::read(path, &r);
    QVERIFY2(p && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char(';'))));
    QCOMPARE(childNames(p.get()), (QStringList{QStringLiteral("first"), QStringLiteral("gasoline")}));
    auto* gasoline = qobject_cast<NodeMatrix*>(p->GetChildren().last());
    QVERIFY(gasoline);
    QVERIFY(arma::approx_equal(*gasoline->getMat(), m_gasoline, "absdiff", 0.0));
    // Saved again, it gets the record.
    const QString again = m_dir.filePath(QStringLiteral("summed-again.nzk"));
    QVERIFY(ProjectFile::save(p.get(), again).ok());
    QCOMPARE(readFile(again), good);
}

void TestProjectFileIntegrity::renamedChecksumAttributeIsRefused()
{
    // One byte of the attribute's name changed: the block's check must not
    // go with it. In a file with the XML's checksum the file is refused; in
    // one written before, the matrix is left out as a damaged block is.
    const QByteArray good = readFile(m_good);
    QByteArray xml = xmlOf(good);
    const int at = xml.indexOf("xxh64=\"");
    QVERIFY(at > 0);
    xml[at + 4] = '5';
    const QString path = m_dir.filePath(QStringLiteral("renamed.nzk"));

    QByteArray bytes = good;
    bytes.replace(bytes.indexOf("xxh64=\""), 5, "xxh65");
    QVERIFY(writeFile(path, bytes));
    ProjectFile::Result r;
    QVERIFY(!ProjectFile::read(path, &r));
    QCOMPARE(r.status, ProjectFile::Status::InvalidFormat);

    QVERIFY(writeFile(path, withXml(good, xml, false)));
    std::unique_ptr<NodeProject> p = ProjectFile::read(path, &r);
    QVERIFY2(p, qPrintable(r.message));
    QCOMPARE(r.leftOut.size(), 1);
    QVERIFY2(r.leftOut[0].startsWith(QLatin1String("\"first\": "))
                 && r.leftOut[0].contains(QLatin1String("unknown attribute \"xxh65\": the file is damaged")),
             qPrintable(r.leftOut[0]));
    QCOMPARE(childNames(p.get()), QStringList{QStringLiteral("gasoline")});
}

void TestProjectFileIntegrity::resavedFileKeepsItsBytes()
{
    const QByteArray good = readFile(m_good);
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> p = ProjectFile::read(m_good, &r);
    QVERIFY2(p, qPrintable(r.message));
    const QString path = m_dir.filePath(QStringLiteral("resaved.nzk"));
    QVERIFY(ProjectFile::save(p.get(), path).ok());
    QCOMPARE(readFile(path), good);
}

void TestProjectFileIntegrity::sharedGUIDsAreRenewed()
{
    // Two matrices with one GUID, as a node imported beside a copy of itself
    // (saved alone, then imported again inside a folder saved with it) left
    // them: A at the top with its row set, and B in a folder with its own.
    NodeProject project(QStringLiteral("Shared"));
    const arma::mat values = arma::reshape(arma::regspace(1.0, 6.0), 2, 3);
    auto* a = new NodeMatrix(QStringLiteral("A"), values, true, true, &project);
    new NodeMatrixRowSet(QStringLiteral("rows of A"), a, QVector<int>{0}, a->GetSubNode(NodeType::FolderRowSets, true));
    auto* folder = new NodeFolder(NodeType::FolderResults, QStringLiteral("folder"), &project);
    auto* b = new NodeMatrix(QStringLiteral("B"), values + 10.0, true, true, folder);
    new NodeMatrixRowSet(QStringLiteral("rows of B"), b, QVector<int>{1}, b->GetSubNode(NodeType::FolderRowSets, true));
    const QString path = m_dir.filePath(QStringLiteral("shared-guids.nzk"));
    QVERIFY(ProjectFile::save(&project, path).ok());
    const QByteArray saved = readFile(path);
    QByteArray xml = xmlOf(saved);
    QVERIFY(xml.count(b->GetGUID().toUtf8()) == 2);   // B itself and its set's reference
    xml.replace(b->GetGUID().toUtf8(), a->GetGUID().toUtf8());
    QVERIFY(writeFile(path, withXml(saved, xml, true)));

    ProjectFile::Result r;
    std::unique_ptr<NodeProject> p = ProjectFile::read(path, &r);
    QVERIFY2(p && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char(';'))));
    QCOMPARE(r.renewedGUIDs, QStringList{QStringLiteral("folder/B")});
    auto* a2 = qobject_cast<NodeMatrix*>(p->GetChildren().value(0));
    auto* b2 = qobject_cast<NodeMatrix*>(p->GetChildren().value(1)->GetChildren().value(0));
    QVERIFY(a2 && b2);
    QCOMPARE(a2->GetGUID(), a->GetGUID());
    QVERIFY(b2->GetGUID() != a->GetGUID() && !b2->GetGUID().isEmpty());
    QCOMPARE(p->FindNodeInWholeTree(a->GetGUID()), a2);
    QCOMPARE(p->FindNodeInWholeTree(b2->GetGUID()), b2);
    // Each set still belongs to the matrix it was made from.
    auto* setA = qobject_cast<NodeMatrixSubSet*>(a2->GetSubNode(NodeType::FolderRowSets)->GetChildren().value(0));
    auto* setB = qobject_cast<NodeMatrixSubSet*>(b2->GetSubNode(NodeType::FolderRowSets)->GetChildren().value(0));
    QVERIFY(setA && setB);
    QCOMPARE(setA->getParentMatrix(), a2);
    QCOMPARE(setB->getParentMatrix(), b2);

    // Saved again, every node has a GUID of its own and nothing is renewed.
    QVERIFY(ProjectFile::save(p.get(), path).ok());
    std::unique_ptr<NodeProject> q = ProjectFile::read(path, &r);
    QVERIFY(q);
    QVERIFY(r.renewedGUIDs.isEmpty());
}

void TestProjectFileIntegrity::sharedBlockIsRefusedBeforeAllocating()
{
    // One block of 100 x 100 values and 300 matrices that all point at it:
    // 24 MB of matrices from a file of under 3 MB.
    const arma::mat block(100, 100, arma::fill::ones);
    const QByteArray data(reinterpret_cast<const char*>(block.memptr()), int(block.n_elem * sizeof(double)));
    const QByteArray values = "<Values rows=\"100\" cols=\"100\" offset=\"0\" bytes=\"80000\"/>" + guidLists(100, 100);
    auto fileOf = [&](int matrices) {
        QByteArray xml("<!DOCTYPE OrvaneProject>\n<OrvaneProject><Children>");
        for (int i = 0; i < matrices; ++i)
            xml += matrixChild(QStringLiteral("m%1").arg(i), values);
        xml += "</Children></OrvaneProject>";
        return withTrailer(data, xml);
    };
    const QString path = m_dir.filePath(QStringLiteral("shared.nzk"));

    // Two matrices on one block stay within twice the file: they open.
    QVERIFY(writeFile(path, fileOf(2)));
    ProjectFile::Result r;
    QVERIFY(ProjectFile::read(path, &r));
    QVERIFY2(r.leftOut.isEmpty(), qPrintable(r.leftOut.join(QLatin1Char('\n'))));

    QVERIFY(writeFile(path, fileOf(300)));
    NodeProject current(QStringLiteral("Current"));
    auto* marker = new NodeFolder(NodeType::FolderFavorites, QString(), &current);
    r = ProjectFile::open(&current, path);
    QCOMPARE(r.status, ProjectFile::Status::InvalidFormat);
    QVERIFY2(r.message.contains(QLatin1String("more than twice the file's")), qPrintable(r.message));
    QCOMPARE(current.GetChildren(), QList<NodeBase*>{marker});
}

void TestProjectFileIntegrity::unreadableNodesAreLeftOut()
{
    // A matrix whose data lie outside the file, one whose sizes disagree
    // (inside a folder, which stays), one whose name list runs to the end of
    // the numbers, and a good matrix.
    const QByteArray xml =
        "<!DOCTYPE OrvaneProject>\n<OrvaneProject><Children>"
        + matrixChild(QStringLiteral("missing data"),
                      "<Values rows=\"100000\" cols=\"100000\" offset=\"0\" bytes=\"80000000000\"/>")
        + "<Child NodeType=\"" + QByteArray::number(NodeType::FolderResults) + "\" Name=\"folder\">"
          "<Children Count=\"1\">"
        + matrixChild(QStringLiteral("wrong size"), "<Values rows=\"2\" cols=\"2\">AAAA</Values>")
        + "</Children><Node GUID=\"{f}\"><Content/></Node></Child>"
        + matrixChild(QStringLiteral("endless list"), "<Values rows=\"1\" cols=\"1\">AAAAAAAA8D8=</Values>"
                                                       "<RowGUIDs first=\"2\" count=\"9223372036854775807\"/>")
        + matrixChild(QStringLiteral("good"), "<Values rows=\"1\" cols=\"1\">AAAAAAAA8D8=</Values>" + guidLists(1, 1))
        + "</Children></OrvaneProject>";
    const QString path = m_dir.filePath(QStringLiteral("partly.nzk"));
    QVERIFY(writeFile(path, xml));
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> p = ProjectFile::read(path, &r);
    QVERIFY2(p, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 3, qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QVERIFY2(r.leftOut[0].startsWith(QLatin1String("\"missing data\": ")) && r.leftOut[0].contains(QLatin1String("outside the file")),
             qPrintable(r.leftOut[0]));
    QVERIFY2(r.leftOut[1].startsWith(QLatin1String("\"folder/wrong size\": ")), qPrintable(r.leftOut[1]));
    QCOMPARE(r.leftOut[2], QStringLiteral("\"endless list\": <RowGUIDs> names 9223372036854775807 entries from "
                                          "entry 2 of a map of 0"));
    QCOMPARE(childNames(p.get()), (QStringList{QStringLiteral("folder"), QStringLiteral("good")}));
    QVERIFY(p->GetChildren().first()->GetChildren().isEmpty());
    auto* good = qobject_cast<NodeMatrix*>(p->GetChildren().last());
    QVERIFY(good);
    QCOMPARE((*good->getMat())(0, 0), 1.0);
}

void TestProjectFileIntegrity::nodeThatWouldNotReadBackIsNotSaved()
{
    // A PLS model whose component variances are not finite: the reader
    // refuses such a model, so the writer must not write it.
    std::unique_ptr<NodeMatrix> train(TestFixtures::loadGasoline());
    QVERIFY(train);
    LatentModelParameters params;
    params.maxComponents = 3;
    LatentModelResult fitted;
    QCOMPARE(Models::fitLatentModel(*train->getMat(), *train->getY(), params, fitted), int(ResultOk));
    fitted.factors.tt(1) = std::numeric_limits<double>::infinity();

    NodeProject project(QStringLiteral("Models"));
    auto* folder = new NodeFolder(NodeType::FolderResults, QStringLiteral("kept"), &project);
    auto* model = new NodeModelPLS(QStringLiteral("PLS"));
    model->setModel(LatentModelKind::PLS, fitted, *train, {QStringLiteral("octane")}, nullptr);
    folder->PushBackChildNode(model);

    const QString path = m_dir.filePath(QStringLiteral("models.nzk"));
    const QByteArray before("a project saved earlier");
    QVERIFY(writeFile(path, before));
    const ProjectFile::Result r = ProjectFile::save(&project, path);
    QCOMPARE(r.status, ProjectFile::Status::Refused);
    QCOMPARE(r.message, QStringLiteral("\"kept/PLS\" would not open again: Model: TT is not finite."));
    QCOMPARE(readFile(path), before);
    // Saving the node alone is refused the same way.
    QCOMPARE(ProjectFile::saveNode(&project, model, path).status, ProjectFile::Status::Refused);
    QCOMPARE(readFile(path), before);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral("models")),
             QStringList{QStringLiteral("models.nzk")});

    // Mended, it saves and reads back whole.
    fitted.factors.tt(1) = 1.0;
    model->setModel(LatentModelKind::PLS, fitted, *train, {QStringLiteral("octane")}, nullptr);
    const ProjectFile::Result saved = ProjectFile::save(&project, path);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    ProjectFile::Result read;
    std::unique_ptr<NodeProject> back = ProjectFile::read(path, &read);
    QVERIFY2(back, qPrintable(read.message));
    QVERIFY(read.leftOut.isEmpty());
    auto* backModel = qobject_cast<NodeModelPLS*>(back->GetChildren().first()->GetChildren().value(0));
    QVERIFY(backModel);
    QCOMPARE(backModel->latentModel().factors.tt(1), 1.0);
}

QTEST_GUILESS_MAIN(TestProjectFileIntegrity)
#include "test_projectfile_integrity.moc"
