// The earlier main window's node windows: the window factory with its
// sub-windows, following the project tree and the active sub-window, closing
// groups of sub-windows, the window menu, the start page and the sample
// database page, the plot page of the ribbon, the panes.
#include "legacy/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalMapper>

#include <exception>

#include "algorithms/LogFile.h"
#include "app/MdiChildStartPage.h"
#include "base/MdiChild.h"
#include "base/WindowFactory.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot3dview/MdiChildMatrixPlot_3D.h"
#include "plot3dview/Property3D.h"
#include "plot3dview/plot3D.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "sampledb/database.h"
#include "tables/CreateRangeWidget.h"
#include "tables/FreezeSubTabeView.h"
#include "tables/FreezeTabeView.h"
#include "tables/MdiChildMatrix.h"
#include "tables/MdiChildMatrixSubSet.h"

using namespace KVB::Interfaces;

// ---------------------------------------------------------------- construction

void MainWindow::createDocumentArea()
{
    // The area belongs to this window as its central widget. Each activation, including the one
    // with a null pointer when no window is active any more, reaches on_subWindowActivated, which
    // keeps the ribbon and the project tree in step.
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::on_subWindowActivated);

    // The mapper turns a triggered window menu action into the sub-window stored for it by
    // updateWindowMenu, and hands that to setActiveSubWindow.
    m_windowMapper = new QSignalMapper(this);
    connect(m_windowMapper, &QSignalMapper::mappedWidget, this, &MainWindow::setActiveSubWindow);
    // The window menu has to exist before this point. Without it the connection is skipped and
    // nothing here fills the menu later.
    if (m_windowMenu)
        connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
}

// Has to run before windows with ribbon groups are created, because createMdiChild passes
// m_plotPage to them as the place for those groups.
void MainWindow::createPlotPage()
{
    m_plotPage = ribbonBar()->addPage(tr("Plot"));
    // The groups of the table windows' plot commands.
    for (const QString& title : {tr("2D Plot"), tr("Image"), tr("3D Plot")}) {
        // The groups start hidden and are kept in m_dataWindowGroups, so that
        // adjustRibbonForSubWindow can switch them together without knowing their titles.
        Qtitan::RibbonGroup* group = m_plotPage->addGroup(title);
        group->setOptionButtonVisible(false);
        group->setVisible(false);
        m_dataWindowGroups << group;
    }
    m_plotPage->setVisible(false);
}

// ---------------------------------------------------------------- window factory

MdiChild* MainWindow::createMdiChild(NodeBase* node, bool detached)
{
    // The factory chooses the window class from the node. A null result means there is no window
    // for it, and callers have to expect that.
    MdiChild* child = WindowFactory::instance().create(node);
    if (!child)
        return nullptr;
    // A detached child gets no sub-window and none of the connections made below. The caller
    // receives the bare widget and has to place it itself.
    if (detached) {
        // A 3-D window has its ribbon groups even then; they stay hidden
        // until the window is shown in this window.
        if (auto* w3 = qobject_cast<MdiChildMatrixPlot_3D*>(child)) {
            w3->createRibbonGroups(m_plotPage);
            w3->showRibbonGroups(false);
        }
        return child;
    }
    // Only the project signals of the plot widget are connected here. Its range signal and its
    // table's signal follow in wireNodeWindow, so the two places have to be read together to see
    // everything a plot window reports.
    if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(child)) {
        if (QwtPlotEx* widget = plot->plotWidget()) {
            connect(widget, &QwtPlotEx::updata_project, this, &MainWindow::updata_newProject);
            connect(widget, &QwtPlotEx::update_project, this, &MainWindow::update_currentProject);
        }
    }
    // The groups must exist before addNodeSubWindow shows the child. Showing can activate the
    // sub-window, and adjustRibbonForSubWindow then calls showRibbonGroups on it.
    if (child->usesPlotPage())
        child->createRibbonGroups(m_plotPage);
    addNodeSubWindow(child);
    wireNodeWindow(child);
    return child;
}

