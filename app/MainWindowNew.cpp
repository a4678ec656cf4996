/*
 * Builds the main window and ties its parts together: the project with its tree in a left dock,
 * the ribbon, the step buttons and the node tabs. Many slots just forward to a helper object for
 * ribbon, dialogs, steps, plots, project life cycle or imports, and the signals connected here
 * bring the results back as a reset tree, a status text or a shown dock. Construction order
 * matters, because the information node must exist before the central area is made. Project calls
 * report QMessageBox button codes with Ok as success, while imports report 1.
 */
#include "app/MainWindowNew.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include <memory>

#include "algorithms/LogFile.h"
#include "app/ActionLook.h"
#include "app/MainRibbon.h"
#include "app/MethodActionLists.h"
#include "app/NodeWindowTabs.h"
#include "app/PlotCommands.h"
#include "app/ProgramRegistries.h"
#include "app/ProjectDialogs.h"
#include "app/StepButtonGroup.h"
#include "app/StepPages.h"
#include "app/TestDataLoader.h"
#include "app/UserGuideDocument.h"
#include "base/MdiChild.h"
#include "base/WindowFactory.h"
#include "import/ImportFormatRegistry.h"
#include "import/ImportLauncher.h"
#include "nodes/core/Msg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include "project/ProjectController.h"
#include "project/ProjectKind.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "sampledb/database.h"
#include "tables/CreateRangeWidget.h"
#include "tables/FreezeSubTabeView.h"
#include "tables/FreezeTabeView.h"
#include "tables/MdiChildMatrix.h"
#include "tables/MdiChildMatrixSubSet.h"
#include "workflow/MainWindowChild.h"
#include "workflow/UserWizard.h"

using namespace KVB::Interfaces;

namespace {

// In milliseconds, as QStatusBar::showMessage() expects: a message stays for two seconds.
constexpr int kStatusTimeout = 2000;

// "%1(%2):  " prefix of the log lines: function and source line.
void logLine(const char* function, int line, const QString& text, KVB::LogLever level)
{
    // The text is appended after both arg() calls, so a "%1" inside it is written as it stands
    // instead of being replaced.
    KVB::LogFile::writeLog(QStringLiteral("%1(%2):  ").arg(QLatin1String(function)).arg(line) + text, level);
}

} // namespace

// ---------------------------------------------------------------- construction

MainWindowNew::MainWindowNew(const QString& startFile, QWidget* parent)
    : DeveloperTestWindow(parent)
{
    // Comes before the helpers, the project and the ribbon are built, so that what it registers is
    // in place when they start to work.
    registerProgramParts();
    setWindowTitle(tr("Lumetrix"));
    setUnifiedTitleAndToolBarOnMac(true);
    // The four helpers get the window itself while m_project is not yet assigned by this
    // constructor; their own constructors must not rely on the project or the controller.
    m_ribbon = std::make_unique<MainRibbon>(*this);
    m_dialogs = std::make_unique<ProjectDialogs>(*this);
    m_steps = std::make_unique<StepPages>(*this);
    m_plots = std::make_unique<PlotCommands>(*this);
    // Has no parent, so the destructor deletes it by hand, after the windows and the controller
    // that work on it.
    m_project = new NodeProject(tr("New Project"), nullptr);
    // Needs m_project, and creates the tree model, the project controller and the method lists.
    // The calls further down use the controller and the lists without testing them, so this must
    // stay ahead of them.
    createProjectPane();
    m_ribbon->createFileMenu();
    m_ribbon->createQuickAccessBar();
    statusBar()->showMessage(tr("Ready"));

    // The default-value store must exist before any dialog asks it.
    NodeDefultValue::Instance();

    // Gives the new project its information node. createCentralArea() returns without building
    // anything while that node is missing.
    m_projectController->createInfo(startingKind());

    // Home, the hidden Plot page and Help.
    m_ribbon->createPages(m_methodActions.get());
    // Follows the ribbon pages, because a change of tab calls adjustPlotRibPage(), which works on
    // the ribbon's Plot page.
    createCentralArea();

    // A file given at start is opened once the central area exists, since openFile() shows step
    // pages and sets the step buttons.
    if (!startFile.isEmpty())
        openFile(startFile);
    // Comes last because it also shows the window: a start file is loaded before the window first
    // appears.
    readSettings();
}

MainWindowNew::~MainWindowNew()
{
    // The node windows go with the central tabs; nothing is to be told.
    if (m_nodeTabs)
        m_nodeTabs->forgetNodeWindows();
    // The tabs are deleted ahead of the project, since node windows show nodes the project holds.
    // Left to the base class, these widgets would go only after this destructor's body, when the
    // nodes are already gone. The step buttons are a child of the splitter and go with it.
    if (m_centralSplitter) {
        delete m_centralTabs;
        m_centralTabs = nullptr;
        delete m_centralSplitter;
        m_centralSplitter = nullptr;
    }
    // The guide window is made without a parent, so nothing else frees it; if it was never opened
    // the pointer is null and delete does nothing.
    delete m_userWizard;
    // The controller works on the project and the tree model, so it goes before them. Its pointer
    // is cleared because projectInfo() and projectFileName() test it and then answer null or an
    // empty name.
    delete m_projectController;
    m_projectController = nullptr;
    delete m_project;
    delete m_treeModel;
}

