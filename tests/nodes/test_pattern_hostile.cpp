// Workflow nodes read from damaged or hostile project files: bad values are
// refused (the file does not open) or brought into range, never trusted.
#include <QtTest>

#include <QTemporaryDir>

#include <memory>

#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"

using namespace KVB::Interfaces;

namespace {

QDomElement contentOf(QDomElement root, int nodeType)
{
    // Depth-first search for <Child NodeType=..>, then its <Node><Content>.
    QList<QDomElement> work{root};
    while (!work.isEmpty()) {
        // Taken from the front while children are appended at the back, so elements nearer the
        // root are looked at before deeper ones.
        const QDomElement e = work.takeFirst();
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (c.tagName() == QLatin1String("Child") && c.attribute(QStringLiteral("NodeType")).toInt() == nodeType)
                return c.firstChildElement(QStringLiteral("Node")).firstChildElement(QStringLiteral("Content"));
            work.append(c);
        }
    }
    // Nothing matched: a null element, which callers test with isNull() before they edit it.
    return {};
}

// A project (information node, steps 3 and 4, one more step) as plain XML.
QDomElement savedProject(QDomDocument* doc, int extraStepType)
{
    *doc = QDomDocument(QStringLiteral("OrvaneProject"));
    QDomElement root = doc->createElement(QStringLiteral("OrvaneProject"));
    doc->appendChild(root);
    // A local project, destroyed on return together with its information node. The global must be
    // empty again by then, because the read that follows checks what is left in it.
    NodeProject p;
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, &p);
    info->setCurrentStep(4);
    new Pattern_SamplePartition(QStringLiteral("Sample Partition"), info);
    new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
    // Any other value, such as the 0 passed by hostileContent, adds no further step.
    if (extraStepType == NodeType::StepAnomalyDetection)
        new Pattern_AnomalyDetection(QStringLiteral("Anomaly Detection"), info);
    p.Save2XML(*doc, root);
    // A QDomElement is a handle into the document's tree, so changes made through the returned
    // element end up in *doc and in the file written from it.
    return root;
}

// Goes through a real file so that the normal reading path is used. Null comes back either when
// the file could not be written, with *r untouched, or when the read itself gives no project.
std::unique_ptr<NodeProject> readBack(const QDomDocument& doc, ProjectFile::Result* r)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.nzk"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return nullptr;
    f.write(doc.toByteArray(1));
    // Closing flushes the data, which must be on disk before ProjectFile opens the same path.
    f.close();
    return ProjectFile::read(path, r);
}

} // namespace

class TestPatternHostile : public QObject
{
    Q_OBJECT
private slots:
    void hostileContent_data();
    void hostileContent();
    void listReferencesOutsideTheFile();
};

void TestPatternHostile::hostileContent_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("step");   // expected current step when readable, else unused
    const int info = NodeType::ProjectInfo, s3 = NodeType::StepSamplePartition, s4 = NodeType::StepPretreat;
    QTest::newRow("pattern not a number") << info << "Pattern" << "abc" << false << 0;
    QTest::newRow("pattern 0") << info << "Pattern" << "0" << false << 0;
    QTest::newRow("pattern 7") << info << "Pattern" << "7" << false << 0;
    // "1e3" would pass as a floating-point number, but it is not the text of an integer.
    QTest::newRow("model type not a number") << info << "ModelType" << "1e3" << false << 0;
    // Eleven digits do not fit into a 32-bit int, so the value has to be refused instead of
    // wrapping round.
    QTest::newRow("model type too large") << info << "ModelType" << "99999999999" << false << 0;
    QTest::newRow("step not a number") << info << "CurrentStep" << "2x" << false << 0;
    // The current step is the field that is brought into range instead of being refused: 42
    // becomes 9 and -3 becomes 0, while 6 stays. Text such as "2x" still counts as damage.
    QTest::newRow("step far past") << info << "CurrentStep" << "42" << true << 9;
    QTest::newRow("step negative") << info << "CurrentStep" << "-3" << true << 0;
    QTest::newRow("step 6") << info << "CurrentStep" << "6" << true << 6;
    // 0 and 100001 lie on either side of the accepted component counts; unlike the step, neither
    // is clamped.
    QTest::newRow("no components") << s3 << "PCNum" << "0" << false << 0;
    QTest::newRow("too many components") << s3 << "PCNum" << "100001" << false << 0;
    QTest::newRow("unknown centring") << s3 << "CenterMethod" << "3" << false << 0;
    QTest::newRow("unknown scaling") << s3 << "ScaleMethod" << "-2" << false << 0;
    QTest::newRow("unknown search mode") << s4 << "SearchMode" << "2" << false << 0;
    QTest::newRow("flag not a flag") << s4 << "ChainChanged" << "maybe" << false << 0;
}