// Wraps the child in a sub-window of the area, which takes it over as its inner widget, and ties
// the sub-window to the life and the name of the node.
QMdiSubWindow* MainWindow::addNodeSubWindow(MdiChild* child)
{
    NodeBase* node = child->node();
    QMdiSubWindow* sub = m_mdiArea->addSubWindow(child);
    if (node) {
        // The window holds a plain pointer to its node, so it is closed as soon as the node
        // announces its deletion. With the sub-window as receiver, the connection disappears when
        // the window is destroyed first.
        connect(node, &NodeBase::aboutToBeDeleted, sub, &QWidget::close);
        // The title follows the node's name (a window opened through a
        // favourites entry keeps the entry's name until the node is renamed).
        connect(node, &NodeBase::nameChanged, sub, [this, node] { on_nodeNameChanged(node); });
        // The icon is set on both widgets. The window menu reads the one of the sub-window.
        child->setWindowIcon(node->GetIcon());
        sub->setWindowIcon(node->GetIcon());
    }
    connect(sub, &QMdiSubWindow::windowStateChanged, this, &MainWindow::on_mdiSubWindowStateChanged);
    child->show();
    addSubWindowMenuActions(sub->systemMenu());
    return sub;
}

// Connects what the user does inside a window to the project. For the table views the overload
// with a string goes to updata_newProject, which the plot commands call with the GUID of a new
// node, and the overload without argument goes to update_currentProject. The tests form one
// else-if chain, so a window is wired by the first class that matches.
void MainWindow::wireNodeWindow(MdiChild* child)
{
    if (auto* w = qobject_cast<MdiChildMatrix*>(child)) {
        if (FreezeTabeView* t = w->editor()) {
            connect(t, qOverload<QString>(&FreezeTabeView::updata_project), this, &MainWindow::updata_newProject);
            connect(t, qOverload<>(&FreezeTabeView::updata_project), this, &MainWindow::update_currentProject);
            // Changed base data opens the sample database page or refreshes it if it is already
            // open, since createDataBasePage does both.
            connect(t, &FreezeTabeView::updateBaseDataSignal, this, &MainWindow::createDataBasePage);
        }
    } else if (auto* w = qobject_cast<MdiChildMatrixSubSet*>(child)) {
        if (FreezeSubTabeView* t = w->view()) {
            connect(t, qOverload<QString>(&FreezeSubTabeView::updata_project), this, &MainWindow::updata_newProject);
            connect(t, qOverload<>(&FreezeSubTabeView::updata_project), this, &MainWindow::update_currentProject);
            connect(t, &FreezeSubTabeView::updateBaseDataSignal, this, &MainWindow::createDataBasePage);
        }
    } else if (auto* w = qobject_cast<MdiChildMatrixPlot*>(child)) {
        if (QwtPlotEx* widget = w->plotWidget())
            connect(widget, &QwtPlotEx::createRangeActionSignal, this, &MainWindow::createRangeActionSlot);
        if (FreezeSubTabeView* t = w->tableView())
            connect(t, qOverload<QString>(&FreezeSubTabeView::updata_project), this, &MainWindow::updata_newProject);
    }
}

void MainWindow::addSubWindowMenuActions(QMenu* menu)
{
    if (!menu)
        return;
    // The actions belong to the menu, which goes with its sub-window.
    menu->addSeparator();
    // The first three entries work relative to the active sub-window at the moment of the click,
    // not to the sub-window that owns this menu.
    connect(menu->addAction(tr("Close Others")), &QAction::triggered, this, &MainWindow::slot_closeOthers);
    connect(menu->addAction(tr("Close Left")), &QAction::triggered, this, &MainWindow::slot_closeLeft);
    connect(menu->addAction(tr("Close Right")), &QAction::triggered, this, &MainWindow::slot_closeRight);
    connect(menu->addAction(tr("Close all")), &QAction::triggered, this, &MainWindow::slot_closeAll);
    connect(menu->addAction(tr("Title Windows")), &QAction::triggered, m_mdiArea, &QMdiArea::tileSubWindows);
}

// Compares node pointers, not names or GUIDs, and returns the first match in creation order.
// Sub-windows whose inner widget is no MdiChild, and a null node, never match.
QMdiSubWindow* MainWindow::findMdiSubWindow(NodeBase* node) const
{
    if (!node || !m_mdiArea)
        return nullptr;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* child = qobject_cast<MdiChild*>(sub->widget());
        if (child && child->node() == node)
            return sub;
    }
    return nullptr;
}

// ---------------------------------------------------------------- start page, database

