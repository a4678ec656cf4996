// The earlier main window: its construction and the project's life cycle
// (new, close, open, save, the recent-project list, the tree refreshes).
#include "legacy/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>

#include "algorithms/LogFile.h"
#include "app/ActionLook.h"
#include "app/MethodActionLists.h"
#include "app/TestDataLoader.h"
#include "app/ProgramRegistries.h"
#include "app/preferenceSetting.h"
#include "batch/defaultParaDlg.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/settings/nodePreferenceValue.h"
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
#include "ribbon/RibbonRecentFilePage.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonSystemPopupBar.h"
#include "sampledb/database.h"
#include "workflow/UserWizard.h"

using namespace KVB::Interfaces;

namespace {

// In milliseconds, as QStatusBar::showMessage takes it.
constexpr int kStatusTimeout = 2000;

QIcon resIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

// The recent-project list of this window: per-user settings ZK/Orvane.
QSettings projectListStore()
{
    // QSettings cannot be copied; the object is built directly in the caller's place. Used as a
    // temporary, it is destroyed at the end of the statement, which also writes out pending
    // changes.
    return QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane"));
}

const QString kProjectListKey = QStringLiteral("projectList");

} // namespace

// ---------------------------------------------------------------- construction

MainWindow::MainWindow(QWidget* parent)
    : DeveloperTestWindow(parent)
{
    registerProgramParts();
    // The default-value store must exist before any dialog asks it.
    NodeDefultValue::Instance();
    setWindowTitle(tr("Lumetrix"));
    // The steps depend on each other: the model is built on the project, and the project pane
    // takes the model. The name must be the same translated text that isUntouchedProject compares
    // with. Neither object gets a parent, so the destructor deletes both.
    m_project = new NodeProject(tr("New Project"), nullptr);
    m_treeModel = new ProjectTreeModel(m_project, nullptr);
    createProjectPane();
    // The same method launchers as the main window, offered as its lists.
    const MethodActionLists launchers(*this);
    // The launchers object lives only until the constructor ends; the members keep the lists it
    // hands out.
    m_samplePartitionActions = launchers.samplePartitionActions();
    m_pretreatActions = launchers.pretreatActions();
    m_varSelectActions = launchers.varSelActions();
    m_modelingActions = launchers.modelingActions();
    createFileMenu();
    createHomePage();
    createPlotPage();
    createHelpPage();
    ribbonBar()->setFrameThemeEnabled(true);
    // Until this call m_mdiArea has no documents to show, which is one reason why its users test
    // the pointer first.
    createDocumentArea();
    statusBar()->showMessage(tr("Ready"));
    resize(1200, 800);
}

MainWindow::~MainWindow()
{
    // The panes and the node windows go before the nodes they show, without
    // telling this window about each of them.
    if (m_projectionPane)
        disconnect(m_projectionPane, nullptr, this, nullptr);
    if (m_projectionCheck)
        disconnect(m_projectionCheck, nullptr, this, nullptr);
    // Deleting the area also deletes its sub-windows, which would send signals to a window already
    // being taken down. The pointer is then cleared, so that code testing m_mdiArea finds nothing.
    if (m_mdiArea) {
        disconnect(m_mdiArea, nullptr, this, nullptr);
        for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
            disconnect(sub, nullptr, this, nullptr);
        delete m_mdiArea;
        m_mdiArea = nullptr;
    }
    delete m_userWizard;
    // The view goes first, while the nodes and the model it draws from still exist. Deleting the
    // pane also takes it out of its dock widget, so the dock does not delete it a second time.
    delete m_projectPane;
    delete m_project;
    delete m_treeModel;
}

void MainWindow::createProjectPane()
{
    m_projectPane = new ProjectTreePan(this);
    m_projectPane->setModel(m_treeModel);
    m_projectionPane = new QDockWidget(tr("Project"), this);
    // QMainWindow identifies a dock by its object name when it saves and restores a layout, so
    // this name should stay the same.
    m_projectionPane->setObjectName(QStringLiteral("ProjectDock"));
    m_projectionPane->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable
                                  | QDockWidget::DockWidgetClosable);
    m_projectionPane->setWidget(m_projectPane);
    addDockWidget(Qt::LeftDockWidgetArea, m_projectionPane);
    connect(m_projectionPane, &QDockWidget::visibilityChanged, this, &MainWindow::on_ProjectionPanel_visibilityChanged);
    // A double-click or Enter on a node opens its window, or brings it forward.
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_openNode, this, [this](NodeBase* node, bool& opened) {
        on_currentNodeChanged(node);
        opened = findMdiSubWindow(node) != nullptr;
    });
}

