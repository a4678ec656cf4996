// The earlier main window's node windows: the node-type table of the window
// factory, windows as sub-windows of the document area, the tree and the
// active window following each other, closing groups of windows, the window
// menu, the sample database page and the plot page of the ribbon.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "app/MdiChildStartPage.h"
#include "base/MdiChild.h"
#include "base/WindowFactory.h"
#include "legacy/MainWindow.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot3dview/MdiChildMatrixPlot_3D.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "sampledb/database.h"
#include "tables/MdiChildMatrix.h"

using namespace KVB::Interfaces;

namespace {

// A node of any type code.
class CodedNode : public NodeBase
{
public:
    // The name is fixed, and since windows take their title from the node's name, closeGroups
    // finds such a window under the title "coded".
    CodedNode(int code, NodeBase* parent)
        : NodeBase(QStringLiteral("coded"), parent), m_code(code)
    {
    }
    int GetNodeType() const override { return m_code; }

private:
    int m_code;
};

// A window that never agrees to close.
class StubbornWindow : public MdiChild
{
public:
    using MdiChild::MdiChild;
    // The refusal counts only where a closing path asks: closeGroups expects this window to
    // survive slot_closeAll but to go with slot_closeOthers.
    bool mayClose() override { return false; }
};
// Must differ from the codes listed in factoryCodes_data, because the test type and the program's
// own types are registered in the same factory instance.
constexpr int kStubbornType = 0x7f0001;

// The checks look at windows, names and node pointers and never at the numbers, so random values
// in 3 rows and 4 columns will do.
NodeMatrix* addMatrix(NodeBase* project, const QString& name)
{
    arma::mat values(3, 4, arma::fill::randu);
    return new NodeMatrix(name, values, true, true, project);
}

// The plot goes into a folder under the matrix, not straight under the project, so it lies in the
// subtree that leaves with the matrix.
NodeMatrixSubSetPlot* addPlot(NodeMatrix* m)
{
    NodeBase* folder = m->GetSubNode(NodeType::FolderPlots, true);
    return new NodeMatrixSubSetPlot(QStringLiteral("Line"), PlotRowFirst, PlotLine, m, m->getRowGUIDs(),
                                    m->getColGUIDs(), folder);
}

// Deletes a node as the program does, inside a reset of the tree model.
void removeNode(MainWindow& w, NodeBase* node)
{
    // The reset brackets the removal, so attached views discard what they hold about the old tree
    // and read it afresh. The node needs a parent, since the removal goes through it.
    w.treeModel()->beginResetModel();
    node->GetParent()->RemoveChildNode(node);
    w.treeModel()->endResetModel();
}

// Creation order keeps the result independent of which window is active or on top, so it can be
// compared with fixed lists.
QStringList titles(QMdiArea* area)
{
    QStringList out;
    for (QMdiSubWindow* s : area->subWindowList(QMdiArea::CreationOrder))
        out << s->widget()->windowTitle();
    return out;
}

// Separators are left out, so a position in the result counts real entries only.
QStringList actionTexts(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        if (!a->isSeparator())
            out << a->text();
    return out;
}

} // namespace

// Apart from factoryCodes, which runs on m_window, the tests build a MainWindow of their own, so
// windows and nodes left by one cannot disturb the next. They still share what belongs to the
// process: the window factory, the settings location and the layout direction.
class TestMainWindowLegacyWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void factoryCodes_data();
    void factoryCodes();
    void nodeWindowAsSubWindow();
    void treeAndWindowFollowEachOther();
    void favouritesEntry();
    void closeGroups();
    void windowMenu();
    void databasePageOnce();
    void ribbonFollowsActiveWindow();
    void projectPaneCheckBox();
    void createRangeDialog();
    void cleanupTestCase();

private:
    // Declared before m_window and so destroyed after it; the folder outlives the window that uses
    // the settings in it.
    QTemporaryDir m_settings;
    // Serves all 147 rows of factoryCodes. No row may leave a sub-window in it, because the rows
    // without a window expect an empty document area.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowLegacyWindows::initTestCase()
{
    // Both redirections come before the first MainWindow, since QSettings::setPath affects only
    // settings objects created after it.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    WindowFactory::instance().add(kStubbornType, [](NodeBase* node) -> MdiChild* { return new StubbornWindow(node); });
    // The window fills the factory.
    m_window = std::make_unique<MainWindow>();
}

