/*
 * Checks that matrices and the sets selected from them survive a project file and a project clone,
 * and that a matrix with inconsistent XML is dropped without losing the project. Each test builds
 * the same awkward project, then either saves it and reads it back or clones it, and compares the
 * two trees while both are alive. The damage test edits the saved XML between the save and the
 * read. The tests share only a temporary directory and use different file names in it, so none
 * depends on another having run.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "ProjectXmlEdit.h"
#include "support/TestFixtures.h"
#include "support/Tolerance.h"

using namespace KVB::Interfaces;

namespace {

// Copies the bytes instead of casting a pointer, which would break the aliasing rules; the exact
// bit pattern arrives in the double, NaN payload included.
double fromBits(quint64 bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// The gasoline matrix with awkward values, a second label row, a class
// table, and a row set, a column set and a subset in their folders.
NodeMatrix* buildProject(NodeProject& project)
{
    // On failure the result is null and the project stays without the other nodes; the tests check
    // the pointer before they go on.
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    if (!m)
        return nullptr;
    // These values are the ones a plain comparison or a conversion to text loses: NaN differs from
    // itself, -0.0 equals 0.0, and the smallest denormal turns to zero when too few digits are
    // kept.
    m->setMat(0, 0, std::numeric_limits<double>::quiet_NaN());
    m->setMat(1, 1, std::numeric_limits<double>::infinity());
    m->setMat(2, 2, -std::numeric_limits<double>::infinity());
    m->setMat(3, 3, -0.0);
    m->setMat(4, 4, fromBits(0x7ff8000000000123ull));   // a NaN with a payload
    m->setMat(5, 5, std::numeric_limits<double>::denorm_min());
    m->setY(6, 0, -0.0);
    m->setX(0, 7, std::numeric_limits<double>::quiet_NaN());
    m->fixRowTableAppendFixRow();
    // The accented letter and the Chinese character need UTF-8, and the characters <, & and the
    // quote need XML escaping, so one name tests both.
    m->setColName(0, 0, QStringLiteral("band \u00e9\u4e2d <&>\""));
    m->setColNamesTitle(0, QStringLiteral("Band"));
    // An empty name must keep its place in the list. A null QString equals an empty one, so either
    // form passes after reading.
    m->setRowName(7, 0, QString());
    m->setSampleClassTables({{m->getYcolGUIDs().at(0),
                              {{1, ClassProperty{QStringLiteral("High lever"), 1, Qt::red, 3}},
                               {-1, ClassProperty{QStringLiteral("Low lever \"<&>\""), -1, Qt::blue, 0}}}}});
    m->setAdditionalInfo({QStringLiteral("raw"), QString()});
    // The tests find the matrix again in the read or cloned tree by this tag, so it must match the
    // one they search for.
    m->SetTag(QStringLiteral("Raw"));

    // The indices are out of order on purpose: the tests compare the GUID lists in sequence, so a
    // change of order shows. In the sets below, 400 and 59 are the last column and the last row of
    // the 60 x 401 matrix. Each folder gets one set only, because setIn takes the first child.
    new NodeMatrixRowSet(QStringLiteral("RSets1"), m, QVector<int>{5, 1, 30},
                         m->GetSubNode(NodeType::FolderRowSets, true));
    new NodeMatrixColSet(QStringLiteral("CSets1"), m, QVector<int>{400, 0},
                         m->GetSubNode(NodeType::FolderColSets, true));
    new NodeMatrixSubSet(QStringLiteral("SSets1"), m, QVector<int>{59, 0}, QVector<int>{3, 2, 1},
                         m->GetSubNode(NodeType::FolderSubSets, true));
    // Random values are enough here, since the read node is compared with this one and not with
    // constants.
    auto* ref = new NodeMatrixDataRef(QStringLiteral("Scores"), arma::mat(3, 2, arma::fill::randn), true, false,
                                      project.GetSubNode(NodeType::FolderResults, true));
    ref->SetTag(QStringLiteral("T Scores"));
    return m;
}

// Gives null when the folder is missing, is empty or holds something else first. The cast goes to
// the class that row sets, column sets and subsets share here, so callers that care about the kind
// must compare the node type.
NodeMatrixSubSet* setIn(NodeBase* matrix, int folder)
{
    NodeBase* f = matrix->GetSubNode(folder);
    return f && !f->GetChildren().isEmpty() ? qobject_cast<NodeMatrixSubSet*>(f->GetChildren().first()) : nullptr;
}

// A failing check returns from this function only, not from the test that called it. A caller that
// goes on to use the matrices should look at QTest::currentTestFailed() first.
void compareMatrices(const NodeMatrix& a, const NodeMatrix& b)
{
    QVERIFY(TestSupport::sameBits(*a.getMat(), *b.getMat()));
    QVERIFY(TestSupport::sameBits(*a.getX(), *b.getX()));
    QVERIFY(TestSupport::sameBits(*a.getY(), *b.getY()));
    QCOMPARE(a.getRowNames(), b.getRowNames());
    QCOMPARE(a.getColNames(), b.getColNames());
    QCOMPARE(a.getRowNamesTitles(), b.getRowNamesTitles());
    QCOMPARE(a.getColNamesTitles(), b.getColNamesTitles());
    QCOMPARE(a.getX_Title(), b.getX_Title());
    QCOMPARE(a.getY_Title(), b.getY_Title());
    QCOMPARE(a.getRowGUIDs(), b.getRowGUIDs());
    QCOMPARE(a.getColGUIDs(), b.getColGUIDs());
    QCOMPARE(a.getXrowGUIDs(), b.getXrowGUIDs());
    QCOMPARE(a.getYcolGUIDs(), b.getYcolGUIDs());
    QCOMPARE(a.getRowNamesGUIDs(), b.getRowNamesGUIDs());
    QCOMPARE(a.getColNamesGUIDs(), b.getColNamesGUIDs());
    QCOMPARE(a.getAdditionalInfo(), b.getAdditionalInfo());
    const SampleClassTables& ta = a.getSampleClassTables();
    const SampleClassTables& tb = b.getSampleClassTables();
    // Equal keys are needed before the loop, because value() returns a default entry for a missing
    // key rather than failing.
    QCOMPARE(ta.keys(), tb.keys());
    for (auto it = ta.begin(); it != ta.end(); ++it) {
        QCOMPARE(it.value().keys(), tb.value(it.key()).keys());
        for (auto c = it.value().begin(); c != it.value().end(); ++c)
            QCOMPARE(c.value(), tb.value(it.key()).value(c.key()));
    }
}

// Rewrites the XML section of a project file through edit, keeping the
// binary sections, and fixes the trailer and the XML's checksum.
bool rewriteXml(const QString& path, const std::function<void(QByteArray&)>& edit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = f.readAll();
    f.close();
    // Stops before the edit when the last 300 bytes hold no trailer with a version; right() gives
    // the whole content if the file is shorter.
    if (!ProjectFile::parseTrailer(all.right(300)).hasVersion)
        return false;
    QByteArray xml = ProjectXmlEdit::xmlOf(all);
    edit(xml);
    const QByteArray out = ProjectXmlEdit::withXml(all, xml);
    // The file is truncated only once the new content is complete in memory, so a failed step
    // above leaves it as it was.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(out) == out.size();
}

} // namespace

class TestMatrixIO : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void hostileMatrix_data();
    void hostileMatrix();
    void cloneOfProjectRemapsSets();

private:
    QTemporaryDir m_dir;
};

void TestMatrixIO::roundTrip()
{
    NodeProject project;
    NodeMatrix* m = buildProject(project);
    QVERIFY(m);
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(&project, path);
    QVERIFY2(saved.ok(), qPrintable(saved.message));

    ProjectFile::Result r;
    std::unique_ptr<NodeProject> read = ProjectFile::read(path, &r);
    QVERIFY2(read, qPrintable(r.message));
    QVERIFY(r.skippedTypes.isEmpty());
    auto* m2 = qobject_cast<NodeMatrix*>(read->GetSubNodeByTag(NodeType::Matrix, QStringLiteral("Raw")));
    QVERIFY(m2);
    QVERIFY(m2 != m);
    QCOMPARE(m2->GetGUID(), m->GetGUID());
    QCOMPARE(m2->GetName(), m->GetName());
    compareMatrices(*m, *m2);
    // Ends the test here, as a failure inside compareMatrices does not stop this function.
    if (QTest::currentTestFailed())
        return;

    for (int folder : {int(NodeType::FolderRowSets), int(NodeType::FolderColSets), int(NodeType::FolderSubSets)}) {
        NodeMatrixSubSet* before = setIn(m, folder);
        NodeMatrixSubSet* after = setIn(m2, folder);
        QVERIFY(before && after);
        QCOMPARE(after->GetNodeType(), before->GetNodeType());
        // The read set must refer to the read matrix, not to the one still alive in the first
        // project.
        QCOMPARE(after->getParentMatrix(), m2);
        QCOMPARE(after->getRowGUIDs(), before->getRowGUIDs());
        QCOMPARE(after->getColGUIDs(), before->getColGUIDs());
        for (int i = 0; i < after->getMatRowNum(); ++i)
            for (int j = 0; j < after->getMatColNum(); ++j) {
                // Compares bits because column 0 is in the column set and holds a NaN, which ==
                // would call different. The bounds from the read set suit both, as the GUID lists
                // above are equal.
                const double x = before->getMatData(i, j), y = after->getMatData(i, j);
                QVERIFY(std::memcmp(&x, &y, sizeof x) == 0);
            }
    }

    auto* ref = qobject_cast<NodeMatrixDataRef*>(read->GetSubNode(NodeType::FolderResults)->GetSubNodeByTag(
        NodeType::MatrixDataRef, QStringLiteral("T Scores")));
    QVERIFY(ref);
    compareMatrices(*qobject_cast<NodeMatrixDataRef*>(project.GetSubNode(NodeType::FolderResults)->GetChildren().at(0)),
                    *ref);

    // Values live in the binary section, not in the XML.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // 60 x 401 doubles are 192480 bytes. Written as text, the 24060 values would need at least
    // 48120 characters at one digit and one separator each, more than the XML limit below.
    QVERIFY(f.size() > qint64(60 * 401 * sizeof(double)));
    const ProjectFile::Trailer t = ProjectFile::parseTrailer(f.readAll().right(300));
    QVERIFY(t.xmlLength < 40000);
}

void TestMatrixIO::hostileMatrix_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    // The first match is in the gasoline matrix (60 x 401, one Y column);
    // attributes come in any order.
    QTest::newRow("rows x cols beyond the file")
        << R"re(<Values [^>]*/>)re" << R"re(<Values rows="100000000" cols="100000" offset="0" bytes="800000000000000"/>)re";
    // The data takes 60 x 401 x 8 = 192480 bytes; 61 rows would need 195688, so the size and the
    // byte count no longer agree.
    QTest::newRow("byte count disagreeing with the size")
        << R"re((<Values [^>]*)rows="60")re" << R"re(\1rows="61")re";
    // The row count is 2^62, and times 4 it is 2^64, which wraps to 0 in 64 bits and would then
    // match the byte count of 0.
    QTest::newRow("size overflowing")
        << R"re(<Values [^>]*/>)re" << R"re(<Values rows="4611686018427387904" cols="4" offset="0" bytes="0"/>)re";
    // The product is 0 and agrees with the byte count, so only a check on the row count itself can
    // catch this.
    QTest::newRow("two billion rows without columns")
        << R"re(<Values [^>]*/>)re" << R"re(<Values rows="2000000000" cols="0" offset="0" bytes="0"/>)re";
    QTest::newRow("GUID count beyond the map")
        << R"re((<RowGUIDs [^>]*)count="60")re" << R"re(\1count="99999999")re";
    QTest::newRow("one row GUID short")
        << R"re((<RowGUIDs [^>]*)count="60")re" << R"re(\1count="59")re";
    // The element agrees with itself, 59 x 1 x 8 = 472 bytes, but not with the 60 rows of the
    // matrix.
    QTest::newRow("Y of another height")
        << R"re(<Y [^>]*/>)re" << R"re(<Y rows="59" cols="1" offset="0" bytes="472"/>)re";
    QTest::newRow("class value not a number")
        << R"re((<Class [^>]*)value="1")re" << R"re(\1value="lots")re";
    QTest::newRow("name list of another length")
        << R"re((<RowNames [^>]*>\s*<L [^>]*)count="60")re" << R"re(\1count="3")re";
}