QString MainWindowNew::programFolder() const { return QCoreApplication::applicationDirPath(); }

// Reads the kind of project to begin with from setting.ini beside the program. A missing file or
// key gives the value of ProjectKinds::Default, but a key whose text isn't a number becomes 0,
// because the fallback covers just absent keys.
ProjectKind MainWindowNew::startingKind() const
{
    QSettings ini(programFolder() + QStringLiteral("/setting.ini"), QSettings::IniFormat);
    const uint pattern = ini.value(QStringLiteral("Project/pattern"), ProjectKinds::Default.pattern).toUInt();
    const qint64 modelingType =
        ini.value(QStringLiteral("Project/modelingType"), ProjectKinds::Default.modelType).toLongLong();
    return ProjectKind{int(pattern), int(modelingType)};
}

// May be null, both without a controller and while the project has no information node, as after a
// close. Callers have to test the result.
Pattern_NodeProjectInfo* MainWindowNew::projectInfo() const
{
    return m_projectController ? m_projectController->info() : nullptr;
}

QString MainWindowNew::projectFileName() const
{
    return m_projectController ? m_projectController->fileName() : QString();
}

void MainWindowNew::createProjectPane()
{
    // Gives both left corners to the left dock area and both right corners to the right one. A
    // dock at the side, such as the project pane, then takes the full height, and docks at top or
    // bottom fit in between.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // Made without a parent and therefore deleted in the destructor.
    m_treeModel = new ProjectTreeModel(m_project, nullptr);
    m_projectPane = new ProjectTreePan(this);
    m_projectPane->setModel(m_treeModel);

    // The project's life cycle and the imports run in their own classes;
    // this window shows what they change.
    m_projectController = new ProjectController(m_project, m_treeModel, this, this);
    connect(m_projectController, &ProjectController::treeReset, m_projectPane->treeView(),
            &ProjectTreeView::collapse_expand_item);
    // Runs while the old project's nodes still exist, so the pages that show them can be taken
    // down first. Steps count from 1, so removing the pages after step 0 removes the pages of all
    // steps.
    connect(m_projectController, &ProjectController::aboutToDrop, this, [this] {
        slot_deleteMdiChildNew(0);
        // The window refers to the project's matrices; the records stay.
        if (m_dataBase)
            m_dataBase->close();
    });
    // The counterpart of aboutToDrop: with the project gone, the pane is hidden and the ribbon's
    // project commands are disabled.
    connect(m_projectController, &ProjectController::dropped, this, [this] { enableProjectActions(false); });
    // Signal to signal: the controller's saved is passed on as the window's own signal, so
    // listeners need not know the controller.
    connect(m_projectController, &ProjectController::saved, this, &MainWindowNew::signal_saveProjectSuccess);
    connect(m_projectController, &ProjectController::recentFilesChanged, this,
            &MainWindowNew::signal_updateRecentFileActions);
    connect(m_projectController, &ProjectController::statusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text, kStatusTimeout); });
    // Imports go into the same project and tree model as the controller's work. Its landed signal
    // carries the id of the new data, which is then expanded in the reset tree.
    m_importLauncher = new ImportLauncher(m_project, m_treeModel, this, this);
    connect(m_importLauncher, &ImportLauncher::landed, this, &MainWindowNew::update_open_currentProject);
    // The pane lives in a dock at the left, shown while a project is open
    // (enableProjectActions).
    m_projectDock = new QDockWidget(tr("Project"), this);
    m_projectDock->setObjectName(QStringLiteral("ProjectDock"));
    // DockWidgetClosable is left out, so the pane has no close button. Its visibility follows
    // enableProjectActions() instead of the user.
    m_projectDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_projectDock->setWidget(m_projectPane);
    addDockWidget(Qt::LeftDockWidgetArea, m_projectDock);
    m_projectDock->hide();
    // A double-click or Enter on a node shows its window.
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_openNode, this,
            [this](NodeBase* node, bool& opened) { opened = showNodeWindow(node) != nullptr; });
    connectTreeBatchEntries();
    connectTreeModelModify();
    // The tree's plot entries plot the node whole.
    m_projectPane->setPlotCurveTypes({PlotLine, PlotScatter, PlotArea, PlotStick, PlotBar, Plot3DScatter, Plot3DSurface});
    // PlotLine here is a signal of the pane, not the curve type of the same name in the list
    // above. It carries the chosen type, whichever of the seven that is, to plotFromTree().
    connect(m_projectPane, &ProjectTreePan::PlotLine, this, &MainWindowNew::plotFromTree);
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_plotExportToPDF, this,
            &MainWindowNew::exportPlotToPdf);
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_addData, this,
            &MainWindowNew::slot_addDataToMatrix);
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_importToDatabase, this,
            &MainWindowNew::slot_loadDataToBase);
    // Messages of the node library that come from no single node (a node
    // saved from the tree, for one) show in the status bar.
    connect(ReportMsg::Instance(), &ReportMsg::reportMsg, this, &MainWindowNew::onReportMsg);
    // The tree's method sub-menus: the launchers, with the node that was
    // right-clicked chosen in the dialog.
    createMethodLaunchers();
}

