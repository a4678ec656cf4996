// What the project tree asks of the node library: the top-level node and the
// search name of a node, the description signal, a node saved alone as a
// project file (with a choice of its children), and the named parameters of
// the commands whose computations come later.
#include <QtTest>

#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>

#include "nodes/io/FileFormatError.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"

using namespace KVB::Interfaces;

class TestNodeSave : public QObject
{
    Q_OBJECT
private slots:
    void currentRootAndSearchName();
    void descriptionSignal();
    void savedNodeIsAProjectOfOneNode();
    void savedNodeLeavesOutUnchosenChildren();
    void failedSaveKeepsTheOldFile();
};

// The top-level node is the ancestor directly below the project, however deep the search starts. A
// project, or a node without a parent, is its own answer.
void TestNodeSave::currentRootAndSearchName()
{
    NodeProject project(QStringLiteral("P"));
    // The space and the tab are there for GetModifiedName, which removes white space inside the
    // name as well as at its ends: "a b\tc" becomes "abc".
    auto* m = new NodeMatrix(QStringLiteral("a b\tc"), &project);
    // Passing true creates the folder if it is not there yet, which gives the tree a middle level
    // between the matrix and the deep node.
    NodeBase* folder = m->GetSubNode(NodeType::FolderRowSets, true);
    auto* deep = new NodeBase(QStringLiteral(" x "), folder);
    QCOMPARE(deep->GetCurrentRootNode(), m);
    QCOMPARE(folder->GetCurrentRootNode(), m);
    QCOMPARE(m->GetCurrentRootNode(), m);
    QCOMPARE(project.GetCurrentRootNode(), &project);
    NodeBase alone(QStringLiteral("alone"));
    QCOMPARE(alone.GetCurrentRootNode(), &alone);
    QCOMPARE(m->GetModifiedName(), QStringLiteral("abc"));
    QCOMPARE(deep->GetModifiedName(), QStringLiteral("x"));
}

void TestNodeSave::descriptionSignal()
{
    NodeBase node(QStringLiteral("n"));
    QSignalSpy spy(&node, &NodeBase::signal_descriptionChanged);
    node.SetDescription(QStringLiteral("one"));
    node.SetDescription(QStringLiteral("one"));
    node.SetDescription(QStringLiteral("two"));
    // Three calls but two signals: setting "one" a second time changes nothing and must stay
    // silent.
    QCOMPARE(spy.count(), 2);
}

void TestNodeSave::savedNodeIsAProjectOfOneNode()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.nzk"));
    NodeProject project(QStringLiteral("P"));
    project.SetNote(QStringLiteral("project note"));
    // Values that a careless text conversion would damage: 1/3 needs all its digits, 2e-300 is
    // tiny, and -0.0 differs from 0 only in its sign bit.
    auto* m = new NodeMatrix(QStringLiteral("m"), arma::mat{{1.0 / 3.0, 2e-300}, {-0.0, 7}}, true, true, &project);
    // A sibling that must not reach the file; the single child counted after reading proves that
    // it was left out.
    new NodeMatrix(QStringLiteral("other"), arma::mat(1, 1, arma::fill::ones), false, false, &project);
    QVERIFY(ProjectFile::saveNode(&project, m, path).ok());

    ProjectFile::Result r;
    std::unique_ptr<NodeProject> read = ProjectFile::read(path, &r);
    QVERIFY2(read, qPrintable(r.message));
    // The file holds the project itself, with its GUID and note, around the one chosen node.
    QCOMPARE(read->GetGUID(), project.GetGUID());
    QCOMPARE(read->GetNote(), QStringLiteral("project note"));
    QCOMPARE(read->GetChildren().size(), 1);
    auto* copy = qobject_cast<NodeMatrix*>(read->GetChildren().first());
    QVERIFY(copy);
    QCOMPARE(copy->GetGUID(), m->GetGUID());
    // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign. The
    // matrix is 2 by 2, hence four doubles.
    QVERIFY(std::memcmp(copy->getMat()->memptr(), m->getMat()->memptr(), 4 * sizeof(double)) == 0);
    QCOMPARE(copy->getRowGUIDs(), m->getRowGUIDs());
}

void TestNodeSave::savedNodeLeavesOutUnchosenChildren()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.nzk"));
    NodeProject project(QStringLiteral("P"));
    auto* top = new NodeFolder(NodeType::FolderData, QStringLiteral("top"), &project);
    new NodeFolder(NodeType::FolderResults, QStringLiteral("keep"), top);
    auto* drop = new NodeFolder(NodeType::FolderValidation, QStringLiteral("drop"), top);
    new NodeFolder(NodeType::FolderOverview, QStringLiteral("inside drop"), drop);
    // The predicate is asked about children, and false leaves a child out. Here it refuses only
    // "drop", so "keep" remains as the single child of "top".
    QVERIFY(ProjectFile::saveNode(&project, top, path, [drop](const NodeBase* c) { return c != drop; }).ok());
    // The result argument is optional; a null pointer means the caller does not want the details.
    std::unique_ptr<NodeProject> read = ProjectFile::read(path, nullptr);
    QVERIFY(read);
    // value(0) gives a null pointer for an empty list, where first() would assert, so a lost node
    // fails in the next check instead of crashing.
    NodeBase* t = read->GetChildren().value(0);
    QVERIFY(t);
    QCOMPARE(t->GetChildren().size(), 1);
    QCOMPARE(t->GetChildren().first()->GetName(), QStringLiteral("keep"));
    // The source tree is untouched.
    QCOMPARE(top->GetChildren().size(), 2);
}

void TestNodeSave::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.nzk"));
    {
        // The inner scope closes the file, so the bytes are on disk before anything else uses the
        // path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    NodeProject project(QStringLiteral("P"));
    auto* m = new NodeMatrix(QStringLiteral("m"), arma::mat(1, 1, arma::fill::ones), false, false, &project);
    // The folder "no/such" does not exist, so no file can be created there and the status has to
    // say so.
    const ProjectFile::Result r = ProjectFile::saveNode(&project, m, dir.filePath(QStringLiteral("no/such/x.nzk")));
    QCOMPARE(r.status, ProjectFile::Status::CannotCreate);
    // Aimed at the existing old.nzk but without a project: it must fail and leave the three bytes
    // read back below as they were.
    QVERIFY(!ProjectFile::saveNode(nullptr, m, path).ok());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

QTEST_GUILESS_MAIN(TestNodeSave)
#include "test_nodesave.moc"
