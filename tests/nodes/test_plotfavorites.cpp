/*
 * Tests the favourites folder of a project, which takes both entries that refer to another node
 * and whole copies of plots, and remembers when each child was added. The tests cover references
 * to deleted nodes, the two sort orders, and whether references and times survive a project file
 * and a clone. The last test works on the XML directly, with the times removed and then with an
 * invalid one.
 */
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include "nodes/io/FileFormatError.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFoldProjectFavorites.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/io/ProjectFile.h"
#include "support/TestFixtures.h"

using namespace KVB::Interfaces;

namespace {
// Gives the names of the direct children in their present order, which is how the tests see the
// effect of a sort.
QStringList names(const NodeBase* n)
{
    QStringList out;
    for (const NodeBase* c : n->GetChildren())
        out << c->GetName();
    return out;
}
} // namespace

// Each test builds its own folder, so the slots do not depend on each other's order.
class TestPlotFavorites : public QObject
{
    Q_OBJECT
private slots:
    void folderEntriesAndCopies();
    void sorting();
    void survivesFileAndCopy();
    void timesInFiles();
};

void TestPlotFavorites::folderEntriesAndCopies()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    // The plot is created inside the matrix's plot folder, which owns it; the favourites entry
    // below only points to it.
    auto* plot = new NodeMatrixRowSetPlot("Line", PlotRowFirst, PlotLine, m, m->getRowGUIDs().mid(0, 3),
                                          m->GetSubNode(NodeType::FolderPlots, true));
    auto* folder = qobject_cast<NodeFoldProjectFavorites*>(project.GetSubNode(NodeType::FolderFavorites, true));
    QVERIFY(folder);
    QCOMPARE(folder->GetName(), QString("Favorites"));

    // An entry refers to a node; an empty name takes the node's.
    auto* entry = new NodeProjectFavorites(QString(), plot, m, folder);
    QCOMPARE(entry->GetName(), QString("Line"));
    QCOMPARE(entry->getNode(), plot);
    QCOMPARE(entry->getAncestorNode(), m);
    QCOMPARE(entry->GetNodeType(), NodeType::FavoriteEntry);
    QVERIFY(!NodeType::isFolder(entry->GetNodeType()));

    // The plot widget's favourite: a copy of the plot, twice gives two copies.
    folder->PushBackChildNode(plot->Clone());
    folder->PushBackChildNode(plot->Clone());
    QCOMPARE(folder->GetChildren().size(), 3);
    QVERIFY(folder->GetChildren().at(1) != folder->GetChildren().at(2));
    QVERIFY(folder->addedTime(folder->GetChildren().at(2)).isValid());

    // An entry whose node is deleted refers to nothing.
    m->GetSubNode(NodeType::FolderPlots, false)->RemoveChildNode(plot);
    QVERIFY(!entry->getNode());
    QCOMPARE(entry->getAncestorNode(), m);
}

void TestPlotFavorites::sorting()
{
    NodeProject project;
    auto* folder = qobject_cast<NodeFoldProjectFavorites*>(project.GetSubNode(NodeType::FolderFavorites, true));
    QVERIFY(folder);
    // The names are added in an order that differs from the sorted one. Without the pause two
    // entries could get the same time, and the order by time would not be determined.
    for (const char* n : {"beta", "Alpha", "gamma", "alpha"}) {
        new NodeProjectFavorites(n, nullptr, nullptr, folder);
        QThread::msleep(3);   // distinct times
    }
    folder->sortWithName();
    QCOMPARE(names(folder), (QStringList{"Alpha", "alpha", "beta", "gamma"}));
    // The children now stand in name order, so getting the order of insertion back proves that the
    // sort uses the stored times and not the positions.
    folder->sortWithCreateTime();
    QCOMPARE(names(folder), (QStringList{"beta", "Alpha", "gamma", "alpha"}));
}