void MainWindowNew::createCentralArea()
{
    // On this return the step buttons, the node tabs and the tab widget are not created. That is
    // why the methods below test these pointers before using them.
    if (!projectInfo())
        return;
    m_centralSplitter = new QSplitter(Qt::Horizontal, this);
    // Keeps a drag of the splitter handle from shrinking the step buttons or the tabs to nothing.
    m_centralSplitter->setChildrenCollapsible(false);
    m_stepButtons = new StepButtonGroup(projectInfo()->getProject_Pattern(), m_centralSplitter);
    m_centralSplitter->addWidget(m_stepButtons);
    // The tabs know neither how a node's window is made nor where the database window is, and ask
    // through these two callbacks. The first builds windows with their connections. The second
    // reads m_dataBase at each call, because that window can be closed and made anew while the
    // tabs live on.
    m_nodeTabs = std::make_unique<NodeWindowTabs>(
        m_centralSplitter, programFolder(), [this](NodeBase* node) { return createMdiChild(node, false); },
        [this]() -> QWidget* { return m_dataBase.data(); });
    m_centralTabs = m_nodeTabs->tabs();

    // Each change of the front tab lets the ribbon decide anew whether its Plot page is shown and
    // with which groups.
    connect(m_centralTabs, &QTabWidget::currentChanged, this, &MainWindowNew::adjustPlotRibPage);
    connect(m_stepButtons, &StepButtonGroup::signal_Button_onclicked, this,
            &MainWindowNew::slot_StepButtonGroup_onclicked);
    // QMainWindow owns the central widget from here on. The destructor still deletes it
    // explicitly, to have it gone before the project.
    setCentralWidget(m_centralSplitter);
}

// ---------------------------------------------------------------- small slots

void MainWindowNew::exit() { close(); }

bool MainWindowNew::eventFilter(QObject* watched, QEvent* event)
{
    // When the mouse enters a watched object, the mark that the project pane was clicked last is
    // cleared. Returning false lets the event go on to that object; other events are left to the
    // base class.
    if (event->type() == QEvent::Enter) {
        m_projectPaneClicked = false;
        return false;
    }
    return RibbonWindow::eventFilter(watched, event);
}

// Moves the dock and the ribbon commands together, so an open project always has both. Opening a
// file or importing data passes true, dropping a project passes false.
void MainWindowNew::enableProjectActions(bool enabled)
{
    if (m_projectDock)
        m_projectDock->setVisible(enabled);
    m_ribbon->enableProjectActions(enabled);
}

Qtitan::RibbonPage* MainWindowNew::plotRibbonPage() const { return m_ribbon->plotPage(); }

void MainWindowNew::setWindowIconFromAction(QObject* sender, QWidget* widget, bool withTitle)
{
    ActionLook::apply(sender, widget, withTitle);
}

void MainWindowNew::readSettings()
{
    QSettings settings(QStringLiteral("ZK"), QStringLiteral("Lumetrix"));
    // The position and size read here serve the log line alone; the window is placed by the normal
    // geometry below.
    const QPoint pos = settings.value(QStringLiteral("pos"), QPoint(200, 200)).toPoint();
    const QSize size = settings.value(QStringLiteral("size"), QSize(800, 600)).toSize();
    const QRect normal = settings.value(QStringLiteral("normalGeometry"), QRect(200, 200, 800, 600)).toRect();
    const bool maximized = settings.value(QStringLiteral("isMaximized"), false).toBool();
    // The normal rectangle is set even when the window is about to be maximized, so that
    // un-maximizing it returns to that place and size.
    move(normal.topLeft());
    resize(normal.size());
    if (maximized)
        showMaximized();
    else
        show();
    // The last two numbers are height and then width, so the default rectangle is logged as (200,
    // 200, 600, 800). writeSettings() uses the same order, which keeps both lines comparable.
    logLine("MainWindowNew::readSettings", __LINE__,
            QStringLiteral("MainWindowNew::readSettings() pos = (%1, %2), size = (%3, %4), isMaxSize = %5, "
                           "normalGeoetry = (%6, %7, %8, %9)")
                .arg(pos.x()).arg(pos.y()).arg(size.width()).arg(size.height()).arg(maximized ? 1 : 0)
                .arg(normal.x()).arg(normal.y()).arg(normal.height()).arg(normal.width()),
            KVB::LogTrace);
}

void MainWindowNew::writeSettings()
{
    QSettings settings(QStringLiteral("ZK"), QStringLiteral("Lumetrix"));
    // While the window is maximized, pos() and size() describe the maximized window.
    // normalGeometry() keeps the rectangle it returns to, which is the one readSettings()
    // restores.
    const QRect normal = normalGeometry();
    settings.setValue(QStringLiteral("pos"), pos());
    settings.setValue(QStringLiteral("size"), size());
    settings.setValue(QStringLiteral("isMaximized"), isMaximized());
    settings.setValue(QStringLiteral("normalGeometry"), normal);
    logLine("MainWindowNew::writeSettings", __LINE__,
            QStringLiteral("MainWindowNew::writeSettings() pos = (%1, %2), size = (%3, %4), isMaxSize = %5, "
                           "normalGeoetry = (%6, %7, %8, %9)")
                .arg(pos().x()).arg(pos().y()).arg(size().width()).arg(size().height()).arg(isMaximized() ? 1 : 0)
                .arg(normal.x()).arg(normal.y()).arg(normal.height()).arg(normal.width()),
            KVB::LogTrace);
}