MdiChild* MainWindow::createMdiChildStartPage()
{
    // The start page shows no node, so it bypasses the factory and addNodeSubWindow. It gets the
    // menu entries and the state signal, but no title or deletion tracking.
    auto* page = new MdiChildStartPage;
    QMdiSubWindow* sub = m_mdiArea->addSubWindow(page);
    addSubWindowMenuActions(sub->systemMenu());
    connect(sub, &QMdiSubWindow::windowStateChanged, this, &MainWindow::on_mdiSubWindowStateChanged);
    page->show();
    return page;
}

database* MainWindow::dataBaseWindow() const
{
    return m_dataBase;
}

void MainWindow::openDataBase()
{
    createDataBasePage();
}

// Opens the sample database window, or refreshes the one that is open. m_dataBase being null is
// the only sign that there is none, so at most one window is tracked at a time.
void MainWindow::createDataBasePage()
{
    m_dataBaseMatrix = qobject_cast<NodeMatrix*>(m_project->GetSubNode(NodeType::Matrix, false));
    if (!m_dataBase) {
        // Created without a parent. Adding it to the area puts it inside a sub-window, which owns
        // it from then on and deletes it when closed.
        m_dataBase = new database(m_project, m_dataBaseMatrix, nullptr);
        m_mdiArea->addSubWindow(m_dataBase);
        m_dataBase->show();
        // Resets m_dataBase through deleteDataBase when the window goes away. Without this the
        // next call would refresh a deleted object instead of creating a new one.
        connect(m_dataBase, &QObject::destroyed, this, &MainWindow::deleteDataBase);
        connect(m_dataBase, &database::updata_project, this, &MainWindow::updata_newProject);
    }
    m_dataBase->refresh();
    m_dataBase->setFocus(Qt::OtherFocusReason);
}

void MainWindow::deleteDataBase()
{
    m_dataBase = nullptr;
}

// ---------------------------------------------------------------- tree and windows

void MainWindow::on_currentNodeChanged(NodeBase* node)
{
    if (!node)
        return;
    const QString title = node->GetName();
    NodeBase* target = node;
    NodeProjectFavorites* entry = nullptr;
    if (auto* favorite = qobject_cast<NodeProjectFavorites*>(node)) {
        // Kept apart from the target, because the entry can be deleted while its target stays in
        // the project.
        entry = favorite;
        target = favorite->getNode();
        if (!target)
            return;
    }
    QMdiSubWindow* sub = findMdiSubWindow(target);
    if (sub) {
        if (auto* child = qobject_cast<MdiChild*>(sub->widget())) {
            // For a node chosen directly, entry is null, and this removes the link left by a
            // favourites entry that showed the same window earlier.
            child->setLinkedNode(entry);
            child->setWindowTitle(title);
        }
        m_mdiArea->setActiveSubWindow(sub);
    } else if (MdiChild* child = createMdiChild(target, false)) {
        child->setLinkedNode(entry);
        child->setWindowTitle(title);
        // createMdiChild returns the inner widget only, so the sub-window around it is looked up
        // for the connection below.
        sub = findMdiSubWindow(target);
    }
    // Deleting the entry closes the window opened through it.
    if (entry && sub)
        connect(entry, &NodeBase::aboutToBeDeleted, sub, &QWidget::close, Qt::UniqueConnection);
}

void MainWindow::on_nodeNameChanged(NodeBase* node)
{
    // The lookup returns null for a null node, so the node can be used inside the branch without
    // another test.
    if (QMdiSubWindow* sub = findMdiSubWindow(node)) {
        sub->setWindowTitle(node->GetName());
        // The inner widget needs the title too, since updateWindowMenu prefers it over the title
        // of the sub-window.
        if (sub->widget())
            sub->widget()->setWindowTitle(node->GetName());
    }
}

void MainWindow::on_subWindowActivated(QMdiSubWindow* pMdiSubWindow)
{
    // Runs before the test for a child, because the plot page has to disappear as well when no
    // window is active.
    adjustRibbonForSubWindow(pMdiSubWindow);
    auto* child = pMdiSubWindow ? qobject_cast<MdiChild*>(pMdiSubWindow->widget()) : nullptr;
    if (!child)
        return;
    // The linked favourites entry comes first, so that the tree goes to the entry the user opened
    // the window through and not to its target.
    NodeBase* shown = child->linkedNode() ? child->linkedNode() : child->node();
    ProjectTreeView* view = m_projectPane->treeView();
    view->expand_item(shown ? shown->GetGUID() : QString());
    view->collapse_expand_item();
}

