// Reaching the project's windows and commands from the main window: a
// double-click or Enter on a tree node opens its window as a central tab,
// the tree's "Plot" entries make a plot node and open its window, the File
// menu's shortcuts, the help entry without a user guide, and the recent
// list after a project opened by a relative path.
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "tables/FreezeTabeView.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "workflow/MainWindowChild.h"
#include "app/MainWindowNew.h"
#include "tables/MdiChildMatrix.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot3dview/MdiChildMatrixPlot_3D.h"
#include "plot3dview/Property3D.h"
#include "plot3dview/plot3D.h"
#include "plot2d/dialogs/CustomerPlotWidget.h"
#include "plot2d/dialogs/ExternalItemWidget.h"
#include "plot2d/view/SuperMdiMatrixSubSetPlotExternal.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "projectmodel/ProjectTreeModel.h"
#include "plot2d/dialogs/PlotTypeDlg3D.h"
#include "plot2d/dialogs/PlotTypeDlg3DSurface.h"
#include "plot2d/view/QwtPlotEx.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "tables/MdiChildMatrixSubSet.h"
#include "support/ModalDriver.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/dialogs/PlotTypeDlg.h"
#include "plot2d/dialogs/PlotTypeScatterDlg.h"
#include "nodes/io/ProjectFile.h"
#include "projectmodel/ProjectTreeModel.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "ribbon/RibbonStyle.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonSystemPopupBar.h"
#include "ribbon/RibbonSystemPopupPage.h"
#include "GasolineWindow.h"
#include "support/TestFixtures.h"
#include "TreeTestSupport.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

namespace {

// The gasoline window, with the ways a user reaches a node.
struct GasolineTree : GasolineWindow
{
    ProjectTreeView* view() const { return w.projectPane()->treeView(); }
    QTabWidget* tabs() const { return w.centralTabs(); }
    // Returns the node's row in viewport coordinates and, as a side effect, leaves the node as the
    // tree's current item. doubleClickAndEnterOpenTabs() relies on that effect when it reads
    // currentIndex() afterwards.
    QRect rectOf(NodeBase* node) const
    {
        // The two lines below read currentIndex() and never look the node up themselves, so they
        // depend on expand_item() having made this node current.
        view()->expand_item(node->GetGUID());
        // Scrolling has to come before the rectangle is read: a row outside the visible part would
        // give a point outside the viewport, and the click would miss it.
        view()->scrollTo(view()->currentIndex());
        return view()->visualRect(view()->currentIndex());
    }
    void doubleClick(NodeBase* node) const
    {
        // The event goes to the viewport, not the view, because an item view takes its mouse input
        // there and visualRect() is measured in the viewport's coordinates.
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, rectOf(node).center());
    }
    void enter(NodeBase* node) const
    {
        // Called only to make the node current; the rectangle is dropped, since a key press acts
        // on the current item and not on a position.
        rectOf(node);
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_Return);
    }
    // Gives -1 when the page is not among the central tabs.
    int tabOf(QWidget* page) const { return tabs()->indexOf(page); }
};

// Opens node's context menu and chooses entry of its "Plot" sub-menu with
// the keyboard, as a user does; returns the sub-menu's entries.
QStringList choosePlot(ProjectTreeView* view, NodeBase* node, const QString& entry)
{
    // The same preparation as in GasolineTree::rectOf(): make the node current, bring its row into
    // view, then take the point to click.
    view->expand_item(node->GetGUID());
    view->scrollTo(view->currentIndex());
    const QPoint at = view->visualRect(view->currentIndex()).center();
    QStringList seen;
    QTimer poll;
    poll.setInterval(20);
    // The timer does its work while the menu is open. A context menu run with exec() holds up the
    // right-click below until it closes, so nothing written after the click could operate it. The
    // lambda captures locals by reference; this is sound because the timer is a local too and its
    // connection ends with it on return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Until the menu is up there is no active popup, and the next tick, 20 ms later, looks
        // again.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before any key is sent: choosing an entry can open a dialog whose event loop
        // would let the timer fire again and mistake another popup for this menu.
        poll.stop();
        QAction* plot = nullptr;
        for (QAction* a : menu->actions())
            if (a->menu() && a->menu()->title() == QLatin1String("Plot"))
                plot = a;
        // Closing the menu lets the right-click finish; the caller then gets an empty list.
        if (!plot) {
            menu->close();
            return;
        }
        QAction* chosen = nullptr;
        for (QAction* a : plot->menu()->actions()) {
            // Each entry is recorded, whether or not it is the wanted one. A disabled one is
            // marked in its text, for example "Line (disabled)", and can never become the chosen
            // one.
            seen << (a->isEnabled() ? a->text() : a->text() + QStringLiteral(" (disabled)"));
            if (a->text() == entry && a->isEnabled())
                chosen = a;
        }
        // The entry is absent or disabled: the menu is closed without triggering anything, and the
        // returned list still shows what was offered.
        if (!chosen) {
            menu->close();
            return;
        }
        // The active action must be set before the key: Right opens the sub-menu of the active
        // entry, and Return then triggers the active entry of that sub-menu.
        menu->setActiveAction(plot);
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* sub = plot->menu();
        sub->setActiveAction(chosen);
        QTest::keyClick(sub, Qt::Key_Return);
    });
    // Started ahead of the click, for the reason given at the timer's lambda; the other way round,
    // a blocking menu would never be answered.
    poll.start();
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    return seen;
}