void TestMatrixIO::hostileMatrix()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    NodeProject project;
    QVERIFY(buildProject(project));
    const QString path = m_dir.filePath(QStringLiteral("hostile.nzk"));
    QVERIFY(ProjectFile::save(&project, path).ok());

    // The edit must hit: capture groups in the replacement are filled in.
    bool hit = false;
    // rewriteXml succeeds even if the edit changes nothing, so hit tells a pattern that no longer
    // matches from a reader that accepts the damage.
    QVERIFY(rewriteXml(path, [&](QByteArray& xml) {
        // The match positions count characters of the decoded string, not UTF-8 bytes, so the
        // replacement is made in the string and encoded afterwards.
        QString s = QString::fromUtf8(xml);
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(s);
        hit = match.hasMatch();
        if (!hit)
            return;
        QString with = replacement;
        with.replace(QStringLiteral("\\1"), match.captured(1));
        s.replace(match.capturedStart(), match.capturedLength(), with);
        xml = s.toUtf8();
    }));
    QVERIFY(hit);

    // The matrix is left out and named; the rest of the project opens.
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> read = ProjectFile::read(path, &r);
    QVERIFY2(read, qPrintable(r.message));
    // Exactly one entry is expected, although the matrix carries three sets in its own folders.
    QVERIFY2(r.leftOut.size() == 1, qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QVERIFY(!read->GetChildren().isEmpty());
}