void TestMainWindowLegacyWindows::cleanupTestCase()
{
    m_window.reset();
}

// Every code of the node-type table has a window; the codes left out have none.
void TestMainWindowLegacyWindows::factoryCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("hasWindow");
    QList<int> codes{0x0, 0x2, 0x200, 0x207, 0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 0x208, 0x209, 0x210, 0x208001,
                     0x213010, 0x214010, 0x209101, 0x209102};
    // Puts a prefix above a last byte: 0x2011 shifted by 8 bits is 0x201100, and with 0x0a it
    // gives 0x20110a. A last value above 0xff would run into the prefix.
    auto family = [&codes](int prefix, std::initializer_list<int> last) {
        for (int ss : last)
            codes << (prefix << 8 | ss);
    };
    family(0x2011, {0x08, 0x0a, 0x12, 0x13, 0x14, 0x15, 0x17, 0x18, 0x19});
    family(0x2021, {0x03, 0x05, 0x06, 0x0a, 0x0e, 0x1e, 0x1f, 0x20, 0x22, 0x23, 0x24, 0x25});
    family(0x20a1, {0x06, 0x0a, 0x0e, 0x1e, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26});
    family(0x20b1, {0x06, 0x0e, 0x0f, 0x1e, 0x1f, 0x20});
    family(0x20e1, {0x06, 0x0e, 0x1e, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28});
    family(0x20f1, {0x06, 0x0e});
    // Two closed ranges with a gap between them: 14 codes up to 0x20f12b, then 11 from 0x20f13e
    // on.
    for (int ss = 0x1e; ss <= 0x2b; ++ss)
        codes << (0x20f100 | ss);
    for (int ss = 0x3e; ss <= 0x48; ++ss)
        codes << (0x20f100 | ss);
    // 0x40100c is skipped here and comes back below among the codes without a window, so this loop
    // adds 31 codes, not 32.
    for (int ss = 0x00; ss <= 0x1f; ++ss)
        if (ss != 0x0c)
            codes << (0x401000 | ss);
    for (int ss = 0x21; ss <= 0x2a; ++ss)
        codes << (0x401000 | ss);
    codes << 0x401030 << 0x401031;
    // Catches slips in the lists: 18 single codes, 54 from the families, 25 and 41 from the ranges
    // and 2 more make 140. A code added above needs this number raised too.
    QCOMPARE(codes.size(), 140);
    for (int code : codes)
        QTest::addRow("0x%x", code) << code << true;
    // The holes in the 0x401000 block. A code that gains a window has to move from here to the
    // lists above.
    for (int code : {0x40100c, 0x401020, 0x40102b, 0x40102c, 0x40102d, 0x40102e, 0x40102f})
        QTest::addRow("0x%x none", code) << code << false;
}

void TestMainWindowLegacyWindows::factoryCodes()
{
    QFETCH(int, code);
    QFETCH(bool, hasWindow);
    MainWindow& w = *m_window;
    // For a code with a window this lookup is the whole test. No window is built, so the row
    // proves the registration and nothing about the window itself.
    QCOMPARE(WindowFactory::instance().has(code), hasWindow);
    if (!hasWindow) {
        // Both modes of createMdiChild must answer an unregistered code with null, and choosing
        // such a node must leave the area empty.
        CodedNode node(code, nullptr);
        QVERIFY(!w.createMdiChild(&node));
        QVERIFY(!w.createMdiChild(&node, true));
        w.on_currentNodeChanged(&node);
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
    }
}

