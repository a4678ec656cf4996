#include "app/MainWindowNew.h"
#include "base/LiteralText.h"
#include "app/MethodActionLists.h"
#include "app/ModelApplyLaunchers.h"
#include "app/TestDataLoader.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <memory>
#include <new>

#include "batch/BatchTreatmentDlg.h"
#include "batch/batchDlg.h"
#include "batch/defaultParaDlg.h"
#include "batch/modifyBatchNodeDlg.h"
#include "batch/pProcess.h"
#include "import/ImportFormatRegistry.h"
#include "import/ImportLauncher.h"
#include "project/ProjectController.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "app/ProgramRegistries.h"
#include "app/ActionLook.h"
#include "app/UserGuideDocument.h"
#include "project/ProjectKind.h"
#include "base/WindowFactory.h"
#include "workflow/StepNodeFactory.h"
#include "workflow/StepPageFactory.h"
#include "workflow/UserWizard.h"
#include "algorithms/LogFile.h"
#include "workflow/MainWindowChild.h"
#include "project/ImportNodeDlg.h"
#include "base/MdiChild.h"
#include "tables/MdiChildMatrix.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "report/dataReport.h"
#include "tables/CreateRangeWidget.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "tables/MdiChildMatrixSubSet.h"
#include "plot2d/view/QwtPlotEx.h"
#include "app/MdiChildStartPage.h"
#include "tables/FreezeSubTabeView.h"
#include "sampledb/database.h"
#include "tables/FreezeTabeView.h"
#include "workflow/MW_VariableSelection.h"
#include "nodes/core/Msg.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/dialogs/PlotTypeDlg.h"
#include "plot2d/dialogs/PlotTypeScatterDlg.h"
#include "plot2d/dialogs/CustomPlotLauncher.h"
#include "plot2d/dialogs/PlotTypeDlg3D.h"
#include "plot2d/dialogs/PlotTypeDlg3DSurface.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/NodeProject.h"
#include "modeling/ModelModifyDialog.h"
#include "import/loadDataFromASCIIDlg.h"
#include "import/loadDataFromExcelDlg.h"
#include "import/loadFileFromFoldDlg.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "nodes/io/ProjectFile.h"
#include "projectmodel/ProjectTreeModel.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "nodes/core/ReportMsg.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "ribbon/RibbonQuickAccessBar.h"
#include "ribbon/RibbonRecentFilePage.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonSystemPopupBar.h"
#include "ribbon/RibbonSystemPopupPage.h"
#include "app/StepButtonGroup.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "app/preferenceSetting.h"
#include "nodes/workflow/Pattern_NodeBase.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

namespace {

constexpr int kStatusTimeout = 2000;

QIcon resIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

// "%1(%2):  " prefix of the log lines: function and source line.
void logLine(const char* function, int line, const QString& text, KVB::LogLever level)
{
    KVB::LogFile::writeLog(QStringLiteral("%1(%2):  ").arg(QLatin1String(function)).arg(line) + text, level);
}

} // namespace

// ---------------------------------------------------------------- construction

MainWindowNew::MainWindowNew(const QString& startFile, QWidget* parent)
    : DeveloperTestWindow(parent)
{
    registerProgramParts();
    setWindowTitle(tr("Lumetrix"));
    setUnifiedTitleAndToolBarOnMac(true);
    m_project = new NodeProject(tr("New Project"), nullptr);
    createProjectPane();
    createFileMenu();
    createQuickAccessBar();
    statusBar()->showMessage(tr("Ready"));

    // The default-value store must exist before any dialog asks it.
    NodeDefultValue::Instance();

    m_projectController->createInfo(startingKind());

    createHomePage();
    m_plotPage = ribbonBar()->addPage(tr("Plot"));
    m_plotPage->setVisible(false);
    createHelpPage();
    ribbonBar()->setFrameThemeEnabled(true);
    createCentralArea();

    if (!startFile.isEmpty())
        openFile(startFile);
    readSettings();
}

MainWindowNew::~MainWindowNew()
{
    // The node windows go with the central tabs; nothing is to be told.
    for (MdiChild* w : qAsConst(m_nodeWindows))
        disconnect(w, nullptr, this, nullptr);
    m_nodeWindows.clear();
    if (m_centralSplitter) {
        delete m_centralTabs;
        m_centralTabs = nullptr;
        delete m_centralSplitter;
        m_centralSplitter = nullptr;
    }
    delete m_userWizard;
    delete m_projectController;
    m_projectController = nullptr;
    delete m_project;
    delete m_treeModel;
}

QString MainWindowNew::programFolder() const
{
    return QCoreApplication::applicationDirPath();
}

ProjectKind MainWindowNew::startingKind() const
{
    QSettings ini(programFolder() + QStringLiteral("/setting.ini"), QSettings::IniFormat);
    const uint pattern = ini.value(QStringLiteral("Project/pattern"), ProjectKinds::Default.pattern).toUInt();
    const qint64 modelingType =
        ini.value(QStringLiteral("Project/modelingType"), ProjectKinds::Default.modelType).toLongLong();
    return ProjectKind{int(pattern), int(modelingType)};
}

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
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    m_treeModel = new ProjectTreeModel(m_project, nullptr);
    m_projectPane = new ProjectTreePan(this);
    m_projectPane->setModel(m_treeModel);

    // The project's life cycle and the imports run in their own classes;
    // this window shows what they change.
    m_projectController = new ProjectController(m_project, m_treeModel, this, this);
    connect(m_projectController, &ProjectController::treeReset, m_projectPane->treeView(),
            &ProjectTreeView::collapse_expand_item);
    connect(m_projectController, &ProjectController::aboutToDrop, this, [this] {
        slot_deleteMdiChildNew(0);
        // The window refers to the project's matrices; the records stay.
        if (m_dataBase)
            m_dataBase->close();
    });
    connect(m_projectController, &ProjectController::dropped, this, [this] { enableProjectActions(false); });
    connect(m_projectController, &ProjectController::saved, this, &MainWindowNew::signal_saveProjectSuccess);
    connect(m_projectController, &ProjectController::recentFilesChanged, this,
            &MainWindowNew::signal_updateRecentFileActions);
    connect(m_projectController, &ProjectController::statusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text, kStatusTimeout); });
    m_importLauncher = new ImportLauncher(m_project, m_treeModel, this, this);
    connect(m_importLauncher, &ImportLauncher::landed, this, &MainWindowNew::update_open_currentProject);
    // The pane lives in a dock at the left, shown while a project is open
    // (enableProjectActions).
    m_projectDock = new QDockWidget(tr("Project"), this);
    m_projectDock->setObjectName(QStringLiteral("ProjectDock"));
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