void MainWindowNew::openHelpDocument()
{
    if (!UserGuideDocument::open())
        QMessageBox::warning(this, tr("Warning!"), tr("Can't open the user document."));
}

void MainWindowNew::showUserGuid()
{
    // The guide is built on first use and then kept. The connections belong inside this branch:
    // made again at each opening, they would run every linked command several times per click.
    if (!m_userWizard) {
        m_userWizard = new UserWizard(nullptr);
        setWindowIconFromAction(sender(), m_userWizard, true);
        // The guide's new-project link does what the File menu's New
        // Project does; its folder import adds files to a matrix.
        connect(m_userWizard, &UserWizard::newProjectSignal, this, &MainWindowNew::showNewProjectPage);
        connect(m_userWizard, &UserWizard::importDataFromFoldSignal, this, &MainWindowNew::loadData);
        connect(m_userWizard, &UserWizard::importDataFromFileSignal, this, &MainWindowNew::slot_loadSpcFile);
        connect(m_userWizard, &UserWizard::newReportSignal, this, &MainWindowNew::dataReportDlg);
        // Creating and modifying a report lead to the same dialog, whereas the batch links below
        // have a slot for each task.
        connect(m_userWizard, &UserWizard::modifyReportSignal, this, &MainWindowNew::dataReportDlg);
        connect(m_userWizard, &UserWizard::newBatchSignal, this, &MainWindowNew::slot_newBatchNodeDlg);
        connect(m_userWizard, &UserWizard::modifyBatchSignal, this, &MainWindowNew::slot_modifyBatchNodeDlg);
        connect(m_userWizard, &UserWizard::applyBatchSignal, this, &MainWindowNew::slot_applyBatchNodeDlg);
        connect(m_userWizard, &UserWizard::setPrefrencesSignal, this, &MainWindowNew::slot_preferenceSet);
        connect(m_userWizard, &UserWizard::setParametersSignal, this, &MainWindowNew::parameterSetDlg);
    }
    m_userWizard->show();
    // show() does nothing for a guide that is already visible, perhaps behind another window;
    // raise() brings it to the front.
    m_userWizard->raise();
}

// ---------------------------------------------------------------- dialogs on the project

void MainWindowNew::dataReportDlg() { m_dialogs->report(sender()); }
// Here and in the neighbouring slots sender() is read in the slot and handed over, since it is
// known only to the object whose slot is running. It is null when the slot is called as a plain
// function.
void MainWindowNew::parameterSetDlg() { m_dialogs->defaultParameters(sender()); }
void MainWindowNew::slot_newBatchNodeDlg() { m_dialogs->newBatch(sender()); }
// The ribbon command has no particular batch in mind and passes null, while slot_modifyBatch()
// passes the batch clicked in the tree. The two apply slots differ in the same way.
void MainWindowNew::slot_modifyBatchNodeDlg() { m_dialogs->modifyBatch(nullptr, sender()); }
void MainWindowNew::slot_modifyBatch(NodeBatchTreatment* batch) { m_dialogs->modifyBatch(batch, sender()); }
void MainWindowNew::slot_applyBatchNodeDlg() { m_dialogs->applyBatch(nullptr, sender()); }
void MainWindowNew::slot_applyBatch(NodeBatchTreatment* batch) { m_dialogs->applyBatch(batch, sender()); }
void MainWindowNew::slot_modifyModel(NodeBase* model) { m_dialogs->modifyModel(model); }
void MainWindowNew::slot_preferenceSet() { m_dialogs->preferences(sender()); }
void MainWindowNew::slot_importNodeFromFile() { m_dialogs->importNodesFromFile(sender()); }
void MainWindowNew::loadData() { m_dialogs->loadFolder(sender()); }
void MainWindowNew::slot_addDataToMatrix(NodeMatrix* matrix) { m_dialogs->addFolderToMatrix(matrix); }

void MainWindowNew::connectTreeBatchEntries()
{
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_applyBatch, this, &MainWindowNew::slot_applyBatch);
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_modifyBatch, this, &MainWindowNew::slot_modifyBatch);
}

void MainWindowNew::connectTreeModelModify()
{
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_modifyModel, this, &MainWindowNew::slot_modifyModel);
}

void MainWindowNew::slot_batchSortMessage(Msg msg) { statusBar()->showMessage(msg.text(), kStatusTimeout); }

void MainWindowNew::onReportMsg(QSharedPointer<Msg> msg)
{
    if (msg)
        statusBar()->showMessage(msg->text(), kStatusTimeout);
}

// ---------------------------------------------------------------- imports

int MainWindowNew::openDataAndPlot()
{
    // A result of 1 means that data came in. Any other value goes back to the caller without a
    // step page being opened or the project commands being enabled here.
    const int result = m_importLauncher->chooseAndImport();
    if (result == 1) {
        // An existing node of step 1 is reused, so importing again into the same project doesn't
        // add a second one.
        NodeBase* step1 = getPatternNode(1);
        if (!step1)
            step1 = createPatternNode(1);
        if (step1)
            showStepWindow(step1);
        // The page was opened directly and not by a click on its button, so the button has to be
        // set to match.
        if (m_stepButtons)
            m_stepButtons->slot_setCurrentStep(1);
        enableProjectActions(true);
    }
    return result;
}