// Builds the File menu from a table of project commands, then adds Exit and the recent-project
// page. Without a system popup there is nothing to attach to, and the method leaves before any of
// this.
void MainWindow::createFileMenu()
{
    Qtitan::RibbonSystemButton* system = ribbonBar()->addSystemButton(resIcon("app.png"), tr("File"));
    Qtitan::RibbonSystemPopupBar* popup = system ? system->systemPopupBar() : nullptr;
    if (!popup)
        return;
    struct Entry
    {
        const char* icon;
        QString text;
        QString tip;
        int (MainWindow::*slot)();
    };
    const Entry entries[] = {
        {"new.png", tr("New Project"), tr("Create a New Project."), &MainWindow::newProject},
        {"open.png", tr("Open Project"), tr("Open an Existing Project."), &MainWindow::openProject},
        {"save.png", tr("Save Project"), tr("Save the Current Project."), &MainWindow::saveProject},
        {"saveAs.png", tr("Save Project as"), tr("Save the Current Project as a New Name."), &MainWindow::saveProjectAs},
        {"close.png", tr("Close Project"), tr("Close the Current Project."), &MainWindow::closeProject},
    };
    for (const Entry& e : entries) {
        QAction* a = popup->addAction(resIcon(e.icon), e.text);
        a->setToolTip(e.tip);
        a->setStatusTip(e.tip);
        // The pointer is copied because the lambda outlives the local table. The lambda also drops
        // the int result, so a command started from this menu has to show its own messages.
        const auto slot = e.slot;
        connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    }
    popup->addSeparator();
    QAction* exitAction = popup->addAction(resIcon("exit.png"), tr("Exit"));
    connect(exitAction, &QAction::triggered, this, &MainWindow::exit);

    if (Qtitan::RibbonRecentFilePage* recent = popup->addPageRecentFile(tr("Recent Documents"))) {
        connect(recent, &Qtitan::RibbonRecentFilePage::openRecentFile, this,
                [this](const QString& path) { openRecentFile(path); });
        // storeProjectList emits this signal after each write, which keeps the page in step with
        // the stored list.
        connect(this, &MainWindow::signal_updateRecentFileActions, recent,
                &Qtitan::RibbonRecentFilePage::updateRecentFileActions);
        // No signal has been sent yet at this point, so the page gets its first content directly.
        recent->updateRecentFileActions(readSettingsAboutProjectList());
    }
}

void MainWindow::createHomePage()
{
    Qtitan::RibbonPage* home = ribbonBar()->addPage(tr("Home"));
    if (Qtitan::RibbonGroup* file = home->addGroup(resIcon("smallNew.png"), tr("File"))) {
        file->setOptionButtonVisible(false);
        connect(file->addAction(resIcon("open.png"), tr("Open"), Qt::ToolButtonTextUnderIcon), &QAction::triggered,
                this, &MainWindow::openProject);
        connect(file->addAction(resIcon("save.png"), tr("Save"), Qt::ToolButtonTextUnderIcon), &QAction::triggered,
                this, &MainWindow::saveProject);
        connect(file->addAction(resIcon("saveAs.png"), tr("Save Project as"), Qt::ToolButtonTextUnderIcon),
                &QAction::triggered, this, &MainWindow::saveProjectAs);
    }
    if (Qtitan::RibbonGroup* view = home->addGroup(resIcon("smallNew.png"), tr("Window"))) {
        view->setOptionButtonVisible(false);
        // The menu is created empty here. With InstantPopup, a click on the button opens it at
        // once.
        m_windowMenu = new QMenu(tr("Window"), this);
        QAction* windows = view->addAction(resIcon("project.png"), tr("Window"), Qt::ToolButtonTextUnderIcon,
                                           m_windowMenu, QToolButton::InstantPopup);
        windows->setObjectName(QStringLiteral("windowMenuAct"));
        m_projectionCheck = new QCheckBox(tr("Project"));
        m_projectionCheck->setObjectName(QStringLiteral("ProjectionPanel"));
        // Ticked before the connection is made, so this first change does not reach the slot.
        m_projectionCheck->setChecked(true);
        // The tick box and the dock report to the window separately: this signal comes from the
        // box, and visibilityChanged, connected in createProjectPane, comes from the dock.
        connect(m_projectionCheck, &QCheckBox::stateChanged, this, &MainWindow::on_ProjectionPanel_stateChanged);
        view->addWidget(m_projectionCheck);
    }
    if (Qtitan::RibbonGroup* base = home->addGroup(resIcon("smallNew.png"), tr("Database"))) {
        base->setOptionButtonVisible(false);
        connect(base->addAction(resIcon("createSubMatrixSelectedData.png"), tr("Sample Database"),
                                Qt::ToolButtonTextUnderIcon),
                &QAction::triggered, this, &MainWindow::openDataBase);
    }
}

