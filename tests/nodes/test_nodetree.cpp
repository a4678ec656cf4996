/*
 * Builds small trees of folder nodes under a project on the stack and checks child order, refusal
 * of cycles, naming, lookup, deletion, detaching, cloning and creation by type. A parent owns its
 * children, so attached nodes are never deleted by hand; a node that was taken out, cloned or made
 * by the factory belongs to the caller. NodeHashMap is shared by all trees and finds a live node
 * by GUID wherever it hangs, while FindNodeInWholeTree stays inside one tree. Each test function
 * builds its own project, so they do not depend on each other's order.
 */
#include <QSignalSpy>
#include <QtTest>

#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeHashMap.h"
#include "nodes/core/NodeProject.h"

using namespace KVB::Interfaces;

class TestNodeTree : public QObject
{
    Q_OBJECT
private slots:
    void orderAndOwnership();
    void refusesCycles();
    void uniqueNames();
    void subNodeLookups();
    void deletionAnnouncesSubtree();
    void takeDoesNotDelete();
    void cloneGivesFreshGuids();
    void factoryUnknownType();
};

void TestNodeTree::orderAndOwnership()
{
    NodeProject p;
    auto* a = new NodeFolder(NodeType::FolderOverview, "a", &p);
    // Created without a parent, b, c and d belong to nobody until they are inserted below.
    auto* b = new NodeFolder(NodeType::FolderOverview, "b");
    auto* c = new NodeFolder(NodeType::FolderOverview, "c");
    auto* d = new NodeFolder(NodeType::FolderOverview, "d");
    p.PushBackChildNode(b);
    p.PushFrontChildNode(c);          // c a b
    p.InsertChildAfterNote(d, a);     // c a d b
    QCOMPARE(p.GetChildren(), (QList<NodeBase*>{c, a, d, b}));
    // An insert first takes the node from its old place; otherwise b would be listed twice and the
    // count would be five.
    p.InsertChildBeforeNote(b, c);    // moving an existing child: b c a d
    QCOMPARE(p.GetChildren(), (QList<NodeBase*>{b, c, a, d}));
    a->PushBackChildNode(d);          // re-parent
    QCOMPARE(d->GetParent(), a);
    // Giving d to a also removed it from the project's own list, which shrinks from four to three.
    QCOMPARE(p.GetChildren().size(), 3);
    // The path joins the names from the project down with slashes; "New Project" is the name a
    // project has by default.
    QCOMPARE(d->GetPath(), QString("New Project/a/d"));
    QCOMPARE(p.GetChildrenAll(), (QList<NodeBase*>{b, c, a, d}));
}

void TestNodeTree::refusesCycles()
{
    NodeProject p;
    auto* a = new NodeFolder(NodeType::FolderOverview, "a", &p);
    auto* b = new NodeFolder(NodeType::FolderOverview, "b", a);
    // Three ways to close a loop: a parent below its child, a node below itself, and the root
    // below its grandchild. Each is refused by the return value.
    QVERIFY(!b->PushBackChildNode(a));
    QVERIFY(!a->PushBackChildNode(a));
    QVERIFY(!b->PushBackChildNode(&p));
    // A refused call must leave the tree as it was, so a still hangs under the project.
    QCOMPARE(a->GetParent(), &p);
}

void TestNodeTree::uniqueNames()
{
    NodeProject p;
    new NodeFolder(NodeType::FolderOverview, "Line", &p);
    new NodeFolder(NodeType::FolderOverview, "Line1", &p);
    // "Line" and "Line1" are both taken, so the first free number is 2. With false a free name is
    // returned unchanged; with true a number is added even to a free name, starting at 1.
    QCOMPARE(p.AssignNewChildName("Line", false), QString("Line2"));
    QCOMPARE(p.AssignNewChildName("Scatter", false), QString("Scatter"));
    QCOMPARE(p.AssignNewChildName("Scatter", true), QString("Scatter1"));
}