void TestMatrixIO::cloneOfProjectRemapsSets()
{
    NodeProject project;
    NodeMatrix* m = buildProject(project);
    QVERIFY(m);
    std::unique_ptr<NodeBase> copy(project.Clone());
    QVERIFY(copy);
    auto* m2 = qobject_cast<NodeMatrix*>(copy->GetSubNodeByTag(NodeType::Matrix, QStringLiteral("Raw")));
    QVERIFY(m2 && m2 != m);
    // The cloned matrix gets a GUID of its own, while compareMatrices below requires the row and
    // column GUIDs to be unchanged. After a save and a read, by contrast, the matrix GUID stays
    // the same.
    QVERIFY(m2->GetGUID() != m->GetGUID());
    compareMatrices(*m, *m2);
    for (int folder : {int(NodeType::FolderRowSets), int(NodeType::FolderColSets), int(NodeType::FolderSubSets)}) {
        NodeMatrixSubSet* s = setIn(m2, folder);
        QVERIFY(s);
        // A set still tied to the original would read from a matrix outside its own project and be
        // left with a dangling pointer once that project is gone.
        QCOMPARE(s->getParentMatrix(), m2);
        QCOMPARE(s->getRowGUIDs(), setIn(m, folder)->getRowGUIDs());
    }
}

QTEST_GUILESS_MAIN(TestMatrixIO)
#include "test_matrix_io.moc"