// The common way in for formats picked by a type number. The slots below drop the result, so a
// failed import must be reported by the launcher itself if the user is to hear of it.
int MainWindowNew::dispatchDataFileType(int fileType) { return m_importLauncher->importFileType(fileType); }
void MainWindowNew::slot_loadASCIIFile() { m_importLauncher->importAsciiTable(); }
void MainWindowNew::slot_loadExcelFile() { m_importLauncher->importExcelTable(); }
void MainWindowNew::slot_loadMatFile() { dispatchDataFileType(DataFileType::Matlab); }
void MainWindowNew::slot_loadSpcFile() { dispatchDataFileType(DataFileType::Spc); }
void MainWindowNew::slot_loadSpaFile() { dispatchDataFileType(DataFileType::Spa); }
void MainWindowNew::slot_loadJcampFile() { dispatchDataFileType(DataFileType::Jcamp); }
void MainWindowNew::slot_loadFossFile() { dispatchDataFileType(DataFileType::Foss); }
// Not to be confused with slot_loadJcampFile(): that one imports by file type, this one calls the
// launcher's separate checkJcampDx().
void MainWindowNew::slot_loadJCAMP_DXFile() { m_importLauncher->checkJcampDx(); }

// ---------------------------------------------------------------- plots from the tree

void MainWindowNew::addLineWithNoMid(PlotCurveType plotType) { m_plots->plotWholeNode(plotType); }
// These slots plot the current selection and differ just in the curve type. addLineWithNoMid()
// asks for the whole node instead, and plotFromTree() serves the tree's own entries.
void MainWindowNew::addLine() { m_plots->plotSelection(PlotLine); }
void MainWindowNew::addScatter() { m_plots->plotSelection(PlotScatter); }
void MainWindowNew::addArea() { m_plots->plotSelection(PlotArea); }
void MainWindowNew::addStick() { m_plots->plotSelection(PlotStick); }
void MainWindowNew::addBar() { m_plots->plotSelection(PlotBar); }
void MainWindowNew::addSpectrogram() { m_plots->plotSelection(PlotImage); }
void MainWindowNew::add3DScatter() { m_plots->plotSelection(Plot3DScatter); }
void MainWindowNew::add3DSurface() { m_plots->plotSelection(Plot3DSurface); }
void MainWindowNew::plotFromTree(PlotCurveType plotType) { m_plots->plotFromTree(plotType); }
void MainWindowNew::exportPlotToPdf(NodeBase* node) { m_plots->exportToPdf(node); }

void MainWindowNew::slot_createCustomerPlotWidget()
{
    // The cast gives null if the slot wasn't triggered by an action; the plot then gets an empty
    // icon.
    auto* action = qobject_cast<QAction*>(sender());
    m_plots->customPlot(action ? action->icon() : QIcon());
}

void MainWindowNew::showNewProjectPage() { m_ribbon->showNewProjectPage(); }

// ---------------------------------------------------------------- project life cycle

bool MainWindowNew::isUntouchedNewProject() const { return m_projectController->isUntouched(); }
void MainWindowNew::resetTreeModel() { m_projectController->resetTree(); }

void MainWindowNew::removeStartPage()
{
    if (m_nodeTabs)
        m_nodeTabs->removeStartPage();
}

// The start page is removed before the controller is asked, so it is gone even when closing is
// then refused. Callers go on only if the result is QMessageBox::Ok.
int MainWindowNew::closeProject()
{
    removeStartPage();
    return m_projectController->closeProject();
}

void MainWindowNew::closeEvent(QCloseEvent* event)
{
    // An untouched new project closes without a question, because the && skips askToSave(). For
    // any other project an answer but Ok keeps the window open, and the settings are then not
    // written.
    if (!isUntouchedNewProject() && m_projectController->askToSave(true) != QMessageBox::Ok) {
        event->ignore();
        return;
    }
    writeSettings();
    event->accept();
}

int MainWindowNew::newProject()
{
    // The central area stays: only the step pages of the old project go.
    const ProjectKind kind = startingKind();
    // The kind is passed by address and lives just as long as this call, so the pointer must not
    // be kept beyond it.
    return m_projectController->newProject(&kind);
}

void MainWindowNew::newProjectOfKind(const ProjectKind& kind)
{
    // Any code but Ok means the old project stays, so nothing of the new one may be set up.
    if (closeProject() != QMessageBox::Ok)
        return;
    // An untouched project may still hold the start-up's information node.
    m_projectController->emptyProject();
    // Has to follow emptyProject(): in the opposite order the new information node would be swept
    // out together with the old contents.
    m_projectController->createInfo(kind);
    // The eighth step belongs to validation and prediction projects, so a modelling project hides
    // its button.
    if (m_stepButtons)
        m_stepButtons->showEighthButton(false);
    // The result is not used: if the import is cancelled, the project keeps its new kind and
    // simply has no data yet.
    openDataAndPlot();
}