// Help, printing and settings share one ribbon group. The preference and parameter slots ask for
// sender(), so they expect to be started by these actions rather than called directly.
void MainWindow::createHelpPage()
{
    Qtitan::RibbonPage* page = ribbonBar()->addPage(tr("Help"));
    Qtitan::RibbonGroup* help = page->addGroup(tr("Help"));
    if (!help)
        return;
    help->setOptionButtonVisible(false);
    QAction* contents = help->addAction(resIcon("Help_Contents.png"), tr("Contents"), Qt::ToolButtonTextUnderIcon);
    connect(contents, &QAction::triggered, this, &MainWindow::openHelpDocument);
    QAction* guide = help->addAction(resIcon("Help_UserGuide.png"), tr("User Guide"), Qt::ToolButtonTextUnderIcon);
    guide->setObjectName(QStringLiteral("userGuideAct"));
    connect(guide, &QAction::triggered, this, &MainWindow::showUserGuid);
    QAction* print = help->addAction(resIcon("PlotExport.png"), tr("Print"), Qt::ToolButtonTextUnderIcon);
    print->setObjectName(QStringLiteral("action_printFile"));
    connect(print, &QAction::triggered, this, &MainWindow::on_action_printFile_triggered);
    QAction* preview = help->addAction(resIcon("GraphicsView.png"), tr("Print Preview"), Qt::ToolButtonTextUnderIcon);
    preview->setObjectName(QStringLiteral("action_printPreviewFile"));
    connect(preview, &QAction::triggered, this, &MainWindow::on_action_printPreviewFile_triggered);
    QAction* preferences = help->addAction(resIcon("paramSetting.png"), tr("Preferences"), Qt::ToolButtonTextUnderIcon);
    connect(preferences, &QAction::triggered, this, &MainWindow::slot_preferenceSet);
    QAction* defaults = help->addAction(resIcon("parameters.png"), tr("Default Parameters"),
                                        Qt::ToolButtonTextUnderIcon);
    connect(defaults, &QAction::triggered, this, &MainWindow::parameterSetDlg);
}

// ---------------------------------------------------------------- small slots

void MainWindow::exit()
{
    // close() sends the window a close event, which a handler may refuse; it does not end the
    // application outright.
    close();
}

void MainWindow::slot_preferenceSet()
{
    preferenceSetting dlg;
    // sender() is the action that was clicked, and null when the slot is called as a plain
    // function.
    ActionLook::apply(sender(), &dlg, true);
    dlg.exec();
}

void MainWindow::parameterSetDlg()
{
    defaultParaDlg dlg(nullptr);
    ActionLook::apply(sender(), &dlg, false);
    dlg.exec();
}

// Only this copy of the shared pointer is dropped; the message lives on while another holder keeps
// one.
void MainWindow::onReportMsg(QSharedPointer<Msg> msg)
{
    // Released here; this window shows no messages of the computations.
    msg.reset();
}

// ---------------------------------------------------------------- project life cycle