void MainWindowNew::createFileMenu()
{
    Qtitan::RibbonSystemButton* system = ribbonBar()->addSystemButton(resIcon("app.png"), tr("File"));
    system->setToolTip(tr("Click for More Information."));
    Qtitan::RibbonSystemPopupBar* popup = system->systemPopupBar();
    if (!popup)
        return;

    QAction* newAction = popup->addAction(resIcon("new.png"), tr("New Project"));
    newAction->setShortcut(QKeySequence(tr("Ctrl+N")));
    newAction->setToolTip(tr("Create a New Project."));
    newAction->setStatusTip(tr("Create a New Project."));
    Qtitan::RibbonSystemPopupPage* kinds = popup->addPageSystemPopup(newAction);
    // Chosen in the menu, the entry shows its page; its shortcut opens the
    // menu on that page.
    m_newProjectAction = newAction;
    connect(newAction, &QAction::triggered, this, &MainWindowNew::showNewProjectPage);

    struct Kind
    {
        QString text;
        const char* icon;
        QString tip;
        void (MainWindowNew::*slot)();
        bool separatorAfter;
    };
    const Kind kindTable[] = {
        {tr("PLS Regression"), "Model_PLS.png", tr("Partial Least Squares Regression"), &MainWindowNew::newProject_PLS, true},
        {tr("PLS2 Regression"), "Model_PLS2.png", tr("Partial Least Squares-2 Regression"), &MainWindowNew::newProject_PLS2, false},
        {tr("SVR Regression"), "Model_SVR.png", tr("Support Vector Machine Regression"), &MainWindowNew::newProject_SVR, true},
        {tr("PLS-DA Classification"), "Model_PLSDA.png", tr("Partial Least Squares Discriminant Analysis"), &MainWindowNew::newProject_PLSDA, false},
        {tr("PLS2-DA Classification"), "Model_PLSDA.png", tr("Partial Least Squares-2 Discriminant Analysis"), &MainWindowNew::newProject_PLS2DA, false},
        {tr("SVC Classification"), "Model_SVC.png", tr("Support Vector Machine Classification"), &MainWindowNew::newProject_SVC, true},
        {tr("Validation for Classification Model"), "Model_Validation_Classification.png",
         tr("Classification Analysis of Validation Set on the basis of an Existing Model."),
         &MainWindowNew::newProject_Validation_Classfication, false},
        {tr("Validation for Regression Model"), "Model_Validation_Regression.png",
         tr("Regression Analysis of Validation Set on the basis of an Existing Model."),
         &MainWindowNew::newProject_Validation_Regression, true},
        {tr("Prediction unknown sample with Classification Model"), "Model_Prediction_Classification.png",
         tr("Prediction of Unknown Observations by using Classification Analysis."),
         &MainWindowNew::newProject_Prediction_Classfication, false},
        {tr("Prediction unknown sample with Regression Model"), "Model_Prediction_Regression.png",
         tr("Prediction of Unknown Observations by using Regression Analysis."),
         &MainWindowNew::newProject_Prediction_Regression, false},
    };
    popup->addSeparator();
    for (const Kind& k : kindTable) {
        QAction* a = kinds ? kinds->addAction(resIcon(k.icon), k.text) : nullptr;
        if (!a)
            continue;
        a->setToolTip(k.tip);
        connect(a, &QAction::triggered, this, k.slot);
        if (k.separatorAfter)
            popup->addSeparator();
    }
    if (kinds)
        kinds->setMinimumHeight(10 * 64 - 4);

    QAction* open = popup->addAction(resIcon("open.png"), tr("Open Project"));
    open->setShortcut(QKeySequence(tr("Ctrl+O")));
    open->setToolTip(tr("Open an Existing Project."));
    open->setStatusTip(tr("Open an Existing Project."));
    connect(open, &QAction::triggered, this, &MainWindowNew::openProject);
    // The menu's actions live in its popup; their shortcuts work whenever
    // the main window is active once the window holds them as well (one
    // action, one shortcut: it triggers once).
    addAction(newAction);
    addAction(open);

    m_saveAction = popup->addAction(resIcon("save.png"), tr("Save Project"));
    m_saveAction->setObjectName(QStringLiteral("saveProjectAct"));
    m_saveAction->setShortcut(QKeySequence(tr("Ctrl+S")));
    m_saveAction->setToolTip(tr("Save the Current Project."));
    m_saveAction->setStatusTip(tr("Save the Current Project."));
    m_saveAction->setEnabled(false);
    connect(m_saveAction, &QAction::triggered, this, &MainWindowNew::saveProject);
    addAction(m_saveAction);

    m_saveAsAction = popup->addAction(resIcon("saveAs.png"), tr("Save Project as"));
    m_saveAsAction->setObjectName(QStringLiteral("saveProjectAsAct"));
    m_saveAsAction->setToolTip(tr("Save the Current Project as a New Name."));
    m_saveAsAction->setStatusTip(tr("Save the Current Project as a New Name."));
    m_saveAsAction->setEnabled(false);
    connect(m_saveAsAction, &QAction::triggered, this, &MainWindowNew::saveProjectAs);

    m_closeAction = popup->addAction(resIcon("close.png"), tr("Close Project"));
    m_closeAction->setObjectName(QStringLiteral("actCloseProject"));
    m_closeAction->setToolTip(tr("Close the Current Project."));
    m_closeAction->setStatusTip(tr("Close the Current Project."));
    m_closeAction->setEnabled(false);
    connect(m_closeAction, &QAction::triggered, this, &MainWindowNew::closeProject);

    popup->addSeparator();
    QIcon exitIcon(QStringLiteral(":/res/exit.png"));
    exitIcon.addFile(QStringLiteral(":/res/exitSmall.png"));
    QAction* exitAction = popup->addAction(exitIcon, tr("Exit"));
    exitAction->setStatusTip(tr("Exit"));
    connect(exitAction, &QAction::triggered, this, &MainWindowNew::exit);

    if (Qtitan::RibbonRecentFilePage* recent = popup->addPageRecentFile(tr("Recent Documents"))) {
        recent->setMaximumEntries(9);
        connect(recent, &Qtitan::RibbonRecentFilePage::openRecentFile, this,
                [this](const QString& path) { openRecentFile(path); });
        connect(this, &MainWindowNew::signal_updateRecentFileActions, recent,
                &Qtitan::RibbonRecentFilePage::updateRecentFileActions);
        emit signal_updateRecentFileActions(readSettingsAboutProjectList());
    }
}

void MainWindowNew::createQuickAccessBar()
{
    Qtitan::RibbonQuickAccessBar* qab = ribbonBar()->quickAccessBar();
    if (!qab)
        return;
    if (QWidget* customize = qab->customizeButton())
        customize->setToolTip(tr("Customize Quick Access Bar."));
    QAction* open = qab->addAction(resIcon("smallOpen.png"), tr("Open Project"));
    open->setToolTip(tr("Open an Existing Project."));
    connect(open, &QAction::triggered, this, &MainWindowNew::openProject);
    QAction* save = qab->addAction(resIcon("smallSave.png"), tr("Save Project"));
    save->setObjectName(QStringLiteral("saveProjectAct"));
    save->setToolTip(tr("Save the Active Project"));
    save->setEnabled(false);
    connect(save, &QAction::triggered, this, &MainWindowNew::saveProject);
    qab->show();
}