void TestMainWindowLegacyWindows::nodeWindowAsSubWindow()
{
    MainWindow w;
    NodeMatrix* m = addMatrix(w.getProject(), QStringLiteral("data"));
    w.update_currentProject();

    MdiChild* child = w.createMdiChild(m);
    QVERIFY(qobject_cast<MdiChildMatrix*>(child));
    QMdiSubWindow* sub = w.findMdiSubWindow(m);
    QVERIFY(sub);
    QCOMPARE(sub->widget(), static_cast<QWidget*>(child));
    QVERIFY(!sub->windowIcon().isNull());
    // The system menu may begin with other entries, so only the last five texts are compared.
    QCOMPARE(actionTexts(sub->systemMenu()->actions()).mid(actionTexts(sub->systemMenu()->actions()).size() - 5),
             (QStringList{"Close Others", "Close Left", "Close Right", "Close all", "Title Windows"}));

    // Detached: not a sub-window, not shown, the caller's; a 2-D plot window
    // has no ribbon groups then, a 3-D one has them.
    NodeMatrixSubSetPlot* plot = addPlot(m);
    // The unique_ptr can own the window only because no parent would delete it as well, which the
    // check of parent() confirms.
    std::unique_ptr<MdiChild> detached(w.createMdiChild(plot, true));
    auto* plotWindow = qobject_cast<MdiChildMatrixPlot*>(detached.get());
    QVERIFY(plotWindow);
    QVERIFY(!plotWindow->parent() && !plotWindow->isVisible());
    QVERIFY(!plotWindow->markingGroup());
    QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
    auto* plot3 = new NodeMatrixSubSetPlot_3D(QStringLiteral("3D"), PlotRowFirst, Plot3DScatter, m, m->getRowGUIDs(),
                                              m->getColGUIDs(), m->GetSubNode(NodeType::FolderPlots, true));
    std::unique_ptr<MdiChild> detached3(w.createMdiChild(plot3, true));
    auto* window3 = qobject_cast<MdiChildMatrixPlot_3D*>(detached3.get());
    QVERIFY(window3 && window3->markGroup());
    // Both plots lie under the matrix, so their windows go before the matrix is removed below.
    detached.reset();
    detached3.reset();

    // Renaming the node retitles its window; deleting it closes the window.
    m->SetName(QStringLiteral("renamed"));
    QCOMPARE(sub->windowTitle(), QStringLiteral("renamed"));
    // The sub-window may be destroyed only once events are processed, so the test waits for it. A
    // QPointer turns null at that moment, whereas sub would be left dangling.
    QPointer<QMdiSubWindow> guard(sub);
    removeNode(w, m);
    QTRY_VERIFY(!guard);
    QVERIFY(w.mdiArea()->subWindowList().isEmpty());
}

void TestMainWindowLegacyWindows::treeAndWindowFollowEachOther()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    NodeMatrix* a = addMatrix(w.getProject(), QStringLiteral("a"));
    NodeMatrix* b = addMatrix(w.getProject(), QStringLiteral("b"));
    w.update_currentProject();
    ProjectTreeView* view = w.projectPane()->treeView();

    // The tree opens a node's window once and activates it later.
    QVERIFY(QMetaObject::invokeMethod(&w, "on_currentNodeChanged", Q_ARG(KVB::Interfaces::NodeBase*, a)));
    // A direct call to the same slot; the call by name above also shows that it can be reached
    // through the meta-object system.
    w.on_currentNodeChanged(b);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(w.mdiArea()->activeSubWindow(), w.findMdiSubWindow(b));
    // a has a window already, so the count stays at 2 and only the activation moves.
    w.on_currentNodeChanged(a);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(w.mdiArea()->activeSubWindow(), w.findMdiSubWindow(a));
    QCOMPARE(view->currentNode(), static_cast<NodeBase*>(a));

    // The active window makes its node the tree's current node.
    w.setActiveSubWindow(w.findMdiSubWindow(b));
    QCOMPARE(view->currentNode(), static_cast<NodeBase*>(b));
    // Something that is no sub-window leaves none active.
    QWidget other;
    w.setActiveSubWindow(&other);
    QVERIFY(!w.mdiArea()->activeSubWindow());

    // A node opened by its GUID, as the imports do.
    NodeMatrix* c = addMatrix(w.getProject(), QStringLiteral("c"));
    w.update_open_currentProject(c->GetGUID());
    QVERIFY(w.findMdiSubWindow(c));
    QCOMPARE(view->currentNode(), static_cast<NodeBase*>(c));

    // Enter in the tree opens the current node's window too.
    w.slot_closeAll();
    // All windows have to be gone first, or the one found after the key press could be a's old
    // one.
    QVERIFY(w.mdiArea()->subWindowList().isEmpty());
    view->expand_item(a->GetGUID());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(w.findMdiSubWindow(a));
}