// Fits the plot page to the active window in three steps: hide the shared table groups, show what
// the active window needs, then go through all sub-windows and hide the groups and property
// dialogs of the other plots. Traced for an active table: shared groups on, page enabled, groups
// of every plot off. For an active 2D plot: shared groups off, its own groups on, the page enabled
// only while its plot widget is not hidden. For any other child the page ends up hidden.
void MainWindow::adjustRibbonForSubWindow(QMdiSubWindow* sub)
{
    if (!m_plotPage)
        return;
    for (QWidget* g : qAsConst(m_dataWindowGroups))
        g->setVisible(false);
    // Without an active MdiChild the page is simply hidden. The groups of the plot windows keep
    // their state until the next activation of a child.
    auto* active = sub ? qobject_cast<MdiChild*>(sub->widget()) : nullptr;
    if (!active) {
        m_plotPage->setVisible(false);
        return;
    }
    bool shown = false;
    auto* plot = qobject_cast<MdiChildMatrixPlot*>(active);
    auto* plot3 = qobject_cast<MdiChildMatrixPlot_3D*>(active);
    // A 3D plot window passes here as well, but only for the moment: the loop below hides the
    // shared groups again when it reaches that window and shows the window's own.
    if (qobject_cast<MdiChildMatrix*>(active) || qobject_cast<MdiChildMatrixSubSet*>(active) || plot3) {
        m_plotPage->setVisible(true);
        m_plotPage->setEnabled(true);
        for (QWidget* g : qAsConst(m_dataWindowGroups))
            g->setVisible(true);
        shown = true;
    }
    // The page serves the plot only while the plot (not its table) shows.
    if (plot && plot->plotWidget())
        m_plotPage->setEnabled(!plot->plotWidget()->isHidden());
    else if (plot3 && plot3->graphicsHalf())
        m_plotPage->setEnabled(!plot3->graphicsHalf()->isHidden());

    for (QMdiSubWindow* s : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        QWidget* w = s->widget();
        auto* p2 = qobject_cast<MdiChildMatrixPlot*>(w);
        auto* p3 = qobject_cast<MdiChildMatrixPlot_3D*>(w);
        if (!p2 && !p3)
            continue;
        if (w == active) {
            m_plotPage->setVisible(true);
            for (QWidget* g : qAsConst(m_dataWindowGroups))
                g->setVisible(false);
            static_cast<MdiChild*>(w)->showRibbonGroups(true);
            shown = true;
            continue;
        }
        static_cast<MdiChild*>(w)->showRibbonGroups(false);
        // A property dialog belongs to one plot, so it must not stay open over another window and
        // seem to change that one.
        if (p2 && p2->plotWidget() && p2->plotWidget()->getProperty())
            p2->plotWidget()->getProperty()->hide();
        if (p3 && p3->graphicsHalf() && p3->graphicsHalf()->propertyDialog())
            p3->graphicsHalf()->propertyDialog()->hide();
    }
    if (plot || plot3)
        ribbonBar()->setCurrentPage(1);
    if (!shown)
        m_plotPage->setVisible(false);
}

void MainWindow::setActiveSubWindow(QWidget* window)
{
    // Passing null on would deactivate the current sub-window, so a call without a window is
    // ignored.
    if (!window)
        return;
    m_mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window));
}

void MainWindow::updateWindowMenu()
{
    if (!m_windowMenu)
        return;
    // The menu is rebuilt at each opening, so no opened, closed or renamed window has to be
    // tracked in between. Clearing deletes the actions the menu owns, and the mapper drops the
    // mappings of destroyed senders.
    m_windowMenu->clear();
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow* activeSub = m_mdiArea->activeSubWindow();
    auto* active = activeSub ? qobject_cast<MdiChild*>(activeSub->widget()) : nullptr;
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows.at(i);
        const QString title = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
        // The first nine windows get their number as a mnemonic: index 0 gives "&1" and index 8
        // gives "&9". From index 9 on, "10" is shown without one, as a single key cannot select
        // it. The title is inserted last, so a percent sign in it is not taken for a place marker.
        const QString text = i < 9 ? QStringLiteral("&%1    %2").arg(i + 1).arg(title)
                                   : QStringLiteral("%1  %2").arg(i + 1).arg(title);
        QAction* action = m_windowMenu->addAction(sub->windowIcon(), text);
        action->setCheckable(true);
        action->setChecked(active && sub->widget() == active);
        // map() without argument identifies the action by its sender, so the connection is useless
        // without the mapping set in the next line.
        connect(action, &QAction::triggered, m_windowMapper, qOverload<>(&QSignalMapper::map));
        m_windowMapper->setMapping(action, sub);
    }
}