void MainWindowNew::createHomePage()
{
    Qtitan::RibbonPage* home = ribbonBar()->addPage(tr("Home"));
    if (Qtitan::RibbonGroup* file = home->addGroup(resIcon("smallNew.png"), tr("File"))) {
        // No group of the window has an options dialog to launch.
        file->setOptionButtonVisible(false);
        QAction* open = file->addAction(resIcon("open.png"), tr("Open"), Qt::ToolButtonTextUnderIcon, nullptr,
                                        QToolButton::MenuButtonPopup);
        open->setToolTip(tr("Open an Existing Project."));
        connect(open, &QAction::triggered, this, &MainWindowNew::openProject);
        QAction* save = file->addAction(resIcon("save.png"), tr("Save"), Qt::ToolButtonTextUnderIcon, nullptr,
                                        QToolButton::MenuButtonPopup);
        save->setObjectName(QStringLiteral("saveProjectAct"));
        save->setToolTip(tr("Save the Active Project"));
        save->setEnabled(false);
        connect(save, &QAction::triggered, this, &MainWindowNew::saveProject);
        QAction* saveAs = file->addAction(resIcon("saveAs.png"), tr("Save Project as"), Qt::ToolButtonTextUnderIcon,
                                          nullptr, QToolButton::MenuButtonPopup);
        saveAs->setObjectName(QStringLiteral("saveProjectAsAct"));
        saveAs->setToolTip(tr("Save the Current Project as a New Name."));
        saveAs->setStatusTip(tr("Save the Current Project as a New Name."));
        saveAs->setEnabled(false);
        connect(saveAs, &QAction::triggered, this, &MainWindowNew::saveProjectAs);
        QAction* import = file->addAction(resIcon("nodeImport.png"), tr("Node Import"), Qt::ToolButtonTextUnderIcon,
                                          nullptr, QToolButton::MenuButtonPopup);
        import->setObjectName(QStringLiteral("nodeImportAct"));
        import->setToolTip(tr("Import Nodes from another Project File."));
        import->setStatusTip(tr("Import Nodes from another Project File."));
        connect(import, &QAction::triggered, this, &MainWindowNew::slot_importNodeFromFile);
    }
    if (Qtitan::RibbonGroup* report = home->addGroup(resIcon("smallNew.png"), tr("Report"))) {
        report->setOptionButtonVisible(false);
        QAction* a = report->addAction(resIcon("Report_CreateNewReport.png"), tr("Create a New Report"),
                                       Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
        a->setToolTip(tr("Create a New Report."));
        a->setObjectName(QStringLiteral("createReportAct"));
        connect(a, &QAction::triggered, this, &MainWindowNew::dataReportDlg);
        // Reports are of an open project.
        a->setEnabled(false);
    }
    if (Qtitan::RibbonGroup* base = home->addGroup(resIcon("smallNew.png"), tr("Database"))) {
        base->setOptionButtonVisible(false);
        QAction* a = base->addAction(resIcon("createSubMatrixSelectedData.png"), tr("Sample Database"),
                                     Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
        a->setObjectName(QStringLiteral("sampleDatabaseAct"));
        a->setToolTip(tr("Single Spectra with their Sample Information: Import, Search, Average and Copy into "
                         "the Project."));
        a->setEnabled(false);     // with a project (enableProjectActions)
        connect(a, &QAction::triggered, this, &MainWindowNew::openDataBase);
    }
    if (Qtitan::RibbonGroup* plot = home->addGroup(resIcon("smallNew.png"), tr("Plot"))) {
        plot->setOptionButtonVisible(false);
        QAction* a = plot->addAction(resIcon("plot.png"), tr("Custom Plot"), Qt::ToolButtonTextUnderIcon, nullptr,
                                     QToolButton::MenuButtonPopup);
        a->setObjectName(QStringLiteral("customPlotAct"));
        a->setToolTip(tr("Plot Lines of Several Matrices Together."));
        a->setEnabled(false);     // with a project (enableProjectActions)
        connect(a, &QAction::triggered, this, &MainWindowNew::slot_createCustomerPlotWidget);
    }
    if (Qtitan::RibbonGroup* help = home->addGroup(resIcon("smallNew.png"), tr("Help"))) {
        help->setOptionButtonVisible(false);
        QAction* contents = help->addAction(resIcon("Help_Contents.png"), tr("Contents"), Qt::ToolButtonTextUnderIcon,
                                            nullptr, QToolButton::MenuButtonPopup);
        contents->setToolTip(tr("Contents"));
        connect(contents, &QAction::triggered, this, &MainWindowNew::openHelpDocument);
        QAction* about = help->addAction(resIcon("Help_AboutUs.png"), tr("About Us"), Qt::ToolButtonTextUnderIcon,
                                         nullptr, QToolButton::MenuButtonPopup);
        about->setToolTip(tr("Basic Information about the System."));
        connect(about, &QAction::triggered, this, &MainWindowNew::about);
    }
    createBatchAndDefaultsGroup(home);
    createModelApplicationGroup(home);
}

// Validation, prediction and transfer of the project's stored models: two
// commands with the launchers' menus.
void MainWindowNew::createModelApplicationGroup(Qtitan::RibbonPage* home)
{
    Qtitan::RibbonGroup* group = home ? home->addGroup(resIcon("smallNew.png"), tr("Models")) : nullptr;
    if (!group || !m_methodActions)
        return;
    group->setOptionButtonVisible(false);
    const ModelApplyLaunchers& launchers = m_methodActions->modelApply();
    auto* newSamples = new QMenu(this);
    newSamples->addActions(launchers.newSampleActions());
    QAction* a = group->addAction(resIcon("Model_Validation_Regression.png"), ModelApplyLaunchers::newSampleTitle(),
                                  Qt::ToolButtonTextUnderIcon, newSamples, QToolButton::InstantPopup);
    a->setObjectName(QStringLiteral("newSamplesAct"));
    a->setToolTip(tr("Validate a Model of the Project or Predict New Samples with it."));
    a->setEnabled(false);     // with a project (enableProjectActions)
    auto* transfer = new QMenu(this);
    transfer->addActions(launchers.transferActions());
    a = group->addAction(resIcon("recover.png"), ModelApplyLaunchers::transferTitle(), Qt::ToolButtonTextUnderIcon,
                         transfer, QToolButton::InstantPopup);
    a->setObjectName(QStringLiteral("modelTransferAct"));
    a->setToolTip(tr("Transfer a Model of the Project to Another Instrument, or Update it with New Samples."));
    a->setEnabled(false);     // with a project (enableProjectActions)
}

void MainWindowNew::createHelpPage()
{
    Qtitan::RibbonPage* page = ribbonBar()->addPage(tr("Help"));
    if (Qtitan::RibbonGroup* help = page->addGroup(tr("Help"))) {
        help->setOptionButtonVisible(false);
        QAction* contents = help->addAction(resIcon("Help_Contents.png"), tr("Contents"), Qt::ToolButtonTextUnderIcon,
                                            nullptr, QToolButton::MenuButtonPopup);
        contents->setToolTip(tr("Contents"));
        connect(contents, &QAction::triggered, this, &MainWindowNew::openHelpDocument);
        QAction* guide = help->addAction(resIcon("Help_UserGuide.png"), tr("User Guide"), Qt::ToolButtonTextUnderIcon,
                                         nullptr, QToolButton::MenuButtonPopup);
        guide->setToolTip(tr("A Guided Tour of the Program."));
        guide->setObjectName(QStringLiteral("userGuideAct"));
        connect(guide, &QAction::triggered, this, &MainWindowNew::showUserGuid);
        QAction* about = help->addAction(resIcon("Help_AboutUs.png"), tr("About Us"), Qt::ToolButtonTextUnderIcon,
                                         nullptr, QToolButton::MenuButtonPopup);
        about->setToolTip(tr("Basic Information about the System."));
        connect(about, &QAction::triggered, this, &MainWindowNew::about);
    }
}

void MainWindowNew::createCentralArea()
{
    if (!projectInfo())
        return;
    m_centralSplitter = new QSplitter(Qt::Horizontal, this);
    m_centralSplitter->setChildrenCollapsible(false);
    m_stepButtons = new StepButtonGroup(projectInfo()->getProject_Pattern(), m_centralSplitter);
    m_centralSplitter->addWidget(m_stepButtons);
    m_centralTabs = new QTabWidget(m_centralSplitter);
    m_centralTabs->tabBar()->hide();
    // Node windows' tabs can be closed; the others lose their close button
    // (updateCentralTabBar).
    m_centralTabs->setTabsClosable(true);
    m_centralTabs->setMovable(false);
    m_centralSplitter->addWidget(m_centralTabs);

    auto* background = new QWidget;
    background->setObjectName(QStringLiteral("BackgroundPage"));
    background->setStyleSheet(QStringLiteral("background-image: url(%1/res/background.png); \t\tbackground-position: "
                                             "center center; \t\tbackground-repeat: repeat;")
                                  .arg(programFolder()));
    m_centralTabs->addTab(background, QStringLiteral("Background Page"));
    m_centralTabs->addTab(new MdiChildStartPage, QStringLiteral("Start Page"));
    m_centralTabs->setCurrentIndex(1);
    // The background shows only when nothing else is there; it never has a
    // tab of its own.
    m_centralTabs->tabBar()->setTabVisible(0, false);
    updateCentralTabBar();

    connect(m_centralTabs, &QTabWidget::currentChanged, this, &MainWindowNew::adjustPlotRibPage);
    connect(m_centralTabs, &QTabWidget::tabCloseRequested, this, &MainWindowNew::closeNodeWindowTab);
    connect(m_stepButtons, &StepButtonGroup::signal_Button_onclicked, this,
            &MainWindowNew::slot_StepButtonGroup_onclicked);
    setCentralWidget(m_centralSplitter);
}

// ---------------------------------------------------------------- small slots

void MainWindowNew::exit()
{
    close();
}

bool MainWindowNew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        m_projectPaneClicked = false;
        return false;
    }
    return RibbonWindow::eventFilter(watched, event);
}