bool MainWindow::isUntouchedProject() const
{
    // Edits are not tracked. A project counts as untouched when it has no nodes and still carries
    // the default name, so a project with nodes is asked about even right after a save, and so is
    // an empty one that was saved as "trial.nzk" and is now named "trial".
    return m_project->GetChildren().isEmpty() && m_project->GetName() == tr("New Project");
}

// An empty reset makes the attached views read the whole tree again. They lose their expanded
// branches by it, so the callers set the expansion anew afterwards.
void MainWindow::resetTree()
{
    m_treeModel->beginResetModel();
    m_treeModel->endResetModel();
}

// Ok means that the caller may replace the project: it was untouched, was saved, or the user chose
// to drop it. The callers stop on any other value and return it unchanged.
int MainWindow::askToSaveChanges()
{
    if (isUntouchedProject())
        return QMessageBox::Ok;
    const int answer = QMessageBox::information(this, tr("Save Project"),
                                                tr("Save Changes to the Project\"%1\"?").arg(m_project->GetName()),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                QMessageBox::NoButton);
    if (answer == QMessageBox::Yes) {
        // A save that did not happen (no file chosen, or the file could not
        // be written) ends the operation: the project is not dropped unsaved.
        const int saved = saveProject();
        return saved == QMessageBox::Ok ? int(QMessageBox::Ok) : saved;
    }
    if (answer == QMessageBox::No)
        return QMessageBox::Ok;
    // Closing the box with Escape also ends here, since Cancel is its escape button.
    return QMessageBox::Cancel;
}

int MainWindow::newProject()
{
    // askToSaveChanges would also answer Ok here; leaving early spares the tree a needless reset.
    if (isUntouchedProject())
        return QMessageBox::Ok;
    const int asked = askToSaveChanges();
    if (asked != QMessageBox::Ok)
        return asked;
    // The nodes are removed inside the reset, so the views do not use indexes that point to
    // deleted nodes.
    m_treeModel->beginResetModel();
    m_project->RemoveAllChildren();
    m_project->SetName(tr("New Project"));
    m_treeModel->endResetModel();
    // With the file name gone, the next save asks for one instead of writing the new project over
    // the old file.
    m_projectFileName.clear();
    return QMessageBox::Ok;
}

// Closing leaves an empty "New Project" in place rather than no project, so m_project can still be
// used afterwards.
int MainWindow::closeProject()
{
    return newProject();
}

// Hides the property window of the active plot, whether 2D or 3D. Each pointer on the way may be
// null, and qobject_cast passes null through, so with no active document or another kind of window
// nothing happens.
void MainWindow::hideActivePlotProperty()
{
    QMdiSubWindow* sub = m_mdiArea ? m_mdiArea->activeSubWindow() : nullptr;
    QWidget* w = sub ? sub->widget() : nullptr;
    if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(w)) {
        if (plot->plotWidget() && plot->plotWidget()->getProperty())
            plot->plotWidget()->getProperty()->hide();
    } else if (auto* plot3 = qobject_cast<MdiChildMatrixPlot_3D*>(w)) {
        if (plot3->graphicsHalf() && plot3->graphicsHalf()->propertyDialog())
            plot3->graphicsHalf()->propertyDialog()->hide();
    }
}

// Shared by the three ways to open a project, which must have asked about unsaved changes first.
// With rename the project takes the file's base name; function only labels error reports. It
// returns Ok, Abort when the file cannot be opened or has the wrong format, -4 when memory runs
// out, and -1 for any other failure.
int MainWindow::readProjectFile(const QString& path, bool rename, const char* function)
{
    // The file is read into a fresh tree; the project takes it over only when
    // the whole file was read, so a bad file leaves the project as it was.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_treeModel->beginResetModel();
    const ProjectFile::Result r = ProjectFile::open(m_project, path);
    // Only the last suffix is dropped: "corn.v2.nzk" gives the name "corn.v2".
    if (r.ok() && rename)
        m_project->SetName(QFileInfo(path).completeBaseName());
    // The reset is ended and the cursor restored on failure too, before a message box can appear.
    m_treeModel->endResetModel();
    QApplication::restoreOverrideCursor();
    m_projectPane->treeView()->collapse_expand_item();
    switch (r.status) {
    case ProjectFile::Status::Ok:
        statusBar()->showMessage(tr("File Opened Success."), kStatusTimeout);
        // Set on success alone: after a failed read the old project is still there, and so is the
        // file it saves to.
        m_projectFileName = QFileInfo(path).absoluteFilePath();
        return QMessageBox::Ok;
    case ProjectFile::Status::CannotOpen:
        statusBar()->showMessage(tr("File Opened in Failure!"), kStatusTimeout);
        return QMessageBox::Abort;
    case ProjectFile::Status::InvalidFormat:
        KVB::LogFile::writeLog(QStringLiteral("%1():  ").arg(QLatin1String(function)) + r.message, KVB::LogError);
        statusBar()->showMessage(tr("Invalid File Format"), kStatusTimeout);
        return QMessageBox::Abort;
    case ProjectFile::Status::OutOfMemory:
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Out of Memory!"));
        return -4;
    default:
        QMessageBox::warning(nullptr, tr("Warning!"),
                             tr("Calculate failed!")
                                 + QStringLiteral("\n\nexception in %1():  %2").arg(QLatin1String(function), r.message));
        return -1;
    }
}