// Finds a File menu entry by its exact, case-sensitive text and returns the first match, or null,
// which the caller has to check.
QAction* popupAction(MainWindowNew& w, const QString& text)
{
    for (QAction* a : w.ribbonBar()->systemButton()->systemPopupBar()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Objects released with deleteLater() stay alive until an event loop handles their DeferredDelete
// event, which does not happen while a test function runs straight on. This sends those events at
// once, for every receiver, so that a QPointer can be checked for null right after.
void deleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QtTest runs initTestCase() first and then the other private slots in the order declared. Each
// test builds its own main window, so project and tabs do not carry over; the settings folder, the
// application style and the process's current folder are shared.
class TestNodeWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void doubleClickAndEnterOpenTabs();
    void closingTabsAndDeletingNodes();
    void stepPagesBesideNodeWindows();
    void plotFromTree();
    void customPlot();
    void plotTableSelection();
    void fileMenuShortcuts();
    void helpAndReportEntries();
    void recentListKeepsAbsolutePaths();

private:
    // Lives as long as the test object, so the folder is there for the windows of every test and
    // is removed at the end.
    QTemporaryDir m_settings;
};

void TestNodeWindows::initTestCase()
{
    // setPath() affects only QSettings objects created after it, so it has to run before the first
    // main window is built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // The application takes ownership of the style, so it is not deleted here; it applies to the
    // windows of all the tests that follow.
    QApplication::setStyle(new Qtitan::RibbonStyle);
}

void TestNodeWindows::doubleClickAndEnterOpenTabs()
{
    GasolineTree g;
    QVERIFY(g.matrix);
    // The window starts with tabs of its own, so the checks below are relative to this count
    // rather than to zero.
    const int before = g.tabs()->count();
    QVERIFY(!g.tabs()->tabBar()->isVisible());

    // A double-click on the matrix opens its table as a tab of its own.
    g.rectOf(g.matrix);
    // Read after rectOf(), which may itself unfold the row. QTreeView toggles a branch on a
    // double-click by default, so the state is kept to show that opening the window did not do
    // that too.
    const bool expanded = g.view()->isExpanded(g.view()->currentIndex());
    g.doubleClick(g.matrix);
    QCOMPARE(g.tabs()->count(), before + 1);
    auto* table = qobject_cast<MdiChildMatrix*>(g.tabs()->currentWidget());
    QVERIFY(table);
    QCOMPARE(table->node(), g.matrix);
    // The window can be found in two ways, as the current tab and by its node through
    // nodeWindow(); both must give the same object.
    QCOMPARE(g.w.nodeWindow(g.matrix), table);
    const int tab = g.tabOf(table);
    QCOMPARE(g.tabs()->tabText(tab), QStringLiteral("gasoline"));
    QVERIFY(!g.tabs()->tabIcon(tab).isNull());
    QVERIFY(g.tabs()->tabBar()->isVisible());
    QVERIFY(table->isVisible());
    // This model holds the values alone: 60 rows by 401 columns, the full size of the matrix, with
    // no row or column spent on labels.
    QAbstractItemModel* values = table->editor()->centreTable()->model();
    QCOMPARE(values->rowCount(), 60);
    QCOMPARE(values->columnCount(), 401);
    // The first cell, one in the middle and the last, (59, 400), are enough to show a shifted or
    // transposed table. data() reads the display role, so the shown value must convert back to the
    // stored one within QCOMPARE's tolerance for doubles.
    for (auto rc : {std::make_pair(0, 0), std::make_pair(17, 250), std::make_pair(59, 400)})
        QCOMPARE(values->index(rc.first, rc.second).data().toDouble(), g.matrix->getMat(rc.first, rc.second));
    // The matrix's row in the tree did not fold or unfold with it.
    QCOMPARE(g.view()->isExpanded(g.view()->currentIndex()), expanded);

    // Again, or Enter, brings the same window forward.
    g.tabs()->setCurrentIndex(1);
    g.doubleClick(g.matrix);
    // An unchanged count shows that the open window was used again and no second one was made for
    // the same node.
    QCOMPARE(g.tabs()->count(), before + 1);
    QCOMPARE(g.tabs()->currentWidget(), table);
    g.tabs()->setCurrentIndex(1);
    g.enter(g.matrix);
    QCOMPARE(g.tabs()->count(), before + 1);
    QCOMPARE(g.tabs()->currentWidget(), table);

    // Enter on a row set opens its window; on a folder nothing opens.
    auto* rows = new NodeMatrixRowSet(QStringLiteral("first ten"), g.matrix, QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                      nullptr);
    // The row set is hung into the node tree directly and not through a command of the program.
    g.matrix->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    // The window has to be told of the new node before enter() asks the tree view for its row.
    g.w.updata_newProject(rows->GetGUID());
    g.enter(rows);
    auto* set = qobject_cast<MdiChildMatrixSubSet*>(g.tabs()->currentWidget());
    QVERIFY(set);
    QCOMPARE(set->node(), rows);
    QCOMPARE(g.tabs()->count(), before + 2);
    // The parent of the row set is the folder it was pushed into. Both ways of opening are tried,
    // and neither may change the tab count or the current tab.
    g.enter(rows->GetParent());
    g.doubleClick(rows->GetParent());
    QCOMPARE(g.tabs()->count(), before + 2);
    QCOMPARE(g.tabs()->currentWidget(), set);
}

void TestNodeWindows::closingTabsAndDeletingNodes()
{
    GasolineTree g;
    const int before = g.tabs()->count();
    g.doubleClick(g.matrix);
    // A QPointer turns null when the widget is destroyed, which lets the test tell a closed window
    // from a deleted one.
    QPointer<MdiChild> table = g.w.nodeWindow(g.matrix);
    QVERIFY(table);

    // Only node windows' tabs can be closed; closing one leaves the node.
    QTabBar* bar = g.tabs()->tabBar();
    // The style decides on which side of a tab its close button sits, so the side is asked for
    // instead of assumed.
    const auto side = QTabBar::ButtonPosition(
        bar->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    // Compares in both directions: the table's tab must have a button, and each other tab must
    // have none.
    for (int i = 0; i < g.tabs()->count(); ++i)
        QCOMPARE(bar->tabButton(i, side) != nullptr, g.tabs()->widget(i) == table);
    auto* close = qobject_cast<QAbstractButton*>(bar->tabButton(g.tabOf(table), side));
    QVERIFY(close);
    close->click();
    // The tab is gone at once, but the window may still be waiting for its deferred deletion, so
    // the pending events are sent before the pointer is checked.
    QCOMPARE(g.tabs()->count(), before);
    deleteDeferred();
    QVERIFY(!table);
    QVERIFY(!g.w.nodeWindow(g.matrix));
    QVERIFY(g.w.project()->GetChildren().contains(g.matrix));
    QVERIFY(!bar->isVisible());

    // Deleting the node from the tree closes its window and its tab.
    g.doubleClick(g.matrix);
    table = g.w.nodeWindow(g.matrix);
    QVERIFY(table);
    // After the deletion g.matrix points to a destroyed node; only this guarded pointer may be
    // looked at, and the last part of the test loads a matrix of its own.
    QPointer<NodeMatrix> node(g.matrix);
    ModalDriver driver;
    // The answer is queued before the command that raises the box. A modal box blocks the code
    // that opened it, so an answer added afterwards would come too late.
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    QVERIFY(TreeTest::rightClick(g.view(), g.matrix, QStringLiteral("Delete")));
    // 600000 ms is ten minutes, but only as an upper limit: the macro returns as soon as the
    // driver has done its queued steps.
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QVERIFY(!node);
    QCOMPARE(g.tabs()->count(), before);
    deleteDeferred();
    QVERIFY(!table);
    QVERIFY(!bar->isVisible());

    // Closing the project closes the windows of its nodes.
    auto* other = TestFixtures::loadGasoline(g.w.project(), QStringLiteral("other"));
    // The matrix was loaded straight into the project, so the tree needs this before its row can
    // be double-clicked.
    g.w.updata_newProject(other->GetGUID());
    g.doubleClick(other);
    table = g.w.nodeWindow(other);
    QVERIFY(table);
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
    // The return value is the outcome of closing, not the button pressed: the box is answered with
    // No and the call still reports Ok.
    QCOMPARE(g.w.closeProject(), int(QMessageBox::Ok));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    deleteDeferred();
    QVERIFY(!table);
    QVERIFY(!bar->isVisible());
    // With the node windows gone, the background page is the one in front.
    QCOMPARE(g.tabs()->currentWidget()->objectName(), QStringLiteral("BackgroundPage"));
}

void TestNodeWindows::stepPagesBesideNodeWindows()
{
    GasolineTree g;
    g.doubleClick(g.matrix);
    MdiChild* table = g.w.nodeWindow(g.matrix);

    // A step page comes before the node windows, without a close button,
    // and removing the step pages leaves the node windows.
    g.w.slot_StepButtonGroup_onclicked(1);
    QCOMPARE(g.w.stepPages().size(), 1);
    MainWindowChild* page = g.w.stepPages().first();
    QCOMPARE(g.tabs()->currentWidget(), page);
    QVERIFY(g.tabOf(page) < g.tabOf(table));
    QCOMPARE(g.tabs()->tabText(g.tabOf(page)), QStringLiteral("Import Data"));
    QTabBar* bar = g.tabs()->tabBar();
    // Both sides are checked, so the result does not depend on where the style would place a close
    // button.
    QVERIFY(!bar->tabButton(g.tabOf(page), QTabBar::RightSide) && !bar->tabButton(g.tabOf(page), QTabBar::LeftSide));
    // The page has no button to click, so the request is emitted by hand to show that the handler
    // itself leaves step pages alone.
    emit bar->tabCloseRequested(g.tabOf(page));
    QCOMPARE(g.tabs()->indexOf(page) >= 0, true);

    g.w.slot_deleteMdiChildNew(0);
    QVERIFY(g.w.stepPages().isEmpty());
    // The same pointer as before: the window was kept, not closed and built again.
    QCOMPARE(g.w.nodeWindow(g.matrix), table);
    QVERIFY(g.tabOf(table) >= 0);
}

// One long sequence on one project. The names and child counts checked further down, such as
// "Line2" or a folder size of 3, depend on every plot made before them, so a new step in the
// middle shifts them.
void TestNodeWindows::plotFromTree()
{
    GasolineTree g;
    NodeMatrix* m = g.matrix;
    // The key of the matrix's first x row, which holds the wavelengths. value(0) gives an empty
    // string instead of asserting if there is none.
    const QString wavelength = m->getXrowGUIDs().value(0);

    QCOMPARE(TreeTest::subMenuEntries(g.view(), m, QStringLiteral("Plot")),
             (QStringList{"Line", "Scatter", "Stick", "Area", "Bar", "3D Scatter", "3D Surface"}));

    // Plot > Line: the dialog asks; the wavelengths become the x axis.
    ModalDriver driver;
    QString title;
    // Runs later, while the dialog is open, so what it captures by reference must outlive the wait
    // below. A failing QVERIFY inside leaves only this lambda, not the test function.
    driver.then([&](QWidget* w) {
        auto* dlg = qobject_cast<PlotTypeDlg*>(w);
        QVERIFY(dlg);
        title = dlg->windowTitle();
        // The controls are found by object name; renaming one in the dialog makes findChild()
        // return null here.
        auto* axis = dlg->findChild<QComboBox*>(QStringLiteral("axisXBox"));
        axis->setCurrentIndex(axis->findText(QStringLiteral("Wavelength (nm)")));
        dlg->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    choosePlot(g.view(), m, QStringLiteral("Line"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(title, QStringLiteral("Line"));
    // Asked for only now, after the first plot was accepted; the same folder pointer serves all
    // the later counts.
    NodeBase* folder = m->GetSubNode(NodeType::FolderPlots, false);
    QVERIFY(folder);
    QCOMPARE(folder->GetChildren().size(), 1);
    auto* line = qobject_cast<NodeMatrixSubSetPlot*>(folder->GetChildren().first());
    QVERIFY(line);
    QCOMPARE(line->GetName(), QStringLiteral("Line1"));
    QCOMPARE(line->getPlotCurveType(), int(PlotLine));
    QCOMPARE(line->getPlotRowColType(), int(PlotRowFirst));
    QCOMPARE(line->getAxisXKey(), wavelength);
    QVERIFY(line->isAxisXNumeric());
    QCOMPARE(line->getExteriorPlotType(), 0);
    // 60 rows and 401 columns: starting from the matrix's own node, the plot takes in all of it.
    QCOMPARE(line->getRowGUIDs().size(), 60);
    QCOMPARE(line->getColGUIDs().size(), 401);
    // Its window is the current tab and the node the tree's current one.
    auto* window = qobject_cast<MdiChildMatrixPlot*>(g.tabs()->currentWidget());
    QVERIFY(window);
    QCOMPARE(window->node(), line);
    QCOMPARE(g.tabs()->tabText(g.tabOf(window)), QStringLiteral("Line1"));
    QCOMPARE(g.view()->currentNode(), line);
    QVERIFY(g.w.plotRibbonPage()->isPageVisible());
    // Its ribbon groups, like the window's own, launch no options dialog.
    const QList<Qtitan::RibbonGroup*> groups = g.w.findChildren<Qtitan::RibbonGroup*>();
    // Keeps the loop below from passing merely because no groups were found.
    QVERIFY(groups.size() > 4);
    for (Qtitan::RibbonGroup* group : groups)
        QVERIFY2(!group->isOptionButtonVisible(), qPrintable(group->title()));

    // Cancel makes nothing.
    driver.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click(); });
    choosePlot(g.view(), m, QStringLiteral("Bar"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    // Still only Line1, so the cancelled Bar plot left no half-made node behind.
    QCOMPARE(folder->GetChildren().size(), 1);

    // Scatter of a row set: the plot goes to the matrix, of the set's rows.
    auto* rows = new NodeMatrixRowSet(QStringLiteral("three"), m, QVector<int>{4, 5, 6}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    g.w.updata_newProject(rows->GetGUID());
    driver.then([](QWidget* w) {
        QVERIFY(qobject_cast<PlotTypeScatterDlg*>(w));
        w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    choosePlot(g.view(), rows, QStringLiteral("Scatter"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(folder->GetChildren().size(), 2);
    auto* scatter = qobject_cast<NodeMatrixSubSetPlot*>(folder->GetChildren().last());
    QVERIFY(scatter);
    QCOMPARE(scatter->GetName(), QStringLiteral("Scatter1"));
    QCOMPARE(scatter->getPlotCurveType(), int(PlotScatter));
    QCOMPARE(scatter->getParentMatrix(), m);
    // The plot refers to rows by their keys, so the set's rows 4, 5 and 6 must appear as the same
    // keys in the same order.
    QCOMPARE(scatter->getRowGUIDs(), rows->getRowGUIDs());
    QCOMPARE(qobject_cast<MdiChildMatrixPlot*>(g.tabs()->currentWidget())->node(), scatter);

    // A second line of the matrix is numbered on.
    driver.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("okButton"))->click(); });
    choosePlot(g.view(), m, QStringLiteral("Line"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(folder->GetChildren().size(), 3);
    // Numbers count within one kind of plot: Line1 and Scatter1 are already there, and the new
    // line becomes Line2, not Line3.
    QCOMPARE(folder->GetChildren().last()->GetName(), QStringLiteral("Line2"));

    // Stick, Area and Bar open their plots as Line does.
    for (const auto& entry : {std::make_pair(QStringLiteral("Stick"), int(PlotStick)),
                              std::make_pair(QStringLiteral("Area"), int(PlotArea)),
                              std::make_pair(QStringLiteral("Bar"), int(PlotBar))}) {
        driver.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("okButton"))->click(); });
        choosePlot(g.view(), m, entry.first);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
        // New plots are appended, so the last child is the one this round made.
        auto* made = qobject_cast<NodeMatrixSubSetPlot*>(folder->GetChildren().last());
        QVERIFY(made);
        QCOMPARE(made->getPlotCurveType(), entry.second);
        auto* shown = qobject_cast<MdiChildMatrixPlot*>(g.tabs()->currentWidget());
        // The tests are chained so that a failed cast stops before the pointer is used.
        QVERIFY(shown && shown->node() == made && shown->plotWidget()->getPlot());
    }

    // 3D Surface: x over the wavelengths, y over octane; the window draws
    // it in the plot widget's QwtPlot3D surface mode.
    driver.then([&](QWidget* w) {
        auto* dlg = qobject_cast<PlotTypeDlg3DSurface*>(w);
        QVERIFY(dlg);
        title = dlg->windowTitle();
        auto* x = dlg->findChild<QComboBox*>(QStringLiteral("axisXBox"));
        auto* y = dlg->findChild<QComboBox*>(QStringLiteral("axisYBox"));
        // Two choices for x; the second, index 1, is the wavelength row, as the axis key checked
        // below confirms.
        QCOMPARE(x->count(), 2);
        x->setCurrentIndex(1);
        y->setCurrentIndex(y->findText(QStringLiteral("octane")));
        dlg->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    choosePlot(g.view(), m, QStringLiteral("3D Surface"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(title, QStringLiteral("3D Surface"));
    auto* surface = qobject_cast<NodeMatrixSubSetPlot*>(folder->GetChildren().last());
    QVERIFY(surface);
    // The name leaves out the space of the menu entry: "3D Surface" gives "3DSurface1".
    QCOMPARE(surface->GetName(), QStringLiteral("3DSurface1"));
    QCOMPARE(surface->getPlotCurveType(), int(Plot3DSurface));
    QCOMPARE(surface->getAxisXKey(), wavelength);
    QCOMPARE(surface->getAxisYKey(), m->getYcolGUIDs().value(0));
    auto* surfaceWindow = qobject_cast<MdiChildMatrixPlot*>(g.tabs()->currentWidget());
    QVERIFY(surfaceWindow && surfaceWindow->node() == surface);
    QVERIFY(surfaceWindow->plotWidget()->surfaceView());
    // The axis starts at the smallest wavelength, which shows that x carries real values and not
    // column numbers.
    QCOMPARE(surfaceWindow->plotWidget()->ranges3D().xmin, m->getX()->min());

    // 3D Scatter, internal of columns: a 3-D plot node, drawn as a scatter
    // of three columns.
    driver.then([&](QWidget* w) {
        auto* dlg = qobject_cast<PlotTypeDlg3D*>(w);
        QVERIFY(dlg);
        auto* style = dlg->findChild<QComboBox*>(QStringLiteral("styleBox"));
        QVERIFY(style->isEnabled());
        // The second entry of the style box and of the priority box; they come back below as
        // exterior plot type 1 and PlotColFirst.
        style->setCurrentIndex(1);
        dlg->findChild<QComboBox*>(QStringLiteral("priorityBox"))->setCurrentIndex(1);
        dlg->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    choosePlot(g.view(), m, QStringLiteral("3D Scatter"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    // A 3-D scatter is a node class of its own, unlike the surface, which is a
    // NodeMatrixSubSetPlot with another curve type.
    auto* scatter3D = qobject_cast<NodeMatrixSubSetPlot_3D*>(folder->GetChildren().last());
    QVERIFY(scatter3D);
    QCOMPARE(scatter3D->GetName(), QStringLiteral("3DScatter1"));
    QCOMPARE(scatter3D->getExteriorPlotType(), 1);
    QCOMPARE(scatter3D->getPlotRowColType(), int(PlotColFirst));
    QCOMPARE(scatter3D->getSymbolColumnKey(), m->getYcolGUIDs().value(0));
    // It opens in the 3-D scatter window, grouped by the Y column.
    auto* scatterWindow = qobject_cast<MdiChildMatrixPlot_3D*>(g.tabs()->currentWidget());
    QVERIFY(scatterWindow && scatterWindow->node() == scatter3D);
    // One series would mean that the points were not grouped, so there must be at least two.
    QVERIFY(scatterWindow->graphicsHalf()->propertyDialog()->seriesMap().size() > 1);

    // Save as PDF File prints the line plot on A4; a 3-D plot has no entry
    // to print with.
    QStringList entries;
    QVERIFY(TreeTest::rightClick(g.view(), surface, QString(), &entries));
    QVERIFY(entries.contains(QStringLiteral("Save as PDF File (disabled)")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("line.pdf"));
    // The file answer is queued before the menu entry is chosen, as with the message boxes.
    driver.thenFile(pdf);
    QVERIFY(TreeTest::rightClick(g.view(), line, QStringLiteral("Save as PDF File"), &entries));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes; the size check after it rules out a file with
    // little more than a header.
    QVERIFY(written.read(5) == "%PDF-");
    QVERIFY(written.size() > 1000);
}

// With the matrix's table in front and part of it chosen, the tree's Plot
// entries plot that part (the table window's own add-plot commands); too
// little chosen says so and makes nothing.
void TestNodeWindows::plotTableSelection()
{
    GasolineTree g;
    g.doubleClick(g.matrix);
    auto* table = qobject_cast<MdiChildMatrix*>(g.tabs()->currentWidget());
    QVERIFY(table);
    QTableView* centre = table->editor()->centreTable();
    QItemSelectionModel* sel = centre->selectionModel();
    QAbstractItemModel* values = centre->model();
    // The Columns flag widens each single index to its whole column, and Select without Clear adds
    // to what is chosen already, so the three columns end up selected together.
    for (int c : {10, 11, 12})
        sel->select(values->index(0, c), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    NodeBase* folder = g.matrix->GetSubNode(NodeType::FolderPlots, true);
    const int before = folder->GetChildren().size();

    ModalDriver driver;
    driver.then([](QWidget* w) {
        QVERIFY(qobject_cast<PlotTypeDlg*>(w));
        w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    choosePlot(g.view(), g.matrix, QStringLiteral("Line"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(folder->GetChildren().size(), before + 1);
    auto* line = qobject_cast<NodeMatrixSubSetPlot*>(folder->GetChildren().last());
    QVERIFY(line);
    // mid(10, 3) is columns 10, 11 and 12, the ones selected; all 60 rows come with them.
    QCOMPARE(line->getColGUIDs(), g.matrix->getColGUIDs().mid(10, 3));
    QCOMPARE(line->getRowGUIDs().size(), 60);
    QCOMPARE(qobject_cast<MdiChildMatrixPlot*>(g.tabs()->currentWidget())->node(), line);

    // A block of cells as a 3-D surface: the rows and columns it spans.
    g.tabs()->setCurrentWidget(table);
    // The three columns are dropped first, or they would be merged into the block chosen next.
    sel->clearSelection();
    // Both corners belong to the range: rows 2 to 7 are 7 - 2 + 1 = 6 and columns 5 to 30 are 30 -
    // 5 + 1 = 26, hence mid(2, 6) and mid(5, 26) below.
    sel->select(QItemSelection(values->index(2, 5), values->index(7, 30)), QItemSelectionModel::Select);
    driver.then([](QWidget* w) {
        QVERIFY(qobject_cast<PlotTypeDlg3DSurface*>(w));
        w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    choosePlot(g.view(), g.matrix, QStringLiteral("3D Surface"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    auto* surface = qobject_cast<NodeMatrixSubSetPlot*>(folder->GetChildren().last());
    QVERIFY(surface);
    QCOMPARE(surface->getPlotCurveType(), int(Plot3DSurface));
    QCOMPARE(surface->getRowGUIDs(), g.matrix->getRowGUIDs().mid(2, 6));
    QCOMPARE(surface->getColGUIDs(), g.matrix->getColGUIDs().mid(5, 26));
    auto* shown = qobject_cast<MdiChildMatrixPlot*>(g.tabs()->currentWidget());
    QVERIFY(shown && shown->node() == surface && shown->plotWidget()->surfaceView());

    // One cell: nothing to plot.
    g.tabs()->setCurrentWidget(table);
    // The table was brought to the front again because the surface's window had become the current
    // tab, and the selection counts only with the table in front.
    sel->clearSelection();
    sel->select(values->index(3, 3), QItemSelectionModel::Select);
    // Taken anew, since the folder has gained two plots in this test.
    const int count = folder->GetChildren().size();
    QString title, text;
    driver.thenMessage(&title, &text);
    choosePlot(g.view(), g.matrix, QStringLiteral("Line"));
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(text, QStringLiteral("Please Select Data to be Plotted."));
    QCOMPARE(folder->GetChildren().size(), count);
}

// Home > Custom Plot: the dialog over the project's tree; the overlay plot
// it fills is filed under the project's custom plots and opened.
void TestNodeWindows::customPlot()
{
    GasolineTree g;
    // Below zero, as absorbance differences are.
    QVERIFY(g.matrix->setMat(-0.05 * *g.matrix->getMat() - 0.02));
    // Found by object name and triggered directly, so the test does not depend on where the ribbon
    // places the button.
    QAction* custom = g.w.findChild<QAction*>(QStringLiteral("customPlotAct"));
    QVERIFY(custom && custom->isEnabled());
    ModalDriver driver;
    driver.then([&](QWidget* w) {
        auto* dlg = qobject_cast<CustomerPlotWidget*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Custom Plot"));
        // The dialog shows the project in a tree of its own; the selection is made there and not
        // in the main window's tree.
        auto* model = qobject_cast<ProjectTreeModel*>(dlg->treeView()->model());
        QVERIFY(model);
        dlg->treeView()->setCurrentIndex(model->indexOfNode(g.matrix));
        ExternalItemWidget* item = dlg->externalItems().first();
        // The matrix must be current in the dialog's tree before this click, since the button adds
        // what is selected there.
        item->addButton()->click();
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    custom->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    NodeBase* folder = g.w.project()->GetSubNode(NodeType::FolderCustomPlots, false);
    QVERIFY(folder);
    QCOMPARE(folder->GetChildren().size(), 1);
    auto* plot = qobject_cast<SuperNodeMatrixSubSetPlotExternal*>(folder->GetChildren().first());
    QVERIFY(plot);
    QCOMPARE(plot->GetName(), QStringLiteral("Custom Plot1"));
    QCOMPARE(plot->curveGuidVec().size(), 1);
    QCOMPARE(g.view()->currentNode(), plot);
    auto* window = qobject_cast<SuperMdiMatrixSubSetPlotExternal*>(g.tabs()->currentWidget());
    QVERIFY(window);
    QCOMPARE(window->node(), plot);
    // The axes take the spectrum's range.
    QwtPlot* qwt = window->plotWidget()->getPlot();
    // Qwt works out automatic scales during replot(), so the axis is read only after it.
    qwt->replot();
    const QwtScaleDiv yDiv = qwt->axisScaleDiv(QwtPlot::yLeft);
    // With the values scaled by -0.05 and shifted by -0.02, an absorbance of 1 becomes -0.07.
    // Bounds within -1 and 0.5 therefore fit the data, while Qwt's default axis of 0 to 1000 would
    // fail.
    QVERIFY2(yDiv.upperBound() < 0.5 && yDiv.lowerBound() > -1, qPrintable(QStringLiteral("y axis %1..%2").arg(yDiv.lowerBound()).arg(yDiv.upperBound())));

    // Cancel files nothing.
    driver.then([](QWidget* w) {
        qobject_cast<CustomerPlotWidget*>(w)->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    });
    custom->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(folder->GetChildren().size(), 1);
}

void TestNodeWindows::fileMenuShortcuts()
{
    MainWindowNew w;
    w.activateWindow();
    // Qt delivers window shortcuts only in the active window, so key presses sent earlier could go
    // unanswered.
    QVERIFY(QTest::qWaitForWindowActive(&w, kPatientMs));
    Qtitan::RibbonSystemPopupBar* popup = w.ribbonBar()->systemButton()->systemPopupBar();
    QAction* open = popupAction(w, QStringLiteral("Open Project"));
    QAction* save = popupAction(w, QStringLiteral("Save Project"));
    QAction* newProject = popupAction(w, QStringLiteral("New Project"));
    QVERIFY(open && save && newProject);
    // The spies count how often each action fires. A shortcut shared by two actions is ambiguous
    // in Qt and triggers neither, which would show here as a count of 0.
    QSignalSpy opened(open, &QAction::triggered);
    QSignalSpy saved(save, &QAction::triggered);
    QSignalSpy created(newProject, &QAction::triggered);

    // Ctrl+O with the File menu closed asks for a project file, once.
    ModalDriver driver;
    driver.thenFile(QString());
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(opened.count(), 1);

    // Ctrl+S saves once a project is there.
    w.enableProjectActions(true);
    driver.thenFile(QString());
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
    QCOMPARE(saved.count(), 1);

    // Ctrl+N opens the File menu on its page of project kinds.
    QVERIFY(!popup->isVisible());
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(created.count(), 1);
    // Retried, because the popup may appear only after further events are handled.
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(popup->currentPage());
    // The cast gives both sides the type QWidget*, as QCOMPARE needs matching types.
    QCOMPARE(popup->currentPage(), static_cast<QWidget*>(popup->pageForAction(newProject)));
    popup->hide();
}

void TestNodeWindows::helpAndReportEntries()
{
    MainWindowNew w;
    // The report dialog is not part of the program: its entry is disabled.
    const QList<QAction*> report = w.findChildren<QAction*>(QStringLiteral("createReportAct"));
    QCOMPARE(report.size(), 1);
    QVERIFY(!report.first()->isEnabled());

    // Without the user guide beside the program, "Contents" says so.
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/UserGuid/Lumetrix_Help.pdf")));
    // The warning can be tested only while the guide is absent, hence the check just above; with a
    // guide beside the test program this test stops there.
    QList<QAction*> contents;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QLatin1String("Contents"))
            contents << a;
    // Two separate actions carry this text, and the loop tries both.
    QCOMPARE(contents.size(), 2);
    for (QAction* a : contents) {
        QVERIFY(a->isEnabled());
        // A new driver for each entry, so the second one cannot pass on the first one's answer.
        ModalDriver driver;
        QString title, text;
        driver.thenMessage(&title, &text);
        a->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 600000);
        QCOMPARE(title, QStringLiteral("Warning!"));
        QCOMPARE(text, QStringLiteral("Can't open the user document."));
    }
}

void TestNodeWindows::recentListKeepsAbsolutePaths()
{
    // One folder holds the project and is the current one at the start; the other is moved to
    // later and has no t.nzk.
    QTemporaryDir dir, elsewhere;
    {
        // The inner block destroys this project after saving, so the window below can only get it
        // from the file.
        NodeProject project(QStringLiteral("t"));
        TestFixtures::loadGasoline(&project);
        QVERIFY(ProjectFile::save(&project, dir.filePath(QStringLiteral("t.nzk"))).ok());
    }
    const QString absolute = QFileInfo(dir.filePath(QStringLiteral("t.nzk"))).absoluteFilePath();
    // The current folder belongs to the whole process, so it is noted here and put back at the
    // end.
    const QString start = QDir::currentPath();
    // Must come before the window is built, because the bare file name is looked up in the current
    // folder.
    QVERIFY(QDir::setCurrent(dir.path()));
    {
        // As "lumetrix t.nzk" started in that folder.
        MainWindowNew w(QStringLiteral("t.nzk"));
        // From here on the name "t.nzk" alone leads nowhere, so the checks below pass only if the
        // path was made absolute while loading.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        QCOMPARE(w.project()->GetName(), QStringLiteral("t"));
        QCOMPARE(w.projectFileName(), absolute);
        // The entry just opened stands first in the list.
        QCOMPARE(w.readSettingsAboutProjectList().value(0), absolute);
        // From another folder the entry still opens.
        ModalDriver driver;
        driver.then([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
        QCOMPARE(w.openRecentFile(w.readSettingsAboutProjectList().value(0)), int(QMessageBox::Ok));
        QCOMPARE(w.project()->GetName(), QStringLiteral("t"));
        // Opening the same project again must not add a second entry for it.
        QCOMPARE(w.readSettingsAboutProjectList().count(absolute), 1);
    }
    // Put back before the two temporary folders are destroyed, as some platforms refuse to remove
    // a folder that is still the current one.
    QVERIFY(QDir::setCurrent(start));
}

// Creates the QApplication before any slot runs, which initTestCase() needs for setStyle(). The
// moc include follows because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestNodeWindows)
#include "test_nodewindows.moc"