void TestMainWindowLegacyWindows::favouritesEntry()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    NodeMatrix* m = addMatrix(w.getProject(), QStringLiteral("data"));
    // The entry stands in the project beside the matrix it refers to. Its window is looked up by
    // the matrix but carries the entry's title and link.
    auto* entry = new NodeProjectFavorites(QStringLiteral("Favourite"), m, nullptr, w.getProject());
    w.update_currentProject();

    w.on_currentNodeChanged(entry);
    QMdiSubWindow* sub = w.findMdiSubWindow(m);
    QVERIFY(sub);
    auto* child = qobject_cast<MdiChild*>(sub->widget());
    QCOMPARE(child->windowTitle(), QStringLiteral("Favourite"));
    QCOMPARE(child->linkedNode(), static_cast<NodeBase*>(entry));
    // The entry, not the node, is what the tree shows for that window.
    w.setActiveSubWindow(nullptr);
    // No window may be active before sub is activated again: activating the window that is already
    // active announces no change, and the tree check below would prove nothing.
    w.mdiArea()->setActiveSubWindow(nullptr);
    w.mdiArea()->setActiveSubWindow(sub);
    QCOMPARE(w.projectPane()->treeView()->currentNode(), static_cast<NodeBase*>(entry));
    // The same node chosen again through its entry makes no second window.
    w.on_currentNodeChanged(entry);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 1);

    // Removing the entry has to close the window although it is looked up by the matrix, while the
    // matrix stays in the project.
    QPointer<QMdiSubWindow> guard(sub);
    removeNode(w, entry);
    QTRY_VERIFY(!guard);
    QVERIFY(w.getProject()->GetChildren().contains(m));
}

void TestMainWindowLegacyWindows::closeGroups()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    QList<NodeMatrix*> nodes;
    // Sets up n new windows titled m0, m1 and so on. Old windows close before their nodes are
    // removed, and the list is cleared last because the removal walks it. A window that refuses to
    // close would stay, so the stubborn one appears only after the last call.
    auto open = [&](int n) {
        w.slot_closeAll();
        for (NodeMatrix* m : nodes)
            removeNode(w, m);
        nodes.clear();
        for (int i = 0; i < n; ++i) {
            nodes << addMatrix(w.getProject(), QStringLiteral("m%1").arg(i));
            w.createMdiChild(nodes.last());
        }
        w.update_currentProject();
    };
    auto activate = [&](int i) { w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(nodes.at(i))); };

    struct Case
    {
        const char* slot;
        int active;
        QStringList left;
    };
    // Left and right mean earlier and later creation. With index 2 active, slot_closeLeft closes
    // m0 and m1 and keeps m2 and m3. The first two cases start at an end, where there is nothing
    // to close.
    const Case cases[] = {
        {"slot_closeLeft", 0, {"m0", "m1", "m2", "m3"}},
        {"slot_closeRight", 3, {"m0", "m1", "m2", "m3"}},
        {"slot_closeLeft", 2, {"m2", "m3"}},
        {"slot_closeRight", 1, {"m0", "m1"}},
        {"slot_closeOthers", 2, {"m2"}},
    };
    for (const Case& c : cases) {
        open(4);
        activate(c.active);
        QMdiSubWindow* active = w.mdiArea()->activeSubWindow();
        // invokeMethod returns false for a name it cannot find, so a misspelt slot fails here even
        // in the cases where no window should close.
        QVERIFY(QMetaObject::invokeMethod(&w, c.slot));
        // Read without running the event loop, so closed windows must have left the area by the
        // time the slot returns.
        QCOMPARE(titles(w.mdiArea()), c.left);
        QCOMPARE(w.mdiArea()->activeSubWindow(), active);
    }

    // The groups close without asking the windows; "Close all" asks each.
    open(2);
    // Its window comes third, after m0 and m1. With m0 active, slot_closeOthers removes both
    // others although this one refuses.
    CodedNode* stubbornNode = new CodedNode(kStubbornType, w.getProject());
    QVERIFY(w.createMdiChild(stubbornNode));
    activate(0);
    w.slot_closeOthers();
    QCOMPARE(titles(w.mdiArea()), QStringList{QStringLiteral("m0")});
    QVERIFY(w.createMdiChild(stubbornNode));
    // Now m0 and a new stubborn window are open. The refusal is respected here, so only m0 goes.
    w.slot_closeAll();
    QCOMPARE(titles(w.mdiArea()), QStringList{QStringLiteral("coded")});
    // The tree still follows the active window after "Close all".
    QVERIFY(w.createMdiChild(nodes.at(1)));
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(nodes.at(1)));
    QCOMPARE(w.projectPane()->treeView()->currentNode(), static_cast<NodeBase*>(nodes.at(1)));
}