void MainWindowNew::enableProjectActions(bool enabled)
{
    if (m_projectDock)
        m_projectDock->setVisible(enabled);
    for (QAction* a : {m_saveAction, m_saveAsAction, m_closeAction})
        if (a)
            a->setEnabled(enabled);
    auto setByName = [enabled](QObject* holder, const char* name) {
        if (!holder)
            return;
        for (QAction* a : holder->findChildren<QAction*>(QLatin1String(name)))
            a->setEnabled(enabled);
    };
    QObject* popup = ribbonBar()->systemButton() ? ribbonBar()->systemButton()->systemPopupBar() : nullptr;
    for (const char* name : {"saveProjectAct", "saveProjectAsAct", "actCloseProject"})
        setByName(popup, name);
    if (ribbonBar()->getPageCount() > 0) {
        setByName(ribbonBar()->getPage(0), "saveProjectAct");
        setByName(ribbonBar()->getPage(0), "saveProjectAsAct");
        setByName(ribbonBar()->getPage(0), "customPlotAct");
        setByName(ribbonBar()->getPage(0), "createReportAct");
        setByName(ribbonBar()->getPage(0), "sampleDatabaseAct");
        setByName(ribbonBar()->getPage(0), "newSamplesAct");
        setByName(ribbonBar()->getPage(0), "modelTransferAct");
    }
    setByName(ribbonBar()->quickAccessBar(), "saveProjectAct");
}

void MainWindowNew::setWindowIconFromAction(QObject* sender, QWidget* widget, bool withTitle)
{
    ActionLook::apply(sender, widget, withTitle);
}

void MainWindowNew::readSettings()
{
    QSettings settings(QStringLiteral("ZK"), QStringLiteral("Lumetrix"));
    const QPoint pos = settings.value(QStringLiteral("pos"), QPoint(200, 200)).toPoint();
    const QSize size = settings.value(QStringLiteral("size"), QSize(800, 600)).toSize();
    const QRect normal = settings.value(QStringLiteral("normalGeometry"), QRect(200, 200, 800, 600)).toRect();
    const bool maximized = settings.value(QStringLiteral("isMaximized"), false).toBool();
    move(normal.topLeft());
    resize(normal.size());
    if (maximized)
        showMaximized();
    else
        show();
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

void MainWindowNew::dataReportDlg()
{
    if (!m_treeModel)
        return;
    auto* dialog = new dataReport(m_treeModel, m_centralTabs, nullptr);
    setWindowIconFromAction(sender(), dialog, true);
    dialog->exec();
}

void MainWindowNew::openHelpDocument()
{
    if (!UserGuideDocument::open())
        QMessageBox::warning(this, tr("Warning!"), tr("Can't open the user document."));
}

void MainWindowNew::showUserGuid()
{
    if (!m_userWizard) {
        m_userWizard = new UserWizard(nullptr);
        setWindowIconFromAction(sender(), m_userWizard, true);
        // The guide's new-project link does what the File menu's New
        // Project does; its folder import adds files to a matrix.
        connect(m_userWizard, &UserWizard::newProjectSignal, this, &MainWindowNew::showNewProjectPage);
        connect(m_userWizard, &UserWizard::importDataFromFoldSignal, this, &MainWindowNew::loadData);
        connect(m_userWizard, &UserWizard::importDataFromFileSignal, this, &MainWindowNew::slot_loadSpcFile);
        connect(m_userWizard, &UserWizard::newReportSignal, this, &MainWindowNew::dataReportDlg);
        connect(m_userWizard, &UserWizard::modifyReportSignal, this, &MainWindowNew::dataReportDlg);
        connect(m_userWizard, &UserWizard::newBatchSignal, this, &MainWindowNew::slot_newBatchNodeDlg);
        connect(m_userWizard, &UserWizard::modifyBatchSignal, this, &MainWindowNew::slot_modifyBatchNodeDlg);
        connect(m_userWizard, &UserWizard::applyBatchSignal, this, &MainWindowNew::slot_applyBatchNodeDlg);
        connect(m_userWizard, &UserWizard::setPrefrencesSignal, this, &MainWindowNew::slot_preferenceSet);
        connect(m_userWizard, &UserWizard::setParametersSignal, this, &MainWindowNew::parameterSetDlg);
    }
    m_userWizard->show();
    m_userWizard->raise();
}

void MainWindowNew::parameterSetDlg()
{
    auto* dlg = new defaultParaDlg(nullptr);
    setWindowIconFromAction(sender(), dlg, false);
    dlg->exec();
    delete dlg;
}

// ---- Batches and default parameters -------------------------------------

void MainWindowNew::createBatchAndDefaultsGroup(Qtitan::RibbonPage* home)
{
    Qtitan::RibbonGroup* group = home ? home->addGroup(resIcon("smallNew.png"), tr("Batch and Parameters")) : nullptr;
    if (!group)
        return;
    group->setOptionButtonVisible(false);
    QAction* create = group->addAction(resIcon("batch.png"), tr("Create Batch"), Qt::ToolButtonTextUnderIcon,
                                       nullptr, QToolButton::MenuButtonPopup);
    create->setObjectName(QStringLiteral("createBatchAct"));
    create->setToolTip(tr("Create a Batch of Methods in the Current Project."));
    connect(create, &QAction::triggered, this, &MainWindowNew::slot_newBatchNodeDlg);
    QAction* modify = group->addAction(resIcon("batch.png"), tr("Modify Batch"), Qt::ToolButtonTextUnderIcon,
                                       nullptr, QToolButton::MenuButtonPopup);
    modify->setObjectName(QStringLiteral("modifyBatchAct"));
    modify->setToolTip(tr("Modify a Batch of the Current Project."));
    connect(modify, &QAction::triggered, this, &MainWindowNew::slot_modifyBatchNodeDlg);
    QAction* apply = group->addAction(resIcon("batch.png"), tr("Apply Batch"), Qt::ToolButtonTextUnderIcon,
                                      nullptr, QToolButton::MenuButtonPopup);
    apply->setObjectName(QStringLiteral("applyBatchAct"));
    apply->setToolTip(tr("Apply a Batch of the Current Project to its Data."));
    connect(apply, &QAction::triggered, this, &MainWindowNew::slot_applyBatchNodeDlg);
    QAction* defaults = group->addAction(resIcon("PlotProperty.png"), tr("Default Parameters"),
                                         Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    defaults->setObjectName(QStringLiteral("defaultParametersAct"));
    defaults->setToolTip(tr("Default Parameters Setting."));
    connect(defaults, &QAction::triggered, this, &MainWindowNew::parameterSetDlg);
}

void MainWindowNew::slot_newBatchNodeDlg()
{
    // A batch goes into the batch folder of an open project.
    if (!projectInfo())
        return;
    auto* dlg = new pProcess(m_project, nullptr);
    setWindowIconFromAction(sender(), dlg, false);
    connect(dlg, &pProcess::singal_updataProject, this, &MainWindowNew::updata_newProject);
    connect(dlg, &pProcess::singal_sendMSGAboutSort, this, &MainWindowNew::slot_batchSortMessage);
    dlg->exec();
    delete dlg;
}

void MainWindowNew::slot_modifyBatchNodeDlg()
{
    slot_modifyBatch(nullptr);
}

void MainWindowNew::slot_modifyBatch(NodeBatchTreatment* currentBatchNode)
{
    if (!projectInfo())
        return;
    auto* dlg = new modifyBatchNodeDlg(m_project, nullptr);
    setWindowIconFromAction(sender(), dlg, false);
    if (currentBatchNode)
        dlg->setCurrentBatchNode(currentBatchNode);
    connect(dlg, &modifyBatchNodeDlg::singal_updataProject, this, &MainWindowNew::updata_newProject);
    connect(dlg, &modifyBatchNodeDlg::singal_sendMSGAboutSort, this, &MainWindowNew::slot_batchSortMessage);
    dlg->exec();
    delete dlg;
}

void MainWindowNew::slot_applyBatchNodeDlg()
{
    slot_applyBatch(nullptr);
}

void MainWindowNew::slot_applyBatch(NodeBatchTreatment* currentBatchNode)
{
    if (!projectInfo())
        return;
    auto* dlg = new batchDlg(m_treeModel, m_project);
    setWindowIconFromAction(sender(), dlg, false);
    if (currentBatchNode)
        dlg->setCurrentBatchNode(currentBatchNode);
    connect(dlg, &batchDlg::signal_selectedNewNode, this, &MainWindowNew::updata_newProject);
    dlg->exec();
    delete dlg;
}

void MainWindowNew::connectTreeBatchEntries()
{
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_applyBatch, this, &MainWindowNew::slot_applyBatch);
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_modifyBatch, this, &MainWindowNew::slot_modifyBatch);
}