void TestPatternHostile::hostileContent()
{
    QFETCH(int, nodeType);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    QFETCH(bool, readable);
    QFETCH(int, step);

    QDomDocument doc;
    QDomElement content = contentOf(savedProject(&doc, 0), nodeType);
    QVERIFY(!content.isNull());
    // The attribute must already be there. With a misspelt name the edit would only add an
    // attribute that the reader does not look at, and the row would check nothing.
    QVERIFY(content.hasAttribute(attribute));
    content.setAttribute(attribute, value);

    ProjectFile::Result r;
    std::unique_ptr<NodeProject> p = readBack(doc, &r);
    QVERIFY2(p, qPrintable(r.message));
    // A refused content leaves its node out, named; the rest opens.
    QCOMPARE(r.leftOut.size(), readable ? 0 : 1);
    // The entry in leftOut has to mention the damaged attribute, and no node of that type may
    // remain anywhere in the project that opened.
    if (!readable) {
        QVERIFY2(r.leftOut[0].contains(attribute), qPrintable(r.leftOut[0]));
        for (const NodeBase* n : p->GetChildrenAll())
            QVERIFY(n->GetNodeType() != nodeType);
        if (nodeType == NodeType::ProjectInfo)
            QVERIFY(!gPattern_NodeProjectInfo);   // the half-read node did not stay published
        // The step column means nothing for refused rows, so they end here.
        return;
    }
    // Passing false only looks the node up, so a node lost in reading shows as null.
    auto* info = qobject_cast<Pattern_NodeProjectInfo*>(p->GetSubNode(NodeType::ProjectInfo, false));
    QVERIFY(info);
    QCOMPARE(info->getCurrentStep(), step);
}

void TestPatternHostile::listReferencesOutsideTheFile()
{
    // Selections go into a project file's GUID map; a plain XML file that
    // claims map entries has no map to take them from.
    QDomDocument doc;
    QDomElement content = contentOf(savedProject(&doc, NodeType::StepAnomalyDetection), NodeType::StepAnomalyDetection);
    QDomElement rows = content.firstChildElement(QStringLiteral("SelectedRows"));
    QVERIFY(!rows.isNull());
    // Entries 5 onwards, nearly a billion of them, are claimed from a map that this plain XML file
    // does not have. The reader must refuse the claim itself, not follow it.
    rows.setAttribute(QStringLiteral("first"), 5);
    rows.setAttribute(QStringLiteral("count"), 999999999);
    // The step node is left out, named; nothing reads past the file.
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> p = readBack(doc, &r);
    QVERIFY2(p, qPrintable(r.message));
    QCOMPARE(r.leftOut.size(), 1);
    QVERIFY2(r.leftOut[0].contains(QLatin1String("SelectedRows")), qPrintable(r.leftOut[0]));
    // Only the step with the bad list is missing; the project around it was still returned.
    for (const NodeBase* n : p->GetChildrenAll())
        QVERIFY(n->GetNodeType() != NodeType::StepAnomalyDetection);
}

QTEST_GUILESS_MAIN(TestPatternHostile)
#include "test_pattern_hostile.moc"