void MainWindowNew::newProject_PLS() { newProjectOfKind(ProjectKinds::PLS); }
void MainWindowNew::newProject_PLS2() { newProjectOfKind(ProjectKinds::PLS2); }
void MainWindowNew::newProject_SVR() { newProjectOfKind(ProjectKinds::SVR); }
void MainWindowNew::newProject_PLSDA() { newProjectOfKind(ProjectKinds::PLSDA); }
void MainWindowNew::newProject_PLS2DA() { newProjectOfKind(ProjectKinds::PLS2DA); }
void MainWindowNew::newProject_SVC() { newProjectOfKind(ProjectKinds::SVC); }
void MainWindowNew::newProject_PCR() { newProjectOfKind(ProjectKinds::PCR); }
void MainWindowNew::newProject_PCAMD() { newProjectOfKind(ProjectKinds::PCAMD); }

void MainWindowNew::newProject_PCA()
{
    // Unlike newProjectOfKind(), this method doesn't empty the project after the close. An
    // information node can therefore survive, and it is rewritten below instead of being replaced.
    if (closeProject() != QMessageBox::Ok)
        return;
    // After a close there is no project-information node to write into: make
    // one of the PCA kind.
    if (!projectInfo())
        m_projectController->createInfo(ProjectKinds::PCA);
    Pattern_NodeProjectInfo* info = projectInfo();
    // Both fields are set even if the node was just created with the PCA kind; for a fresh node
    // this changes nothing, for a kept one it replaces the old kind.
    info->setProject_Pattern(ProjectKinds::PCA.pattern);
    // The kept node may still carry the kind of the start-up or of the closed
    // project; the Y entry, the model check and the steps all read the kind,
    // so a PCA project must say PCA in both fields.
    info->setModelingType(ProjectKinds::PCA.modelType);
    if (m_stepButtons)
        m_stepButtons->showEighthButton(false);
    openDataAndPlot();
}

// Sets up a project that applies an existing model to new samples. The order is fixed: close the
// old project, load the model, import the samples, show the steps the model brought along, and
// then open step 8, which works on both.
void MainWindowNew::newValidationOrPredictionProject(int pattern)
{
    if (closeProject() != QMessageBox::Ok)
        return;
    if (openModel(pattern) != QMessageBox::Ok) {
        QMessageBox::warning(this, tr("Warning"), tr("Load Model Failed"));
        return;
    }
    // The count is taken after the model is loaded and before the import, so that nodes of the
    // model aren't mistaken for new samples.
    const int before = m_project->GetChildren().size();
    // The import signals success with 1, unlike the two calls above, which answer with QMessageBox
    // codes; the tests can't be swapped.
    if (openNewData4Validaton() != 1) {
        QMessageBox::warning(this, tr("Warning"), tr("Load New Sample Data Failed"));
        return;
    }
    const QList<NodeBase*>& children = m_project->GetChildren();
    // The new samples must be a matrix at the end of the list. With 5 children before, 6
    // afterwards and a NodeMatrix last, the work goes on; with still 5, or another node type last,
    // it stops. The count is tested first, which also keeps last() from being called on an empty
    // list.
    if (children.size() <= before || !qobject_cast<NodeMatrix*>(children.last())) {
        QMessageBox::warning(this, tr("Warning"), tr("Load New Sample Data Failed"));
        return;
    }
    enableProjectActions(true);
    // Records which matrix holds the new samples, since the loaded model may bring matrices of its
    // own. This must be set before step 8 is created and shown.
    if (projectInfo())
        projectInfo()->setNewSampleMatrixGUID(children.last()->GetGUID());
    if (m_stepButtons)
        m_stepButtons->showEighthButton(true);
    // Goes through the modelling steps as if their buttons were clicked in turn. A step without a
    // node is skipped rather than created, so a model made with steps 1, 2 and 4 shows just those
    // three.
    for (int step = 1; step <= 7; ++step)
        if (getPatternNode(step))
            slot_StepButtonGroup_onclicked(step);
    NodeBase* step8 = getPatternNode(8);
    if (!step8)
        step8 = createPatternNode(8);
    // The button moves to step 8 only if the page really came up; otherwise it stays at the last
    // step shown.
    if (step8 && showStepWindow(step8) && m_stepButtons)
        m_stepButtons->slot_setCurrentStep(8);
    // The eighth step's page added its result under the project: the tree
    // shows it.
    update_currentProject();
}

void MainWindowNew::newProject_Validation_Classfication()
{
    newValidationOrPredictionProject(Pattern_NodeProjectInfo::PatternValidationClassification);
}

void MainWindowNew::newProject_Validation_Regression()
{
    newValidationOrPredictionProject(Pattern_NodeProjectInfo::PatternValidationRegression);
}

void MainWindowNew::newProject_Prediction_Classfication()
{
    newValidationOrPredictionProject(Pattern_NodeProjectInfo::PatternPredictionClassification);
}

void MainWindowNew::newProject_Prediction_Regression()
{
    newValidationOrPredictionProject(Pattern_NodeProjectInfo::PatternPredictionRegression);
}