void TestMainWindowLegacyWindows::windowMenu()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    QList<NodeMatrix*> nodes;
    // Ten windows are one more than there are single digits, so both forms of the entry text
    // occur.
    for (int i = 0; i < 10; ++i) {
        nodes << addMatrix(w.getProject(), QStringLiteral("w%1").arg(i));
        w.createMdiChild(nodes.last());
    }
    w.update_currentProject();
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(nodes.at(4)));
    // Comes after the activation, because the check mark on the fifth entry has to reflect it.
    w.updateWindowMenu();
    const QList<QAction*> actions = w.windowMenu()->actions();
    QCOMPARE(actions.size(), 10);
    for (int i = 0; i < 10; ++i) {
        // Index 4 gives "&5    w4", where the ampersand makes the digit the entry's mnemonic.
        // Index 9 would need two digits, so its text has no mnemonic and two spaces instead of
        // four.
        const QString expected = i < 9 ? QStringLiteral("&%1    w%2").arg(i + 1).arg(i)
                                       : QStringLiteral("10  w9");
        QCOMPARE(actions.at(i)->text(), expected);
        QCOMPARE(actions.at(i)->isChecked(), i == 4);
    }
    // An entry brings its window forward.
    actions.at(9)->trigger();
    QCOMPARE(w.mdiArea()->activeSubWindow(), w.findMdiSubWindow(nodes.at(9)));
}

void TestMainWindowLegacyWindows::databasePageOnce()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    // A project without a data matrix gives the database window none.
    w.openDataBase();
    // A QPointer lets the test notice the window's destruction further down without touching a
    // dead object.
    QPointer<database> first = w.dataBaseWindow();
    QVERIFY(first);
    QVERIFY(!first->matrix());
    w.openDataBase();
    QCOMPARE(w.dataBaseWindow(), first.data());
    QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
    // It has no group-closing actions of its own.
    QVERIFY(!actionTexts(w.mdiArea()->subWindowList().first()->systemMenu()->actions()).contains("Close Others"));

    // Closed, it is gone; the next request makes a new one, with the
    // project's first matrix.
    w.mdiArea()->closeAllSubWindows();
    QTRY_VERIFY(!first);
    QVERIFY(!w.dataBaseWindow());
    // Two matrices, so that the check for m shows that the first one is taken.
    NodeMatrix* m = addMatrix(w.getProject(), QStringLiteral("data"));
    addMatrix(w.getProject(), QStringLiteral("second"));
    w.update_currentProject();
    w.createDataBasePage();
    QVERIFY(w.dataBaseWindow());
    QCOMPARE(w.dataBaseWindow()->matrix(), m);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
}