// ---------------------------------------------------------------- closing groups of sub-windows

void MainWindow::slot_closeAll()
{
    // Closing window after window must not walk the tree and the ribbon for
    // each of them.
    disconnect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::on_subWindowActivated);
    try {
        m_mdiArea->closeAllSubWindows();
        // The signal is connected again only after the closing. The unique flag prevents a second
        // connection, which would run the slot twice per activation.
        connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::on_subWindowActivated,
                Qt::UniqueConnection);
    } catch (const std::exception& e) {
        KVB::LogFile::writeLog(QStringLiteral("exception in MainWindow::slot_closeAll():  %1")
                                   .arg(QString::fromLocal8Bit(e.what())),
                               KVB::LogError);
    } catch (...) {
    }
}

// Deletes the sub-windows for which keep(index, position of the active one) is false. With five
// windows and the active one at 2, closing left deletes 0 and 1, closing right 3 and 4, closing
// others 0, 1, 3 and 4. The predicate must keep the active position itself, since that window is
// used again at the end. Nothing happens if the active window holds no MdiChild.
template <class Keep>
void MainWindow::closeSubWindowsWhere(Keep keep)
{
    // This list is a copy, so the indexes and the position stay valid while windows are taken out
    // of the area.
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    auto* activeChild = active ? qobject_cast<MdiChild*>(active->widget()) : nullptr;
    int position = -1;
    for (int i = 0; activeChild && i < windows.size(); ++i)
        if (windows.at(i)->widget() == activeChild)
            position = i;
    if (position < 0)
        return;
    for (int i = 0; i < windows.size(); ++i) {
        if (keep(i, position))
            continue;
        // Gone at once, without a close event: the windows are not asked.
        QMdiSubWindow* sub = windows.at(i);
        // removeSubWindow only detaches the sub-window and leaves it without a parent, so it has
        // to be deleted here. Its inner widget goes with it.
        m_mdiArea->removeSubWindow(sub);
        delete sub;
    }
    // Removing windows can move the activation, so the window that was active before is activated
    // again.
    m_mdiArea->setActiveSubWindow(active);
}

void MainWindow::slot_closeLeft()
{
    closeSubWindowsWhere([](int i, int position) { return i >= position; });
}

void MainWindow::slot_closeRight()
{
    closeSubWindowsWhere([](int i, int position) { return i <= position; });
}

void MainWindow::slot_closeOthers()
{
    closeSubWindowsWhere([](int i, int position) { return i == position; });
}

// ---------------------------------------------------------------- panes, ranges

void MainWindow::switchLayoutDirection()
{
    // The direction is set for the whole application, not just this window, and each call switches
    // to the opposite one.
    QApplication::setLayoutDirection(layoutDirection() == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void MainWindow::on_ProjectionPanel_clicked()
{
    if (m_projectionPane)
        m_projectionPane->setVisible(!m_projectionPane->isVisible());
}

void MainWindow::on_ProjectionPanel_stateChanged(int state)
{
    if (m_projectionPane)
        m_projectionPane->setVisible(state == Qt::Checked);
}

void MainWindow::on_ProjectionPanel_visibilityChanged(bool visible)
{
    // Follows a pane that was closed or shown by other means than the check box. Setting a state
    // the box already has emits no signal, so box and pane cannot keep triggering each other.
    if (m_projectionCheck)
        m_projectionCheck->setCheckState(visible ? Qt::Checked : Qt::Unchecked);
}

void MainWindow::on_LogPanel_visibilityChanged(bool visible)
{
    if (m_logCheck)
        m_logCheck->setCheckState(visible ? Qt::Checked : Qt::Unchecked);
}

void MainWindow::createRangeActionSlot(NodeMatrixSubSetPlot* node)
{
    if (!node)
        return;
    // The dialog lives on the stack and exec() blocks until it is closed, so its signal can arrive
    // only during that call and the connection ends with it.
    CreateRangeWidget dialog(m_treeModel, node);
    connect(&dialog, &CreateRangeWidget::updata_project, this, &MainWindow::updata_newProject);
    dialog.exec();
}