// The question about unsaved changes comes before the path is looked at, so an empty path gives
// Cancel only after it was answered. The project name is not taken from the file name.
int MainWindow::openFile(QString path)
{
    const int asked = askToSaveChanges();
    if (asked != QMessageBox::Ok)
        return asked;
    if (path.isEmpty())
        return QMessageBox::Cancel;
    return readProjectFile(path, false, "MainWindow::openFile");
}

int MainWindow::openProject()
{
    if (!isUntouchedProject()) {
        // Done before the question, so that a plot's property window does not stay open beside the
        // message box.
        hideActivePlotProperty();
        const int asked = askToSaveChanges();
        if (asked != QMessageBox::Ok)
            return asked;
    }
    preference_basicSet* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), basic->getOpenPath() + QStringLiteral("/"),
                                                      tr("Project File (*.nzk)"));
    if (path.isEmpty())
        return QMessageBox::Cancel;
    // The folder is remembered as soon as a file is chosen, even if reading it fails.
    basic->setOpenPath(QFileInfo(path).absolutePath());
    return readProjectFile(path, true, "MainWindow::openProject");
}

int MainWindow::openRecentFile(QString path)
{
    const int asked = askToSaveChanges();
    if (asked != QMessageBox::Ok)
        return asked;
    if (path.isEmpty())
        return QMessageBox::Cancel;
    const int result = readProjectFile(path, false, "MainWindow::openRecentFile");
    // Abort stands for a file that cannot be opened or is no project file, and then the user may
    // take it off the list. Running out of memory or another failure leaves the entry alone.
    if (result == QMessageBox::Abort)
        openProjectFailedWarning(path);
    return result;
}

// Asks for a name only while the project has no file yet; later saves go to the same path without
// a dialog.
int MainWindow::saveProject()
{
    const QString path = m_projectFileName.isEmpty() ? askProjectFileName() : m_projectFileName;
    if (path.isEmpty())
        return QMessageBox::Cancel;
    return writeProjectFile(path);
}

// The dialog is shown even when a file is known, and a successful write makes the chosen file the
// target of later saves.
int MainWindow::saveProjectAs()
{
    const QString path = askProjectFileName();
    if (path.isEmpty())
        return QMessageBox::Cancel;
    return writeProjectFile(path);
}

QString MainWindow::askProjectFileName()
{
    // Proposes the last save folder and the project name: "D:/work" and "corn" give
    // "D:/work/corn.nzk". A cancelled dialog returns an empty string, which both callers turn into
    // Cancel.
    return QFileDialog::getSaveFileName(this, tr("Save File"),
                                        nodePreferenceValue::Instance()->getBasicSet()->getSavePath()
                                            + QStringLiteral("/") + m_project->GetName() + QStringLiteral(".nzk"),
                                        tr("Project File (*.nzk)"));
}

