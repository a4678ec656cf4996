// Window bases: titles, the node binding, closing, and the four-pane layout
// window with its pane windows.
#include <QCloseEvent>
#include <QPointer>
#include <QSplitter>
#include <QTest>

#include "base/MdiChild.h"
#include "app/MdiChild4.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeLayout4.h"
#include "nodes/core/NodeProject.h"

using namespace KVB::Interfaces;

namespace {

// Inherits the base constructors, so it differs from a plain MdiChild only in its mayClose()
// answer. That lets the closing test compare a window that agrees to close with one that refuses.
class RefusingChild : public MdiChild
{
public:
    using MdiChild::MdiChild;
    bool mayClose() override { return false; }
};

// Closing a window with WA_DeleteOnClose only posts a deferred delete. The tests do not return to
// an event loop between close() and their checks, so this delivers the pending deletes for all
// receivers at once; without it the QPointers would still be set.
void deleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMdiChild : public QObject
{
    Q_OBJECT
private slots:
    void titleFollowsTheNode();
    void closingDeletesUnlessRefused();
    void layoutWindowFillsItsPanes();
    void layoutWindowOfOtherNodesIsEmpty();
    void paneWindowByNodeKind_data();
    void paneWindowByNodeKind();
};

void TestMdiChild::titleFollowsTheNode()
{
    // With no node the window title stays empty, while title() falls back to "Untitled". The
    // object can live on the stack despite WA_DeleteOnClose because it is never closed here.
    MdiChild untitled(nullptr);
    QVERIFY(untitled.windowTitle().isEmpty());
    QCOMPARE(untitled.title(), QStringLiteral("Untitled"));
    QVERIFY(!untitled.node());
    QVERIFY(untitled.testAttribute(Qt::WA_DeleteOnClose));

    // Allocated with new because the test deletes the node while the window bound to it is still
    // alive.
    auto* project = new NodeProject(QStringLiteral("Wheat"));
    MdiChild window(project);
    QCOMPARE(window.windowTitle(), QStringLiteral("Wheat"));
    QCOMPARE(window.node(), project);
    // The linked node is a second binding, separate from node(): it starts out null even though
    // the constructor was given a node.
    QVERIFY(!window.linkedNode());
    NodeFolder linked(NodeType::FolderData);
    window.setLinkedNode(&linked);
    QCOMPARE(window.linkedNode(), &linked);

    // A renamed node: the window title stays, title() follows.
    project->SetName(QStringLiteral("Corn"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Wheat"));
    QCOMPARE(window.title(), QStringLiteral("Corn"));

    // A destroyed node leaves no dangling pointer behind.
    delete project;
    QVERIFY(!window.node());
    QCOMPARE(window.title(), QStringLiteral("Untitled"));
}

void TestMdiChild::closingDeletesUnlessRefused()
{
    // QPointer turns null when its object is destroyed, so it can report the deletion without
    // touching freed memory.
    QPointer<MdiChild> window = new MdiChild(nullptr);
    window->show();
    QVERIFY(window->close());
    deleteDeferred();
    QVERIFY(!window);

    QPointer<MdiChild> refusing = new RefusingChild(nullptr);
    refusing->show();
    // A refusal has to show in three ways: close() returns false, no delete was posted, and the
    // window is still visible.
    QVERIFY(!refusing->close());
    deleteDeferred();
    QVERIFY(refusing);
    QVERIFY(refusing->isVisible());
    // A refusing window is never deleted by closing, so the test frees it by hand.
    delete refusing;
}

void TestMdiChild::layoutWindowFillsItsPanes()
{
    NodeProject project(QStringLiteral("P"));
    auto* plain = new NodeBase(QStringLiteral("plain"), &project);
    auto* nested = new NodeLayout4(QStringLiteral("inner"), &project);
    auto* layout = new NodeLayout4(QStringLiteral("outer"), &project);
    // Three panes: top left, an empty top right, bottom left.
    QVERIFY(layout->setSubNodeList({plain, nullptr, nested}));

    QPointer<MdiChild4> window = new MdiChild4(layout);
    QCOMPARE(window->windowTitle(), QStringLiteral("outer"));
    // The null entry is kept, so a node's index still tells its pane. The extra parentheses stop
    // the macro from splitting the braced list at its commas.
    QCOMPARE(window->subNodeList(), (QList<NodeBase*>{plain, nullptr, nested}));
    // The search is limited to direct children because the two row splitters, and those of the
    // nested layout window, sit deeper and would match as well.
    auto* outer = window->findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(outer);
    QCOMPARE(outer->orientation(), Qt::Vertical);
    QCOMPARE(outer->count(), 2);
    auto* top = qobject_cast<QSplitter*>(outer->widget(0));
    auto* bottom = qobject_cast<QSplitter*>(outer->widget(1));
    QVERIFY(top && bottom);
    // Indexes 0 and 1 belong to the top row, 2 and 3 to the bottom. Here index 1 is null and index
    // 3 is absent, so each row holds one widget and an empty pane gets no placeholder.
    QCOMPARE(top->count(), 1);
    QCOMPARE(bottom->count(), 1);
    QPointer<MdiChild> topLeft = qobject_cast<MdiChild*>(top->widget(0));
    // MdiChild4 is itself an MdiChild, so the first cast alone would also accept a layout window;
    // the second cast rules that out.
    QVERIFY(topLeft && !qobject_cast<MdiChild4*>(topLeft));
    QCOMPARE(topLeft->node(), plain);
    QPointer<MdiChild4> bottomLeft = qobject_cast<MdiChild4*>(bottom->widget(0));
    QVERIFY(bottomLeft);
    QCOMPARE(bottomLeft->node(), nested);
    for (QSplitter* s : {outer, top, bottom}) {
        QVERIFY(!s->opaqueResize());
        for (int i = 0; i < s->count(); ++i)
            QVERIFY(!s->isCollapsible(i));
    }

    // Its title is the window title, not the node's name.
    window->setWindowTitle(QStringLiteral("Four views"));
    QCOMPARE(window->title(), QStringLiteral("Four views"));

    // Closing the layout window closes its panes; the nodes stay.
    window->show();
    QVERIFY(window->close());
    deleteDeferred();
    QVERIFY(!window);
    // The panes are child widgets of the layout window and go with it, while the project still
    // counts its three nodes.
    QVERIFY(!topLeft);
    QVERIFY(!bottomLeft);
    QCOMPARE(project.GetChildren().size(), 3);
}

void TestMdiChild::layoutWindowOfOtherNodesIsEmpty()
{
    NodeFolder folder(NodeType::FolderData, QStringLiteral("Data"));
    // A node that is not a layout still sets the window title, but gives no sub-nodes, no Qt
    // layout and no child widgets.
    MdiChild4 window(&folder);
    QCOMPARE(window.windowTitle(), QStringLiteral("Data"));
    QVERIFY(window.subNodeList().isEmpty());
    QVERIFY(!window.layout());
    QVERIFY(window.findChildren<QWidget*>().isEmpty());

    MdiChild4 none(nullptr);
    QVERIFY(none.findChildren<QWidget*>().isEmpty());
}

void TestMdiChild::paneWindowByNodeKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("window");
    QTest::newRow("plain node") << int(NodeType::Unknown) << "MdiChild";
    QTest::newRow("layout") << int(NodeType::Layout4) << "MdiChild4";
    QTest::newRow("folder") << int(NodeType::FolderData) << "";
    QTest::newRow("project information") << int(NodeType::ProjectInfo) << "";
}

void TestMdiChild::paneWindowByNodeKind()
{
    QFETCH(int, type);
    QFETCH(QString, window);
    QVERIFY(!MdiChild4::createChildWindow(nullptr));
    // The Unknown row builds a NodeBase directly; the other rows go through the factory.
    std::unique_ptr<NodeBase> node(type == NodeType::Unknown ? new NodeBase(QStringLiteral("n"))
                                                             : NodeFactrory::CreateNode(type));
    QVERIFY(node);
    // Declared after the node, so the window is destroyed first and never outlives the node it is
    // bound to.
    std::unique_ptr<MdiChild> child(MdiChild4::createChildWindow(node.get()));
    // className() gives the class of the actual object, so an MdiChild4 is not mistaken for its
    // base. Without a window there is no meta-object to ask, hence the QString() branch and the
    // guard below.
    QCOMPARE(child ? QString::fromLatin1(child->metaObject()->className()) : QString(), window);
    if (child)
        QCOMPARE(child->node(), node.get());
}

QTEST_MAIN(TestMdiChild)
#include "test_mdichild.moc"