void MainWindowNew::slot_batchSortMessage(Msg msg)
{
    statusBar()->showMessage(msg.text(), kStatusTimeout);
}

// ---- end of batches and default parameters ------------------------------

// ---- model modify ---------------------------------------------------------

void MainWindowNew::connectTreeModelModify()
{
    connect(m_projectPane->treeView(), &ProjectTreeView::signal_modifyModel, this, &MainWindowNew::slot_modifyModel);
}

void MainWindowNew::slot_modifyModel(NodeBase* model)
{
    if (!model || !m_project)
        return;
    {
        // The dialog resets the tree model around its own changes (the new
        // model, and the subsets it adds and removes); the new model is then
        // shown in the tree.
        ModelModifyDialog dlg(m_treeModel, m_project, model, this);
        connect(&dlg, &ModelModifyDialog::signal_selectedNewNode, this, &MainWindowNew::updata_newProject);
        dlg.exec();
    }
    resetTreeModel();
}

// ---- end of model modify --------------------------------------------------

void MainWindowNew::slot_preferenceSet()
{
    preferenceSetting dlg;
    setWindowIconFromAction(sender(), &dlg, false);
    dlg.exec();
}

void MainWindowNew::slot_importNodeFromFile()
{
    auto* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getOpenFileName(this, tr("Node Import"), basic->getOpenPath() + QStringLiteral("/"),
                                                      tr("Project File (*.nzk)"));
    if (path.isEmpty())
        return;
    basic->setOpenPath(QFileInfo(path).absolutePath());
    // The file is read by the project reader, which follows the trailer to
    // the XML and the matrix contents; a damaged file changes nothing.
    ProjectFile::Result r;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<NodeProject> loaded = ProjectFile::read(path, &r);
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        switch (r.status) {
        case ProjectFile::Status::CannotOpen:
            statusBar()->showMessage(tr("File Opened in Failure!"), kStatusTimeout);
            break;
        case ProjectFile::Status::OutOfMemory:
            QMessageBox::warning(nullptr, tr("Warning!"), tr("Out of Memory!"));
            break;
        default:
            logLine("MainWindowNew::slot_importNodeFromFile", __LINE__, r.message, KVB::LogError);
            statusBar()->showMessage(tr("Invalid File Format"), kStatusTimeout);
            break;
        }
        return;
    }
    ImportNodeDlg dlg(loaded.get(), m_project, m_treeModel, nullptr);
    setWindowIconFromAction(sender(), &dlg, true);
    dlg.exec();
    m_projectPane->treeView()->collapse_expand_item();
    const QStringList imported = dlg.importedGUIDs();
    if (!imported.isEmpty()) {
        enableProjectActions(true);
        m_projectPane->treeView()->expand_item(imported.last());
    }
}

void MainWindowNew::onReportMsg(QSharedPointer<Msg> msg)
{
    if (msg)
        statusBar()->showMessage(msg->text(), kStatusTimeout);
}

int MainWindowNew::openDataAndPlot()
{
    const int result = m_importLauncher->chooseAndImport();
    if (result == 1) {
        NodeBase* step1 = getPatternNode(1);
        if (!step1)
            step1 = createPatternNode(1);
        if (step1)
            showStepWindow(step1);
        if (m_stepButtons)
            m_stepButtons->slot_setCurrentStep(1);
        enableProjectActions(true);
    }
    return result;
}

int MainWindowNew::dispatchDataFileType(int fileType)
{
    return m_importLauncher->importFileType(fileType);
}

void MainWindowNew::slot_loadASCIIFile()
{
    m_importLauncher->importAsciiTable();
}

void MainWindowNew::slot_loadExcelFile()
{
    m_importLauncher->importExcelTable();
}

void MainWindowNew::slot_loadMatFile()
{
    dispatchDataFileType(DataFileType::Matlab);
}

void MainWindowNew::slot_loadSpcFile()
{
    dispatchDataFileType(DataFileType::Spc);
}

void MainWindowNew::slot_loadSpaFile()
{
    dispatchDataFileType(DataFileType::Spa);
}

void MainWindowNew::slot_loadJcampFile()
{
    dispatchDataFileType(DataFileType::Jcamp);
}

void MainWindowNew::slot_loadFossFile()
{
    dispatchDataFileType(DataFileType::Foss);
}

void MainWindowNew::loadData()
{
    if (!m_project)
        return;
    QObject* trigger = sender();
    std::unique_ptr<NodeMatrix> fresh;
    NodeMatrix* target = selectMatrixForLoadDataDlg::chooseTarget(
        m_project, fresh, [&](QDialog& chooser) { setWindowIconFromAction(trigger, &chooser, false); });
    if (!target)
        return;
    loadFileFromFoldDlg dlg(target, nullptr);
    setWindowIconFromAction(trigger, &dlg, false);
    const int result = dlg.exec();
    if (!target->isMatEmpty()) {
        if (fresh)
            m_project->PushBackChildNode(fresh.release());
        updata_newProject(target->GetGUID());
    } else if (result == QDialog::Accepted) {
        QMessageBox::warning(this, tr("Warning!"), tr("Data Loaded in Failure."));
    }
}