int MainWindow::writeProjectFile(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the closed dialog disappear and the wait cursor show before the save blocks the event
    // loop.
    QCoreApplication::processEvents();
    // The file is written beside the target and put in its place only once
    // it is complete: a failed save keeps the previous file.
    const ProjectFile::Result r = ProjectFile::save(m_project, path);
    QApplication::restoreOverrideCursor();
    // On failure the method leaves before the name, the path or the save folder is changed, so the
    // project stays tied to its earlier file.
    if (!r.ok()) {
        KVB::LogFile::writeLog(QStringLiteral("MainWindow::saveProject():  ") + r.message, KVB::LogError);
        QMessageBox::information(this, tr("Errors"),
                                 r.status == ProjectFile::Status::CannotCreate ? tr("File Created in Failure.")
                                                                                 : tr("File Saved in Failure."),
                                 QMessageBox::Ok);
        return QMessageBox::Abort;
    }
    const QFileInfo info(path);
    // The project takes the name of its file, and the reset makes the tree show it. Since the
    // reset loses the expanded branches, the view is set up again right after it.
    m_treeModel->beginResetModel();
    m_project->SetName(info.completeBaseName());
    m_treeModel->endResetModel();
    m_projectPane->treeView()->collapse_expand_item();
    m_projectFileName = info.absoluteFilePath();
    statusBar()->showMessage(tr("File Saved Success."), kStatusTimeout);
    // Sent after the name and m_projectFileName are updated, so a directly connected receiver
    // already finds the new state.
    emit signal_saveProjectSuccess(path);
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(info.absolutePath());
    return QMessageBox::Ok;
}

// ---------------------------------------------------------------- recent projects

QStringList MainWindow::readSettingsAboutProjectList()
{
    // A missing entry gives an empty list.
    return projectListStore().value(kProjectListKey).toStringList();
}

// The list is changed through this method, so that the stored copy and the recent-project page do
// not drift apart. The value is written before the signal goes out.
void MainWindow::storeProjectList(const QStringList& list)
{
    projectListStore().setValue(kProjectListKey, list);
    emit signal_updateRecentFileActions(list);
}

void MainWindow::writeSettingsAboutProjectList(QString projectName)
{
    QStringList list = readSettingsAboutProjectList();
    // Removing the path first moves a known project to the front instead of listing it twice: with
    // a, b, c stored, b gives b, a, c. The paths are compared as exact text.
    list.removeOne(projectName);
    list.prepend(projectName);
    storeProjectList(list);
}

// Offers to drop the entry from the recent list; the file on disk is not touched.
void MainWindow::openProjectFailedWarning(QString projectName)
{
    const int answer = QMessageBox::warning(this, tr("Warning!"), tr("Can't open this project. Do you want to delete it"),
                                            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    QStringList list = readSettingsAboutProjectList();
    // A path that is not in the list causes neither a write nor a signal.
    if (list.removeOne(projectName))
        storeProjectList(list);
}

// ---------------------------------------------------------------- tree refresh

void MainWindow::updata_newProject(QString p_GUIDs)
{
    // The order matters: the reset clears the expansion and collapse_expand_item sets the general
    // state, so the wanted node has to be expanded last.
    resetTree();
    m_projectPane->treeView()->collapse_expand_item();
    m_projectPane->treeView()->expand_item(p_GUIDs);
}

void MainWindow::update_currentProject()
{
    // The same refresh without a node to expand.
    resetTree();
    m_projectPane->treeView()->collapse_expand_item();
}

void MainWindow::update_open_currentProject(QString p_GUIDs)
{
    updata_newProject(p_GUIDs);
    // The node is looked up after the refresh, and an identifier that matches no node opens
    // nothing.
    if (NodeBase* node = m_project->FindNodeInWholeTree(p_GUIDs))
        on_currentNodeChanged(node);
}

// ---------------------------------------------------------------- developer test data

NodeMatrix* MainWindow::loadAlignmentTestData()
{
    // The loader gets the project and its tree model, and a null view when there is no project
    // pane.
    return TestDataLoader::loadAlignment(m_project, m_treeModel, m_projectPane ? m_projectPane->treeView() : nullptr,
                                         this);
}

NodeMatrix* MainWindow::loadCornNIRTestData()
{
    // Works like loadAlignmentTestData, with one more argument that tells the loader which Y data
    // to take.
    return TestDataLoader::loadCornNIR(m_project, m_treeModel, m_projectPane ? m_projectPane->treeView() : nullptr,
                                       this, TestDataLoader::YChoice::allPropertiesThenClass());
}
