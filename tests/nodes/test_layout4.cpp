// The four-pane layout node: references to up to four nodes of its project
// that survive a project file and follow a copy.
#include <QtTest>

#include <QTemporaryDir>

#include "nodes/io/FileFormatError.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeLayout4.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"

using namespace KVB::Interfaces;

class TestLayout4 : public QObject
{
    Q_OBJECT
private slots:
    void panesSurviveProjectFile();
    void copyRefersToCopiedNodes();
    void atMostFourPanes();
};

void TestLayout4::panesSurviveProjectFile()
{
    NodeProject project(QStringLiteral("P"));
    auto* a = new NodeFolder(NodeType::FolderData, QStringLiteral("A"), &project);
    auto* b = new NodeFolder(NodeType::FolderData, QStringLiteral("B"), &project);
    auto* layout = new NodeLayout4(QStringLiteral("L"), &project);
    // The null in the middle is an empty pane and has to keep its place, so b stays third. The
    // list also keeps its length of three and is not padded to four.
    QVERIFY(layout->setSubNodeList({a, nullptr, b}));
    QCOMPARE(layout->getSubNodeList(), (QList<NodeBase*>{a, nullptr, b}));
    QCOMPARE(std::unique_ptr<NodeBase>(NodeFactrory::CreateNode(NodeType::Layout4))->GetNodeType(), NodeType::Layout4);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.nzk"));
    QVERIFY(ProjectFile::save(&project, path).ok());
    ProjectFile::Result result;
    std::unique_ptr<NodeProject> read = ProjectFile::read(path, &result);
    QVERIFY2(read, qPrintable(result.message));
    // Children come back in the order they were created, A, B, then the layout, hence index 2.
    auto* readLayout = qobject_cast<NodeLayout4*>(read->GetChildren().at(2));
    QVERIFY(readLayout);
    const QList<NodeBase*> panes = readLayout->getSubNodeList();
    QCOMPARE(panes.size(), 3);
    // The panes must point at nodes of the project just read, not at those of the one still in
    // memory.
    QCOMPARE(panes.at(0), read->GetChildren().at(0));
    QCOMPARE(panes.at(1), nullptr);
    QCOMPARE(panes.at(2), read->GetChildren().at(1));

    // A pane whose node is deleted becomes empty.
    read->RemoveChildNode(read->GetChildren().at(0));
    // readLayout stays usable although its own index in the project has dropped from 2 to 1. The
    // pane list does not close up: the first place remains, now null.
    QCOMPARE(readLayout->getSubNodeList().at(0), nullptr);
}

// A reference to a node inside the copied folder must move to that node's copy, while one to a
// node outside keeps its target. Here the first pane changes from inside to the copy's first
// child, and the second still refers to outside.
void TestLayout4::copyRefersToCopiedNodes()
{
    NodeProject project(QStringLiteral("P"));
    auto* folder = new NodeFolder(NodeType::FolderData, QStringLiteral("F"), &project);
    auto* inside = new NodeFolder(NodeType::FolderOverview, QStringLiteral("in"), folder);
    auto* outside = new NodeFolder(NodeType::FolderOverview, QStringLiteral("out"), &project);
    auto* layout = new NodeLayout4(QStringLiteral("L"), folder);
    QVERIFY(layout->setSubNodeList({inside, outside}));

    NodeBase* copy = folder->Clone();
    // The copy joins the project before its panes are looked up, so that it and outside belong to
    // the same tree.
    project.PushBackChildNode(copy);
    auto* copiedLayout = qobject_cast<NodeLayout4*>(copy->GetChildren().at(1));
    QVERIFY(copiedLayout);
    QCOMPARE(copiedLayout->getSubNodeList(), (QList<NodeBase*>{copy->GetChildren().at(0), outside}));
}

void TestLayout4::atMostFourPanes()
{
    NodeProject project(QStringLiteral("P"));
    NodeLayout4 layout;
    // Five entries are one too many, even though they all name the same node. The whole list is
    // refused, not cut to four, so the layout stays empty.
    QVERIFY(!layout.setSubNodeList({&project, &project, &project, &project, &project}));
    QVERIFY(layout.getSubNodeList().isEmpty());

    QDomDocument doc;
    QDomElement content = doc.createElement(QStringLiteral("Content"));
    // The reader has to keep the same limit. Each pane carries the GUID of an existing node, so
    // the test does not depend on an unknown reference.
    for (int i = 0; i < 5; ++i) {
        QDomElement pane = doc.createElement(QStringLiteral("Pane"));
        pane.setAttribute(QStringLiteral("GUID"), project.GetGUID());
        content.appendChild(pane);
    }
    QVERIFY_EXCEPTION_THROWN(layout.ReadFromXML_Content(content), FileFormatError);
    // After the exception no pane may remain, not even the four that would have fitted.
    QVERIFY(layout.getSubNodeList().isEmpty());
}

QTEST_GUILESS_MAIN(TestLayout4)
#include "test_layout4.moc"