int MainWindowNew::openNewData4Validaton() { return m_importLauncher->chooseAndImport(); }
int MainWindowNew::openNewData4Prediction() { return openNewData4Validaton(); }
int MainWindowNew::openModel(int pattern) { return m_projectController->openModel(pattern); }

int MainWindowNew::openProject()
{
    // The open project is closed before a file is asked for, so cancelling the file dialog
    // afterwards leaves the window without the old project. A refused close hands its own code to
    // the caller.
    const int closed = closeProject();
    if (closed != QMessageBox::Ok)
        return closed;
    const QString path = m_projectController->askProjectFile();
    if (path.isEmpty())
        return QMessageBox::Cancel;
    return openFile(path);
}

int MainWindowNew::openRecentFile(QString path)
{
    const int closed = closeProject();
    if (closed != QMessageBox::Ok)
        return closed;
    if (path.isEmpty())
        return QMessageBox::Cancel;
    // openFile() doesn't close what is open, which is why the project was closed above. On failure
    // the user is asked about the list entry, and the caller still gets the failure code.
    const int result = openFile(path);
    if (result != QMessageBox::Ok)
        openProjectFailedWarning(path);
    return result;
}

void MainWindowNew::openProjectFailedWarning(QString path)
{
    const int answer = QMessageBox::warning(this, tr("Warning!"), tr("Can't open this project. Do you want to delete it"),
                                            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    // The question speaks of deleting, but Ok leads to removeRecentFile(): this method itself
    // doesn't touch the project file.
    if (answer == QMessageBox::Ok)
        m_projectController->removeRecentFile(path);
}

QStringList MainWindowNew::readSettingsAboutProjectList() { return m_projectController->recentFiles(); }
void MainWindowNew::writeSettingsAboutProjectList(QString path) { m_projectController->addRecentFile(path); }

void MainWindowNew::createRangeActionSlot(NodeMatrixSubSetPlot* node)
{
    if (!node)
        return;
    // The dialog lives on the stack for the length of exec(), and its connection ends with it.
    // Ranges it creates reach the tree through the signal while it is still open.
    CreateRangeWidget dialog(m_treeModel, node);
    connect(&dialog, &CreateRangeWidget::updata_project, this, &MainWindowNew::updata_newProject);
    dialog.exec();
}

void MainWindowNew::updata_newProject(QString guid)
{
    // The tree is rebuilt first, because a new node must be in it before it can be found by its id
    // and expanded.
    resetTreeModel();
    m_projectPane->treeView()->expand_item(guid);
}

void MainWindowNew::update_open_currentProject(QString guid)
{
    resetTreeModel();
    m_projectPane->treeView()->expand_item(guid);
}

// For changes that name no single node: the tree is rebuilt, but nothing is expanded by this slot.
void MainWindowNew::update_currentProject() { resetTreeModel(); }

// ---------------------------------------------------------------- project file

int MainWindowNew::saveProject() { return m_projectController->saveProject(); }
int MainWindowNew::saveProjectAs() { return m_projectController->saveProjectAs(); }

// Loads a file into the current project object without closing it first; openProject() and
// openRecentFile() do that beforehand, and at start-up the project is still new.
int MainWindowNew::openFile(QString path)
{
    removeStartPage();
    const int result = m_projectController->openFile(path);
    if (result != QMessageBox::Ok)
        return result;
    enableProjectActions(true);
    // Opens the page of each step that has a node, in ascending order, and moves the button along.
    // A file with steps 1, 2 and 4 therefore ends with button 4 chosen, and step 3 is passed over.
    for (int step = 1; step <= 8; ++step) {
        if (NodeBase* node = getPatternNode(step)) {
            showStepWindow(node);
            if (m_stepButtons)
                m_stepButtons->slot_setCurrentStep(step);
        }
    }
    // Fetched after loading, so that it is the node of the opened file. Without one, the eighth
    // button stays hidden, as it does for a modelling project.
    Pattern_NodeProjectInfo* info = projectInfo();
    if (m_stepButtons)
        m_stepButtons->showEighthButton(info && info->isValiditonPrediction());
    return QMessageBox::Ok;
}

// ---------------------------------------------------------------- workflow steps

NodeBase* MainWindowNew::getPatternNode(int nStep) { return m_steps->stepNode(nStep); }
NodeBase* MainWindowNew::createPatternNode(int step) { return m_steps->createStepNode(step); }
// The bool is unnamed and has no effect; the page depends on the node alone.
MainWindowChild* MainWindowNew::createStepWindow(NodeBase* node, bool) { return m_steps->createPage(node); }
bool MainWindowNew::showStepWindow(NodeBase* node) { return m_steps->showPage(node); }
void MainWindowNew::slot_StepButtonGroup_onclicked(int nStep) { m_steps->showStep(nStep); }
// Removes the pages that come after nStep and keeps that step's own page; with 0 nothing is kept.
void MainWindowNew::slot_deleteMdiChildNew(int nStep) { m_steps->removePagesAfter(nStep); }
const QVector<MainWindowChild*>& MainWindowNew::stepPages() const { return m_steps->pages(); }

void MainWindowNew::adjustPlotRibPage()
{
    m_ribbon->adjustPlotPage(m_centralTabs ? m_centralTabs->currentWidget() : nullptr);
}

// Makes the window for a node through the factory and connects its edits to the tree, the ribbon
// and the database. The result is null for a null node or when the factory returns none. With
// noConnections set the bare window comes back: no signals are connected and no ribbon groups are
// created.
MdiChild* MainWindowNew::createMdiChild(NodeBase* node, bool noConnections)
{
    if (!node)
        return nullptr;
    MdiChild* child = WindowFactory::instance().create(node);
    if (!child)
        return nullptr;
    // A matrix plot window passes two stages: its plot is connected here, and its table in the
    // chain further down.
    if (auto* window = qobject_cast<MdiChildMatrixPlot*>(child); window && !noConnections) {
        if (QwtPlotEx* plot = window->plotWidget()) {
            connect(plot, &QwtPlotEx::updata_project, this, &MainWindowNew::updata_newProject);
            connect(plot, &QwtPlotEx::update_project, this, &MainWindowNew::update_currentProject);
            connect(plot, &QwtPlotEx::createRangeActionSignal, this, &MainWindowNew::createRangeActionSlot);
        }
    }
    // The groups go onto the shared Plot page of the ribbon, so the pages must have been created
    // before a plot window is made.
    if (child->usesPlotPage() && !noConnections)
        child->createRibbonGroups(plotRibbonPage());
    if (noConnections)
        return child;
    // The window types exclude each other here: the first matching branch is taken, and the
    // general test for plot windows comes last because matrix plots need their own branch.
    if (auto* w = qobject_cast<MdiChildMatrix*>(child)) {
        if (FreezeTabeView* t = w->editor()) {
            // updata_project exists in two forms, so qOverload has to pick one. The form with a
            // QString names the changed node, which is expanded after the reset; the form without
            // arguments just resets the tree.
            connect(t, qOverload<QString>(&FreezeTabeView::updata_project), this, &MainWindowNew::updata_newProject);
            connect(t, qOverload<>(&FreezeTabeView::updata_project), this, &MainWindowNew::update_currentProject);
            // A table's request concerning the database opens that window or brings it forward,
            // and refreshes it in both cases.
            connect(t, &FreezeTabeView::updateBaseDataSignal, this, &MainWindowNew::createDataBasePage);
            connect(t, &FreezeTabeView::signal_importToDatabase, this, &MainWindowNew::slot_loadDataToBase);
        }
    } else if (auto* w = qobject_cast<MdiChildMatrixPlot*>(child)) {
        if (FreezeSubTabeView* t = w->tableView())
            connect(t, qOverload<QString>(&FreezeSubTabeView::updata_project), this,
                    &MainWindowNew::updata_newProject);
    } else if (auto* w = qobject_cast<MdiChildMatrixSubSet*>(child)) {
        // The same four connections as for the full matrix, made to the subset's table view.
        if (FreezeSubTabeView* t = w->view()) {
            connect(t, qOverload<QString>(&FreezeSubTabeView::updata_project), this,
                    &MainWindowNew::updata_newProject);
            connect(t, &FreezeSubTabeView::updateBaseDataSignal, this, &MainWindowNew::createDataBasePage);
            connect(t, &FreezeSubTabeView::signal_importToDatabase, this, &MainWindowNew::slot_loadDataToBase);
            connect(t, qOverload<>(&FreezeSubTabeView::updata_project), this, &MainWindowNew::update_currentProject);
        }
    } else if (child->usesPlotPage()) {
        // Other plot windows: the table of the plotted subset.
        if (auto* t = child->findChild<FreezeSubTabeView*>())
            connect(t, qOverload<QString>(&FreezeSubTabeView::updata_project), this,
                    &MainWindowNew::updata_newProject);
    }
    return child;
}

// ---------------------------------------------------------------- node windows

MdiChild* MainWindowNew::nodeWindow(const NodeBase* node) const
{
    return m_nodeTabs ? m_nodeTabs->nodeWindow(node) : nullptr;
}

MdiChild* MainWindowNew::showNodeWindow(NodeBase* node)
{
    // Null also means that there is no central area yet. The tree's open-node handler turns null
    // into "not opened".
    return m_nodeTabs ? m_nodeTabs->showNodeWindow(node) : nullptr;
}

void MainWindowNew::updateCentralTabBar()
{
    if (m_nodeTabs)
        m_nodeTabs->updateTabBar();
}

// ---------------------------------------------------------------- developer test data

NodeMatrix* MainWindowNew::loadAlignmentTestData()
{
    // The tree view is optional for the loader, so a missing pane is passed on as null instead of
    // being dereferenced.
    return TestDataLoader::loadAlignment(m_project, m_treeModel, m_projectPane ? m_projectPane->treeView() : nullptr,
                                         this);
}

NodeMatrix* MainWindowNew::loadCornNIRTestData()
{
    const Pattern_NodeProjectInfo* info = projectInfo();
    // The choice of Y data follows the project's pattern and modelling type; without an
    // information node both are passed as 0.
    const TestDataLoader::YChoice choice = TestDataLoader::YChoice::byProject(
        info ? info->getProject_Pattern() : 0, info ? info->getUserSelectedModelingType() : 0);
    return TestDataLoader::loadCornNIR(m_project, m_treeModel, m_projectPane ? m_projectPane->treeView() : nullptr,
                                       this, choice);
}