void MainWindowNew::slot_addDataToMatrix(NodeMatrix* matrix)
{
    if (!matrix)
        return;
    loadFileFromFoldDlg dlg(matrix, nullptr);
    dlg.exec();
    if (dlg.isApplied())
        updata_newProject(matrix->GetGUID());
}

void MainWindowNew::slot_loadJCAMP_DXFile()
{
    m_importLauncher->checkJcampDx();
}

// ---------------------------------------------------------------- plots from the tree

void MainWindowNew::addLineWithNoMid(PlotCurveType plotType)
{
    if (plotType < PlotLine || plotType > PlotImage)
        return;
    NodeBase* node = m_projectPane->treeView()->currentNode();
    PlotNodeBuilder::Selection s;
    NodeMatrix* owner = nullptr;
    QStringList rows, cols;
    std::unique_ptr<NodeMatrix> converted;
    if (!PlotNodeBuilder::wholeNode(node, s, owner, rows, cols, converted))
        return;
    PlotNodeBuilder::Choice c;
    if (!m_plotBuilder.choose(plotType, s, c))
        return;

    m_treeModel->beginResetModel();
    NodeMatrixSubSetPlot* plot = PlotNodeBuilder::createInPlotsFolder(owner, plotType, rows, cols, c);
    m_treeModel->endResetModel();
    if (!plot) {
        m_projectPane->treeView()->collapse_expand_item();
        return;
    }
    showNodeWindow(plot);
    updata_newProject(plot->GetGUID());
}

void MainWindowNew::plotSelection(PlotCurveType plotType)
{
    QWidget* front = m_centralTabs ? m_centralTabs->currentWidget() : nullptr;
    PlotNodeBuilder::Selection s;
    if (!PlotNodeBuilder::tableSelection(front, s))
        return;
    PlotNodeBuilder::Choice c;
    if (!m_plotBuilder.choose(plotType, s, c))
        return;

    m_treeModel->beginResetModel();
    NodeMatrixSubSetPlot* plot = PlotNodeBuilder::createFromTable(front, plotType, c);
    m_treeModel->endResetModel();
    if (!plot) {
        m_projectPane->treeView()->collapse_expand_item();
        return;
    }
    showNodeWindow(plot);
    updata_newProject(plot->GetGUID());
}

void MainWindowNew::addLine() { plotSelection(PlotLine); }
void MainWindowNew::addScatter() { plotSelection(PlotScatter); }
void MainWindowNew::addArea() { plotSelection(PlotArea); }
void MainWindowNew::addStick() { plotSelection(PlotStick); }
void MainWindowNew::addBar() { plotSelection(PlotBar); }
void MainWindowNew::addSpectrogram() { plotSelection(PlotImage); }
void MainWindowNew::add3DScatter() { plotSelection(Plot3DScatter); }
void MainWindowNew::add3DSurface() { plotSelection(Plot3DSurface); }

void MainWindowNew::plotFromTree(PlotCurveType plotType)
{
    // The node's own table in front with something chosen in it: that part.
    QWidget* front = m_centralTabs ? m_centralTabs->currentWidget() : nullptr;
    auto* window = qobject_cast<MdiChild*>(front);
    NodeBase* current = m_projectPane->treeView()->currentNode();
    PlotNodeBuilder::Selection s;
    if (window && current && window->node() == current && PlotNodeBuilder::tableSelection(front, s)
        && !s.everything && s.rows + s.cols > 0) {
        plotSelection(plotType);
        return;
    }
    addLineWithNoMid(plotType);
}

void MainWindowNew::slot_createCustomerPlotWidget()
{
    auto* action = qobject_cast<QAction*>(sender());
    NodeBase* kept = CustomPlotLauncher::run(m_treeModel, m_project, action ? action->icon() : QIcon());
    if (!kept)
        return;
    updata_newProject(kept->GetGUID());
    showNodeWindow(kept);
}

void MainWindowNew::exportPlotToPdf(NodeBase* node)
{
    auto* plotNode = qobject_cast<NodeMatrixSubSetPlot*>(node);
    if (!plotNode)
        return;
    // The plot drawn by a window of its own that nobody sees.
    std::unique_ptr<MdiChild> window(createMdiChild(plotNode, true));
    auto* plotWindow = qobject_cast<MdiChildMatrixPlot*>(window.get());
    QwtPlotEx* widget = plotWindow ? plotWindow->plotWidget() : nullptr;
    if (!widget || !widget->getPlot())
        return;
    preference_basicSet* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString file = QFileDialog::getSaveFileName(nullptr, tr("Save as"),
                                                      basic->getSavePath() + QStringLiteral("/") + plotNode->GetName(),
                                                      tr("pdf Files(*.pdf)"));
    if (file.isEmpty())
        return;
    if (!QwtPlotEx::writeA4Pdf(widget->getPlot(), file)) {
        QMessageBox::warning(this, tr("Warning!"), tr("The file \"%1\" cannot be written.").arg(file));
        return;
    }
    basic->setSavePath(QFileInfo(file).absolutePath());
}

void MainWindowNew::showNewProjectPage()
{
    Qtitan::RibbonSystemButton* system = ribbonBar()->systemButton();
    Qtitan::RibbonSystemPopupBar* popup = system ? system->systemPopupBar() : nullptr;
    if (!popup)
        return;
    if (!popup->isVisible())
        system->showSystemPopupBar();
    popup->showPageOf(m_newProjectAction);
}

// ---------------------------------------------------------------- project life cycle

bool MainWindowNew::isUntouchedNewProject() const
{
    return m_projectController->isUntouched();
}

void MainWindowNew::resetTreeModel()
{
    m_projectController->resetTree();
}

void MainWindowNew::removeStartPage()
{
    if (!m_centralTabs)
        return;
    for (int i = m_centralTabs->count() - 1; i >= 0; --i) {
        if (auto* start = qobject_cast<MdiChildStartPage*>(m_centralTabs->widget(i))) {
            m_centralTabs->removeTab(i);
            delete start;
        }
    }
}

int MainWindowNew::closeProject()
{
    removeStartPage();
    return m_projectController->closeProject();
}

void MainWindowNew::closeEvent(QCloseEvent* event)
{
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
    return m_projectController->newProject(&kind);
}

void MainWindowNew::newProjectOfKind(const ProjectKind& kind)
{
    if (closeProject() != QMessageBox::Ok)
        return;
    // An untouched project may still hold the start-up's information node.
    m_projectController->emptyProject();
    m_projectController->createInfo(kind);
    if (m_stepButtons)
        m_stepButtons->showEighthButton(false);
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
    if (closeProject() != QMessageBox::Ok)
        return;
    // After a close there is no project-information node to write into: make
    // one of the PCA kind.
    if (!projectInfo())
        m_projectController->createInfo(ProjectKinds::PCA);
    Pattern_NodeProjectInfo* info = projectInfo();
    info->setProject_Pattern(ProjectKinds::PCA.pattern);
    // The kept node may still carry the kind of the start-up or of the closed
    // project; the Y entry, the model check and the steps all read the kind,
    // so a PCA project must say PCA in both fields.
    info->setModelingType(ProjectKinds::PCA.modelType);
    if (m_stepButtons)
        m_stepButtons->showEighthButton(false);
    openDataAndPlot();
}