void TestMainWindowLegacyWindows::ribbonFollowsActiveWindow()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    NodeMatrix* m = addMatrix(w.getProject(), QStringLiteral("data"));
    NodeMatrixSubSetPlot* plot = addPlot(m);
    w.update_currentProject();
    Qtitan::RibbonPage* page = w.plotRibbonPage();
    // isVisibleTo asks whether a group would show if its parent did, so the count does not depend
    // on which ribbon page is in front; isVisible would be false for groups on a page behind.
    auto groupsShown = [&w] {
        int n = 0;
        for (QWidget* g : w.dataWindowGroups())
            n += g->isVisibleTo(g->parentWidget()) ? 1 : 0;
        return n;
    };
    QCOMPARE(w.dataWindowGroups().size(), 3);
    QVERIFY(!page->isPageVisible());

    MdiChild* table = w.createMdiChild(m);
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(m));
    QVERIFY(page->isPageVisible() && page->isEnabled());
    QCOMPARE(groupsShown(), 3);

    auto* plotWindow = qobject_cast<MdiChildMatrixPlot*>(w.createMdiChild(plot));
    QVERIFY(plotWindow && plotWindow->markingGroup());
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(plot));
    QVERIFY(page->isPageVisible() && page->isEnabled());
    QCOMPARE(groupsShown(), 0);
    QCOMPARE(w.ribbonBar()->currentPageIndex(), 1);
    QVERIFY(plotWindow->markingGroup()->isVisibleTo(page));

    // The plot's table in front: the page stays but is disabled.
    plotWindow->showSelectedMatrixSlot();
    QVERIFY(plotWindow->plotWidget()->isHidden());
    // Going to the matrix and back activates the plot window anew, now with its plot hidden,
    // before the page is checked.
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(m));
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(plot));
    QVERIFY(page->isPageVisible());
    QVERIFY(!page->isEnabled());

    // Back to the table: the plot's own groups go, the data groups come.
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(m));
    QVERIFY(!plotWindow->markingGroup()->isVisibleTo(page));
    QCOMPARE(groupsShown(), 3);
    Q_UNUSED(table);

    // The start page hides the plot page.
    MdiChild* start = w.createMdiChildStartPage();
    QVERIFY(qobject_cast<MdiChildStartPage*>(start));
    // The start page was opened without a node to look it up by, but as the newest window it is
    // last in creation order.
    QMdiSubWindow* startSub = w.mdiArea()->subWindowList(QMdiArea::CreationOrder).last();
    QCOMPARE(startSub->widget(), static_cast<QWidget*>(start));
    QVERIFY(actionTexts(startSub->systemMenu()->actions()).contains("Close Others"));
    w.mdiArea()->setActiveSubWindow(startSub);
    QVERIFY(!page->isPageVisible());
}

void TestMainWindowLegacyWindows::projectPaneCheckBox()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    QDockWidget* pane = w.projectionPane();
    QCheckBox* check = w.projectionCheckBox();
    QVERIFY(pane->isVisible() && check->isChecked());
    check->setChecked(false);
    // The change may reach the other side only with later events, so these checks poll instead of
    // looking once.
    QTRY_VERIFY(!pane->isVisible());
    w.on_ProjectionPanel_clicked();
    QTRY_VERIFY(pane->isVisible());
    QTRY_VERIFY(check->isChecked());
    // Closes the pane itself, not through the box or the slot: the box has to follow the pane as
    // well as lead it.
    pane->close();
    QTRY_VERIFY(!check->isChecked());
    // No log pane: its slots change nothing.
    QVERIFY(!w.logCheckBox());
    w.on_LogPanel_visibilityChanged(true);

    // The direction belongs to the whole application, not to w. The second switch restores it for
    // the tests that follow.
    const Qt::LayoutDirection start = QApplication::layoutDirection();
    w.switchLayoutDirection();
    QVERIFY(QApplication::layoutDirection() != start);
    w.switchLayoutDirection();
    QCOMPARE(QApplication::layoutDirection(), start);
}

// A plot window's request for ranges runs the Create Range dialog modally.
void TestMainWindowLegacyWindows::createRangeDialog()
{
    MainWindow w;
    NodeMatrix* m = addMatrix(w.getProject(), QStringLiteral("data"));
    NodeMatrixSubSetPlot* plot = addPlot(m);
    w.update_currentProject();
    ModalDriver driver;
    QString shown;
    // Queued before the slot is called, since a modal dialog keeps the call from returning until
    // something closes it. The class name is copied while the dialog still exists.
    driver.then([&shown](QWidget* dialog) {
        shown = QLatin1String(dialog->metaObject()->className());
        static_cast<QDialog*>(dialog)->reject();
    });
    QVERIFY(QMetaObject::invokeMethod(&w, "createRangeActionSlot",
                                      Q_ARG(KVB::Interfaces::NodeMatrixSubSetPlot*, plot)));
    QTRY_VERIFY(driver.done());
    QCOMPARE(shown, QStringLiteral("CreateRangeWidget"));
    w.createRangeActionSlot(nullptr);   // nothing to run
}

QTEST_MAIN(TestMainWindowLegacyWindows)
#include "test_mainwindow_legacy_windows.moc"