void TestNodeTree::subNodeLookups()
{
    NodeProject p;
    // Folders are created on demand, other types never.
    NodeBase* f = p.GetSubNode(NodeType::FolderBatches, true);
    QVERIFY(f);
    QCOMPARE(f->GetName(), QString("Batches"));
    // Asking again returns the existing folder instead of creating a second one.
    QCOMPARE(p.GetSubNode(NodeType::FolderBatches, true), f);
    QVERIFY(!p.GetSubNode(NodeType::ProjectInfo, true));
    QVERIFY(!p.GetSubNode(NodeType::FolderPlots, false));

    auto* deep = new NodeFolder(NodeType::FolderResults, "r", f);
    deep->SetTag("Scores");
    // The node sits two levels down, under f. With false only the direct children are searched, so
    // it is found only with true.
    QVERIFY(!p.GetSubNodeByTag(NodeType::FolderResults, "Scores", false));
    QCOMPARE(p.GetSubNodeByTag(NodeType::FolderResults, "Scores", true), deep);
    // The type matches and the tag does not; both have to agree.
    QVERIFY(!p.GetSubNodeByTag(NodeType::FolderResults, "Loadings", true));

    // The search covers the whole tree from whichever node it is asked, so a deep node finds the
    // project above it.
    QCOMPARE(deep->FindNodeInWholeTree(p.GetGUID()), &p);
    QCOMPARE(p.FindNodeInWholeTree(deep->GetGUID()), deep);
    QVERIFY(!p.FindNodeInWholeTree("{nope}"));
    // A node of another tree is not found through this one.
    NodeProject other;
    QVERIFY(!other.FindNodeInWholeTree(deep->GetGUID()));
    QCOMPARE(NodeHashMap::FindNode(deep->GetGUID()), deep);
}

void TestNodeTree::deletionAnnouncesSubtree()
{
    NodeProject p;
    auto* a = new NodeFolder(NodeType::FolderOverview, "a", &p);
    auto* b = new NodeFolder(NodeType::FolderOverview, "b", a);
    // Copied beforehand because a and b are gone after RemoveChildNode; from then on only the
    // GUIDs may be used.
    const QString ga = a->GetGUID(), gb = b->GetGUID();
    QStringList announced;
    // A failing QVERIFY leaves only this lambda, before the GUID is recorded, so the list compared
    // below comes up short as well.
    auto record = [&](QString g) {
        // Both nodes are still whole while announced.
        QVERIFY(NodeHashMap::FindNode(ga));
        QVERIFY(NodeHashMap::FindNode(gb));
        announced << g;
    };
    connect(a, &NodeBase::aboutToBeDeleted, this, record);
    connect(b, &NodeBase::aboutToBeDeleted, this, record);
    QVERIFY(p.RemoveChildNode(a));
    // The parent is announced before its child, and both before either of them leaves the map.
    QCOMPARE(announced, (QStringList{ga, gb}));
    QVERIFY(p.GetChildren().isEmpty());
    QVERIFY(!NodeHashMap::FindNode(ga));
    QVERIFY(!NodeHashMap::FindNode(gb));
}

void TestNodeTree::takeDoesNotDelete()
{
    NodeProject p;
    auto* a = new NodeFolder(NodeType::FolderOverview, "a", &p);
    QSignalSpy spy(a, &NodeBase::aboutToBeDeleted);
    // Ownership passes to the caller with the returned pointer, and nothing is announced because
    // the node lives on.
    QCOMPARE(p.takeChildNode(a), a);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!a->GetParent());
    delete a;
    // The spy keeps its records after the node is gone, and a plain delete without a parent
    // announces the node too.
    QCOMPARE(spy.count(), 1);
}

void TestNodeTree::cloneGivesFreshGuids()
{
    NodeProject p;
    auto* a = new NodeFolder(NodeType::FolderResults, "a", &p);
    a->SetTag("t");
    a->SetNote("note");
    auto* b = new NodeFolder(NodeType::FolderPlots, "b", a);
    // The copy has no parent to own it, so the caller must.
    std::unique_ptr<NodeBase> copy(a->Clone());
    QVERIFY(copy);
    QCOMPARE(copy->GetNodeType(), NodeType::FolderResults);
    QCOMPARE(copy->GetName(), QString("a"));
    QCOMPARE(copy->GetTag(), QString("t"));
    QCOMPARE(copy->GetNote(), QString("note"));
    QVERIFY(!copy->GetParent());
    // NodeHashMap looks nodes up by GUID, so a copy sharing one with its source could not be told
    // apart. The children need fresh GUIDs for the same reason.
    QVERIFY(copy->GetGUID() != a->GetGUID());
    QCOMPARE(copy->GetChildren().size(), 1);
    QCOMPARE(copy->GetChildren().first()->GetName(), b->GetName());
    QVERIFY(copy->GetChildren().first()->GetGUID() != b->GetGUID());
}

void TestNodeTree::factoryUnknownType()
{
    // An unknown type code gives a null pointer, which callers have to check; a known one gives a
    // node already carrying the default name of its type.
    QVERIFY(!NodeFactrory::CreateNode(0x7fffffff));
    std::unique_ptr<NodeBase> f(NodeFactrory::CreateNode(NodeType::FolderRowSets));
    QVERIFY(f);
    QCOMPARE(f->GetName(), QString("RSets"));
}

QTEST_GUILESS_MAIN(TestNodeTree)
#include "test_nodetree.moc"