void MainWindowNew::newValidationOrPredictionProject(int pattern)
{
    if (closeProject() != QMessageBox::Ok)
        return;
    if (openModel(pattern) != QMessageBox::Ok) {
        QMessageBox::warning(this, tr("Warning"), tr("Load Model Failed"));
        return;
    }
    const int before = m_project->GetChildren().size();
    if (openNewData4Validaton() != 1) {
        QMessageBox::warning(this, tr("Warning"), tr("Load New Sample Data Failed"));
        return;
    }
    const QList<NodeBase*>& children = m_project->GetChildren();
    if (children.size() <= before || !qobject_cast<NodeMatrix*>(children.last())) {
        QMessageBox::warning(this, tr("Warning"), tr("Load New Sample Data Failed"));
        return;
    }
    enableProjectActions(true);
    if (projectInfo())
        projectInfo()->setNewSampleMatrixGUID(children.last()->GetGUID());
    if (m_stepButtons)
        m_stepButtons->showEighthButton(true);
    for (int step = 1; step <= 7; ++step)
        if (getPatternNode(step))
            slot_StepButtonGroup_onclicked(step);
    NodeBase* step8 = getPatternNode(8);
    if (!step8)
        step8 = createPatternNode(8);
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

int MainWindowNew::openNewData4Validaton()
{
    return m_importLauncher->chooseAndImport();
}

int MainWindowNew::openNewData4Prediction()
{
    return openNewData4Validaton();
}

int MainWindowNew::openModel(int pattern)
{
    return m_projectController->openModel(pattern);
}

int MainWindowNew::openProject()
{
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
    const int result = openFile(path);
    if (result != QMessageBox::Ok)
        openProjectFailedWarning(path);
    return result;
}

void MainWindowNew::openProjectFailedWarning(QString path)
{
    const int answer = QMessageBox::warning(this, tr("Warning!"), tr("Can't open this project. Do you want to delete it"),
                                            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer == QMessageBox::Ok)
        m_projectController->removeRecentFile(path);
}

QStringList MainWindowNew::readSettingsAboutProjectList()
{
    return m_projectController->recentFiles();
}

void MainWindowNew::writeSettingsAboutProjectList(QString path)
{
    m_projectController->addRecentFile(path);
}

void MainWindowNew::createRangeActionSlot(NodeMatrixSubSetPlot* node)
{
    if (!node)
        return;
    CreateRangeWidget dialog(m_treeModel, node);
    connect(&dialog, &CreateRangeWidget::updata_project, this, &MainWindowNew::updata_newProject);
    dialog.exec();
}

void MainWindowNew::updata_newProject(QString guid)
{
    resetTreeModel();
    m_projectPane->treeView()->expand_item(guid);
}

void MainWindowNew::update_open_currentProject(QString guid)
{
    resetTreeModel();
    m_projectPane->treeView()->expand_item(guid);
}

void MainWindowNew::update_currentProject()
{
    resetTreeModel();
}

// ---------------------------------------------------------------- project file

int MainWindowNew::saveProject()
{
    return m_projectController->saveProject();
}

int MainWindowNew::saveProjectAs()
{
    return m_projectController->saveProjectAs();
}

int MainWindowNew::openFile(QString path)
{
    removeStartPage();
    const int result = m_projectController->openFile(path);
    if (result != QMessageBox::Ok)
        return result;
    enableProjectActions(true);
    for (int step = 1; step <= 8; ++step) {
        if (NodeBase* node = getPatternNode(step)) {
            showStepWindow(node);
            if (m_stepButtons)
                m_stepButtons->slot_setCurrentStep(step);
        }
    }
    Pattern_NodeProjectInfo* info = projectInfo();
    if (m_stepButtons)
        m_stepButtons->showEighthButton(info && info->isValiditonPrediction());
    return QMessageBox::Ok;
}

// ---------------------------------------------------------------- workflow steps

NodeBase* MainWindowNew::getPatternNode(int nStep)
{
    int type = 0;
    if (nStep >= 1 && nStep <= 7)
        type = NodeType::ProjectInfo + nStep;
    else if (nStep == 8 && projectInfo() && projectInfo()->isValiditon())
        type = NodeType::StepValidation4New;
    else if (nStep == 8 && projectInfo() && projectInfo()->isPrediction())
        type = NodeType::StepPrediction4New;
    else if (nStep != 8)
        return nullptr;
    if (type && projectInfo())
        if (NodeBase* found = projectInfo()->GetSubNode(type, false))
            return found;
    logLine("MainWindowNew::getPatternNode", __LINE__,
            QStringLiteral("MainWindowNew::getPatternNode(nStep=%1) return NULL").arg(nStep), KVB::LogError);
    return nullptr;
}

NodeBase* MainWindowNew::createPatternNode(int step)
{
    Pattern_NodeProjectInfo* info = projectInfo();
    if (!info)
        return nullptr;
    info->setCurrentStep(step);
    QString failure;
    NodeBase* node = StepNodeFactory::instance().create(step, info, &failure);
    if (!node && !failure.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Error"), tr("Calculate Failed"));
        logLine("MainWindowNew::createPatternNode", __LINE__,
                QStringLiteral("MainWindowNew::createPatternNode(step = %1) Calculate Failed. ").arg(step) + failure,
                KVB::LogError);
    }
    return node;
}

MdiChild* MainWindowNew::createMdiChild(NodeBase* node, bool noConnections)
{
    if (!node)
        return nullptr;
    MdiChild* child = WindowFactory::instance().create(node);
    if (!child)
        return nullptr;
    if (auto* window = qobject_cast<MdiChildMatrixPlot*>(child); window && !noConnections) {
        if (QwtPlotEx* plot = window->plotWidget()) {
            connect(plot, &QwtPlotEx::updata_project, this, &MainWindowNew::updata_newProject);
            connect(plot, &QwtPlotEx::update_project, this, &MainWindowNew::update_currentProject);
            connect(plot, &QwtPlotEx::createRangeActionSignal, this, &MainWindowNew::createRangeActionSlot);
        }
    }
    if (child->usesPlotPage() && !noConnections)
        child->createRibbonGroups(m_plotPage);
    if (noConnections)
        return child;
    if (auto* w = qobject_cast<MdiChildMatrix*>(child)) {
        if (FreezeTabeView* t = w->editor()) {
            connect(t, qOverload<QString>(&FreezeTabeView::updata_project), this, &MainWindowNew::updata_newProject);
            connect(t, qOverload<>(&FreezeTabeView::updata_project), this, &MainWindowNew::update_currentProject);
            connect(t, &FreezeTabeView::updateBaseDataSignal, this, &MainWindowNew::createDataBasePage);
            connect(t, &FreezeTabeView::signal_importToDatabase, this, &MainWindowNew::slot_loadDataToBase);
        }
    } else if (auto* w = qobject_cast<MdiChildMatrixPlot*>(child)) {
        if (FreezeSubTabeView* t = w->tableView())
            connect(t, qOverload<QString>(&FreezeSubTabeView::updata_project), this,
                    &MainWindowNew::updata_newProject);
    } else if (auto* w = qobject_cast<MdiChildMatrixSubSet*>(child)) {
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
    if (!node)
        return nullptr;
    for (MdiChild* w : m_nodeWindows)
        if (w->node() == node)
            return w;
    return nullptr;
}

MdiChild* MainWindowNew::showNodeWindow(NodeBase* node)
{
    if (!m_centralTabs || !node)
        return nullptr;
    if (MdiChild* open = nodeWindow(node)) {
        m_centralTabs->setCurrentWidget(open);
        return open;
    }
    MdiChild* w = createMdiChild(node, false);
    if (!w)
        return nullptr;
    m_nodeWindows.append(w);
    m_centralTabs->addTab(w, node->GetIcon(), LiteralText::escaped(NodeText::shown(node->GetName())));
    connect(node, &NodeBase::nameChanged, w, [this, w, node] {
        const int i = m_centralTabs->indexOf(w);
        if (i >= 0)
            m_centralTabs->setTabText(i, LiteralText::escaped(NodeText::shown(node->GetName())));
    });
    // The window closes itself when its node goes; its tab goes with it at
    // once rather than when the window is finally deleted.
    connect(node, &NodeBase::aboutToBeDeleted, w, [this, w] { removeNodeWindowTab(w); });
    // A window that closed otherwise leaves the list when it is deleted; its
    // tab goes with it.
    connect(w, &QObject::destroyed, this, [this, w] {
        m_nodeWindows.removeAll(w);
        m_centralTabs->tabBar()->setVisible(!m_nodeWindows.isEmpty() || m_dataBase);
    });
    updateCentralTabBar();
    m_centralTabs->setCurrentWidget(w);
    return w;
}

int MainWindowNew::firstNodeWindowTab() const
{
    int first = m_centralTabs ? m_centralTabs->count() : 0;
    for (MdiChild* w : m_nodeWindows) {
        const int i = m_centralTabs->indexOf(w);
        if (i >= 0 && i < first)
            first = i;
    }
    return first;
}

void MainWindowNew::closeNodeWindowTab(int index)
{
    // Only node windows offer to close; the node stays in the project.
    if (m_dataBase && m_centralTabs->widget(index) == m_dataBase) {
        m_dataBase->close();   // deletes itself
        return;
    }
    auto* w = qobject_cast<MdiChild*>(m_centralTabs->widget(index));
    if (!w || !m_nodeWindows.contains(w))
        return;
    if (w->close())
        removeNodeWindowTab(w);
}

void MainWindowNew::removeNodeWindowTab(MdiChild* window)
{
    const int i = m_centralTabs ? m_centralTabs->indexOf(window) : -1;
    if (i >= 0)
        m_centralTabs->removeTab(i);
    m_nodeWindows.removeAll(window);
    updateCentralTabBar();
}

void MainWindowNew::updateCentralTabBar()
{
    if (!m_centralTabs)
        return;
    QTabBar* bar = m_centralTabs->tabBar();
    const auto side = QTabBar::ButtonPosition(style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    for (int i = 0; i < m_centralTabs->count(); ++i) {
        auto* w = qobject_cast<MdiChild*>(m_centralTabs->widget(i));
        if ((w && m_nodeWindows.contains(w)) || (m_dataBase && m_centralTabs->widget(i) == m_dataBase))
            continue;
        if (QWidget* button = bar->tabButton(i, side)) {
            bar->setTabButton(i, side, nullptr);
            button->deleteLater();
        }
    }
    bar->setVisible(!m_nodeWindows.isEmpty() || m_dataBase);
}

MainWindowChild* MainWindowNew::createStepWindow(NodeBase* node, bool)
{
    if (!qobject_cast<Pattern_NodeBase*>(node))
        return nullptr;
    removeStartPage();
    MainWindowChild* page = StepPageFactory::instance().create(m_plotPage, node);
    if (!page)
        return nullptr;
    enableProjectActions(true);
    return page;
}

bool MainWindowNew::showStepWindow(NodeBase* node)
{
    if (!m_centralTabs || !node)
        return false;
    for (int i = 0; i < m_centralTabs->count(); ++i) {
        auto* page = qobject_cast<MainWindowChild*>(m_centralTabs->widget(i));
        if (page && page->stepNode() == node) {
            m_centralTabs->setCurrentIndex(i);
            if (auto* vs = qobject_cast<MW_VariableSelection*>(page))
                vs->slot_Actived();
            return true;
        }
    }
    MainWindowChild* page = createStepWindow(node);
    if (!page)
        return false;
    connect(page, &MainWindowChild::signal_PrevOrNext_ButtonOnclicked, this,
            &MainWindowNew::slot_StepButtonGroup_onclicked);
    if (m_stepButtons)
        connect(page, &MainWindowChild::signal_disable_StepButton, m_stepButtons,
                &StepButtonGroup::slot_DisableLaterButton);
    connect(page, &MainWindowChild::signal_disable_StepButton, this, &MainWindowNew::slot_deleteMdiChildNew);
    // Step pages come before the node windows.
    m_centralTabs->insertTab(firstNodeWindowTab(), page, node->GetIcon(),
                          LiteralText::escaped(NodeText::shown(node->GetName())));
    m_stepPages.append(page);
    updateCentralTabBar();
    m_centralTabs->setCurrentWidget(page);
    return true;
}

void MainWindowNew::adjustPlotRibPage()
{
    if (!m_plotPage)
        return;
    for (int i = 0; i < m_plotPage->groupCount(); ++i)
        if (Qtitan::RibbonGroup* g = m_plotPage->getGroup(i))
            g->setVisible(false);
    QWidget* current = m_centralTabs ? m_centralTabs->currentWidget() : nullptr;
    if (auto* page = qobject_cast<MainWindowChild*>(current)) {
        page->showPlotTools(true);
    } else if (auto* plot = qobject_cast<MdiChild*>(current); plot && plot->usesPlotPage()) {
        plot->showRibbonGroups(true);
        m_plotPage->setVisible(true);
    } else {
        m_plotPage->setVisible(false);
    }
}

void MainWindowNew::slot_StepButtonGroup_onclicked(int nStep)
{
    NodeBase* node = getPatternNode(nStep);
    if (!node)
        node = createPatternNode(nStep);
    if (!node)
        return;
    showStepWindow(node);
    if (m_stepButtons)
        m_stepButtons->slot_setCurrentStep(nStep);
    // Steps add their models, row sets and results under the project while
    // they start and move on: the tree shows them.
    update_currentProject();
}

void MainWindowNew::slot_deleteMdiChildNew(int nStep)
{
    for (int i = m_stepPages.size() - 1; i >= qMax(0, nStep); --i) {
        MainWindowChild* page = m_stepPages.at(i);
        const int tab = m_centralTabs ? m_centralTabs->indexOf(page) : -1;
        if (tab < 0)
            continue;
        m_centralTabs->removeTab(tab);
        delete page;
        m_stepPages.remove(i);
    }
    if (m_stepButtons) {
        m_stepButtons->slot_setCurrentStep(nStep);
        m_stepButtons->slot_DisableLaterButton(nStep);
    }
    // The page that asked goes on to delete the later step nodes with their
    // outputs: the tree is rebuilt once that is done, before it paints again.
    QTimer::singleShot(0, this, &MainWindowNew::update_currentProject);
}


// ---------------------------------------------------------------- developer test data

NodeMatrix* MainWindowNew::loadAlignmentTestData()
{
    return TestDataLoader::loadAlignment(m_project, m_treeModel, m_projectPane ? m_projectPane->treeView() : nullptr,
                                         this);
}

NodeMatrix* MainWindowNew::loadCornNIRTestData()
{
    const Pattern_NodeProjectInfo* info = projectInfo();
    const TestDataLoader::YChoice choice = TestDataLoader::YChoice::byProject(
        info ? info->getProject_Pattern() : 0, info ? info->getUserSelectedModelingType() : 0);
    return TestDataLoader::loadCornNIR(m_project, m_treeModel, m_projectPane ? m_projectPane->treeView() : nullptr,
                                       this, choice);
}