void TestPlotFavorites::survivesFileAndCopy()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    auto* folder = qobject_cast<NodeFoldProjectFavorites*>(project.GetSubNode(NodeType::FolderFavorites, true));
    // The entry added first has the later name, so the two sorts give opposite orders and neither
    // can pass by leaving the children as they are.
    auto* first = new NodeProjectFavorites("zz", m, m, folder);
    QThread::msleep(3);
    new NodeProjectFavorites("aa", nullptr, nullptr, folder);

    QTemporaryDir dir;
    QVERIFY(ProjectFile::save(&project, dir.filePath("f.nzk")).ok());
    ProjectFile::Result result;
    std::unique_ptr<NodeProject> back = ProjectFile::read(dir.filePath("f.nzk"), &result);
    QVERIFY2(back, qPrintable(result.message));
    auto* f = qobject_cast<NodeFoldProjectFavorites*>(back->GetSubNode(NodeType::FolderFavorites, false));
    QVERIFY(f);
    auto* e = qobject_cast<NodeProjectFavorites*>(back->FindNodeInWholeTree(first->GetGUID()));
    QVERIFY(e);
    QVERIFY(e->getNode());
    QCOMPARE(e->getNode()->GetGUID(), m->GetGUID());
    // The reference must lead into the project that was read, not back to the original matrix,
    // which has the same GUID and is still alive.
    QCOMPARE(e->getNode()->GetRoot(), back.get());
    // Sorting by name first puts "aa" in front; otherwise the order kept in the file could be
    // taken for a sort by time.
    f->sortWithName();
    QCOMPARE(names(f), (QStringList{"aa", "zz"}));
    f->sortWithCreateTime();   // the times came back with the file
    QCOMPARE(names(f), (QStringList{"zz", "aa"}));

    // A copy of the whole project: the copied entry refers to the copied
    // matrix, and the copied folder keeps the times.
    std::unique_ptr<NodeBase> copy(back->Clone());
    QVERIFY(copy);
    auto* cf = qobject_cast<NodeFoldProjectFavorites*>(copy->GetSubNode(NodeType::FolderFavorites, false));
    QVERIFY(cf);
    // The folder was last sorted by time before the clone, so the first child is "zz", the entry
    // that refers to a node; "aa" refers to none.
    auto* ce = qobject_cast<NodeProjectFavorites*>(cf->GetChildren().first());
    QVERIFY(ce && ce->getNode());
    QCOMPARE(ce->getNode()->GetRoot(), copy.get());
    QVERIFY(ce->getNode() != e->getNode());
    cf->sortWithName();
    cf->sortWithCreateTime();
    QCOMPARE(names(cf), (QStringList{"zz", "aa"}));
}

void TestPlotFavorites::timesInFiles()
{
    // A folder on the stack works without a project and owns the entry created under it.
    NodeFoldProjectFavorites folder;
    new NodeProjectFavorites("a", nullptr, nullptr, &folder);
    QDomDocument doc;
    QDomElement root = doc.createElement("Root");
    folder.Save2XML(doc, root);
    // The folder is saved as Node, its Content holds Added, and that holds one Child for the
    // recorded time.
    QDomElement content = root.firstChildElement("Node").firstChildElement("Content");
    QDomElement added = content.firstChildElement("Added");
    QVERIFY(!added.firstChildElement("Child").isNull());

    // A file without times: its children have none, and saving again gives
    // a file that reads back.
    content.removeChild(added);
    // QDomElement objects are handles to shared nodes, so the removal through content has also
    // changed the tree under root that is read here.
    NodeFoldProjectFavorites noTimes;
    noTimes.ReadFromXML(root);
    QCOMPARE(noTimes.GetChildren().size(), 1);
    QDomDocument doc2;
    QDomElement root2 = doc2.createElement("Root");
    noTimes.Save2XML(doc2, root2);
    NodeFoldProjectFavorites again;
    again.ReadFromXML(root2);
    QCOMPARE(again.GetChildren().size(), 1);

    // A time that is not one is refused.
    QDomElement bad = doc.createElement("Added");
    // The invalid time goes into the same content in place of the removed element, so the rest of
    // the tree is still what the folder wrote itself.
    QDomElement child = doc.createElement("Child");
    child.setAttribute("GUID", "{x}");
    child.setAttribute("Time", "yesterday");
    bad.appendChild(child);
    content.appendChild(bad);
    NodeFoldProjectFavorites hostile;
    QVERIFY_EXCEPTION_THROWN(hostile.ReadFromXML(root), FileFormatError);
}

// No window is needed for these tests, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestPlotFavorites)
#include "test_plotfavorites.moc"
