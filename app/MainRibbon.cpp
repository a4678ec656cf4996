/*
 * Fills the main window's ribbon: the File menu, the quick access bar and the Home, Plot and Help
 * pages, with commands wired to the window's slots or taken from the model launchers. The commands
 * that follow the project state start disabled and carry object names. enableProjectActions later
 * finds their copies in the menu, on page 0 and in the quick access bar by these names, so a name
 * changed in one place must change in the other. Home has to be added first for that lookup to
 * work. adjustPlotPage fits the Plot page to the active child window.
 */
#include "app/MainRibbon.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "app/MainWindowNew.h"
#include "app/MethodActionLists.h"
#include "app/ModelApplyLaunchers.h"
#include "base/MdiChild.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "ribbon/RibbonQuickAccessBar.h"
#include "ribbon/RibbonRecentFilePage.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonSystemPopupBar.h"
#include "ribbon/RibbonSystemPopupPage.h"
#include "workflow/MainWindowChild.h"

namespace {

// Turns a bare file name into a resource path: "open.png" becomes ":/res/open.png". A name that is
// not in the resources raises no error; the icon just draws nothing.
QIcon ribbonIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

} // namespace

// Only a reference to the window is kept, so the window has to outlive this object. Nothing is
// built here; the ribbon is filled by the create methods.
MainRibbon::MainRibbon(MainWindowNew& window)
    : m_window(window)
{
}

// Builds the popup of the system button from top to bottom in the order of the calls. Four actions
// are kept in members: New Project for showNewProjectPage, and save, save as and close for
// enableProjectActions. Without a popup the method returns before any of them is set.
void MainRibbon::createFileMenu()
{
    MainWindowNew* w = &m_window;
    Qtitan::RibbonSystemButton* system = w->ribbonBar()->addSystemButton(ribbonIcon("app.png"), tr("File"));
    system->setToolTip(tr("Click for More Information."));
    Qtitan::RibbonSystemPopupBar* popup = system->systemPopupBar();
    if (!popup)
        return;

    QAction* newAction = popup->addAction(ribbonIcon("new.png"), tr("New Project"));
    // The key text goes through tr(), so a translation can change the shortcut, but it must still
    // be text that QKeySequence can parse.
    newAction->setShortcut(QKeySequence(tr("Ctrl+N")));
    newAction->setToolTip(tr("Create a New Project."));
    newAction->setStatusTip(tr("Create a New Project."));
    // The page is tied to newAction, and showNewProjectPage later uses the same action to find it.
    // The result may be null, which is why it is tested at each use below.
    Qtitan::RibbonSystemPopupPage* kinds = popup->addPageSystemPopup(newAction);
    // Chosen in the menu, the entry shows its page; its shortcut opens the
    // menu on that page.
    m_newProjectAction = newAction;
    QObject::connect(newAction, &QAction::triggered, w, &MainWindowNew::showNewProjectPage);

    // One row for each project kind, so that the loop below can create and connect every entry
    // with the same lines.
    struct Kind
    {
        QString text;
        // Bare file name for ribbonIcon. It points to a string literal, so there is nothing to
        // free.
        const char* icon;
        QString tip;
        // Pointer to a member function of the window. A slot fits only if it returns void and
        // takes no parameters; the checked flag that triggered() carries is dropped by the
        // connection.
        void (MainWindowNew::*slot)();
        bool separatorAfter;
    };
    // The table is local and not static, so tr() runs at each call and the texts follow the
    // translator installed at that moment. The order of the rows is the order of the entries on
    // the page.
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
        // Without a page the action stays null and every row is skipped, while the rest of the
        // menu is still built.
        QAction* a = kinds ? kinds->addAction(ribbonIcon(k.icon), k.text) : nullptr;
        if (!a)
            continue;
        a->setToolTip(k.tip);
        QObject::connect(a, &QAction::triggered, w, k.slot);
        if (k.separatorAfter)
            popup->addSeparator();
    }
    // This gives 10 * 64 - 4 = 636. The 10 equals the number of rows in kindTable but is written
    // out, so a row added there does not change the height by itself.
    if (kinds)
        kinds->setMinimumHeight(10 * 64 - 4);

    QAction* open = popup->addAction(ribbonIcon("open.png"), tr("Open Project"));
    open->setShortcut(QKeySequence(tr("Ctrl+O")));
    open->setToolTip(tr("Open an Existing Project."));
    open->setStatusTip(tr("Open an Existing Project."));
    QObject::connect(open, &QAction::triggered, w, &MainWindowNew::openProject);
    // The menu's actions live in its popup; their shortcuts work whenever
    // the main window is active once the window holds them as well (one
    // action, one shortcut: it triggers once).
    w->addAction(newAction);
    w->addAction(open);

    // Save, save as and close are reachable in two ways, through these members and through their
    // object names; enableProjectActions uses both.
    m_saveAction = popup->addAction(ribbonIcon("save.png"), tr("Save Project"));
    // The save buttons of the Home page and the quick access bar have the same object name. The
    // name therefore stands for a command, not for one single action.
    m_saveAction->setObjectName(QStringLiteral("saveProjectAct"));
    m_saveAction->setShortcut(QKeySequence(tr("Ctrl+S")));
    m_saveAction->setToolTip(tr("Save the Current Project."));
    m_saveAction->setStatusTip(tr("Save the Current Project."));
    m_saveAction->setEnabled(false);
    QObject::connect(m_saveAction, &QAction::triggered, w, &MainWindowNew::saveProject);
    // Held by the window for the sake of Ctrl+S, as with New and Open. Save as and close have no
    // shortcut, so they are not added to it.
    w->addAction(m_saveAction);

    m_saveAsAction = popup->addAction(ribbonIcon("saveAs.png"), tr("Save Project as"));
    m_saveAsAction->setObjectName(QStringLiteral("saveProjectAsAct"));
    m_saveAsAction->setToolTip(tr("Save the Current Project as a New Name."));
    m_saveAsAction->setStatusTip(tr("Save the Current Project as a New Name."));
    m_saveAsAction->setEnabled(false);
    QObject::connect(m_saveAsAction, &QAction::triggered, w, &MainWindowNew::saveProjectAs);

    m_closeAction = popup->addAction(ribbonIcon("close.png"), tr("Close Project"));
    m_closeAction->setObjectName(QStringLiteral("actCloseProject"));
    m_closeAction->setToolTip(tr("Close the Current Project."));
    m_closeAction->setStatusTip(tr("Close the Current Project."));
    m_closeAction->setEnabled(false);
    QObject::connect(m_closeAction, &QAction::triggered, w, &MainWindowNew::closeProject);

    popup->addSeparator();
    // One icon gets two files, and QIcon takes the one that suits the requested size better, so a
    // small display need not scale down the large picture.
    QIcon exitIcon(QStringLiteral(":/res/exit.png"));
    exitIcon.addFile(QStringLiteral(":/res/exitSmall.png"));
    QAction* exitAction = popup->addAction(exitIcon, tr("Exit"));
    exitAction->setStatusTip(tr("Exit"));
    QObject::connect(exitAction, &QAction::triggered, w, &MainWindowNew::exit);

    if (Qtitan::RibbonRecentFilePage* recent = popup->addPageRecentFile(tr("Recent Documents"))) {
        recent->setMaximumEntries(9);
        // The window is the context object of the connection, so the connection ends when the
        // window is destroyed and the captured pointer is not used after that.
        QObject::connect(recent, &Qtitan::RibbonRecentFilePage::openRecentFile, w,
                         [w](const QString& path) { w->openRecentFile(path); });
        QObject::connect(w, &MainWindowNew::signal_updateRecentFileActions, recent,
                         &Qtitan::RibbonRecentFilePage::updateRecentFileActions);
        // Emitted once right after the connection is made, so that the page starts with the stored
        // list. Emitted any earlier, the signal would not reach the page.
        emit w->signal_updateRecentFileActions(w->readSettingsAboutProjectList());
    }
}

// Adds open and save as separate action objects, not the ones of the File menu, so text, icon and
// state have to be kept in step by hand or by object name.
void MainRibbon::createQuickAccessBar()
{
    MainWindowNew* w = &m_window;
    Qtitan::RibbonQuickAccessBar* qab = w->ribbonBar()->quickAccessBar();
    if (!qab)
        return;
    if (QWidget* customize = qab->customizeButton())
        customize->setToolTip(tr("Customize Quick Access Bar."));
    // No shortcut is set here. A second action with Ctrl+O in the same window would make the key
    // ambiguous, and Qt then triggers neither of the two.
    QAction* open = qab->addAction(ribbonIcon("smallOpen.png"), tr("Open Project"));
    open->setToolTip(tr("Open an Existing Project."));
    QObject::connect(open, &QAction::triggered, w, &MainWindowNew::openProject);
    QAction* save = qab->addAction(ribbonIcon("smallSave.png"), tr("Save Project"));
    // No member holds this copy, so the object name is the only way by which enableProjectActions
    // reaches it.
    save->setObjectName(QStringLiteral("saveProjectAct"));
    save->setToolTip(tr("Save the Active Project"));
    save->setEnabled(false);
    QObject::connect(save, &QAction::triggered, w, &MainWindowNew::saveProject);
    qab->show();
}

// The order of the calls is the order of the tabs. methodActions may be null; the Models group on
// the Home page then gets no commands.
void MainRibbon::createPages(const MethodActionLists* methodActions)
{
    createHomePage(methodActions);
    // The page is added hidden and without groups. adjustPlotPage hides and shows it later,
    // depending on the active window.
    m_plotPage = m_window.ribbonBar()->addPage(tr("Plot"));
    m_plotPage->setVisible(false);
    createHelpPage();
    m_window.ribbonBar()->setFrameThemeEnabled(true);
}

// Groups appear in the order in which they are added, the batch group and the Models group last.
// Each result of addGroup is tested, so a group that cannot be created is left out and the others
// are still built.
void MainRibbon::createHomePage(const MethodActionLists* methodActions)
{
    MainWindowNew* w = &m_window;
    Qtitan::RibbonPage* home = w->ribbonBar()->addPage(tr("Home"));
    if (Qtitan::RibbonGroup* file = home->addGroup(ribbonIcon("smallNew.png"), tr("File"))) {
        // No group of the window has an options dialog to launch.
        file->setOptionButtonVisible(false);
        // The fourth argument is the button's menu, as the Models group shows; nullptr gives a
        // button without one, here and for the other commands of this method.
        QAction* open = file->addAction(ribbonIcon("open.png"), tr("Open"), Qt::ToolButtonTextUnderIcon, nullptr,
                                        QToolButton::MenuButtonPopup);
        open->setToolTip(tr("Open an Existing Project."));
        QObject::connect(open, &QAction::triggered, w, &MainWindowNew::openProject);
        QAction* save = file->addAction(ribbonIcon("save.png"), tr("Save"), Qt::ToolButtonTextUnderIcon, nullptr,
                                        QToolButton::MenuButtonPopup);
        // This copy is found by its name on page 0. Renaming it here alone would leave the button
        // disabled when a project is open.
        save->setObjectName(QStringLiteral("saveProjectAct"));
        save->setToolTip(tr("Save the Active Project"));
        save->setEnabled(false);
        QObject::connect(save, &QAction::triggered, w, &MainWindowNew::saveProject);
        QAction* saveAs = file->addAction(ribbonIcon("saveAs.png"), tr("Save Project as"), Qt::ToolButtonTextUnderIcon,
                                          nullptr, QToolButton::MenuButtonPopup);
        saveAs->setObjectName(QStringLiteral("saveProjectAsAct"));
        saveAs->setToolTip(tr("Save the Current Project as a New Name."));
        saveAs->setStatusTip(tr("Save the Current Project as a New Name."));
        saveAs->setEnabled(false);
        QObject::connect(saveAs, &QAction::triggered, w, &MainWindowNew::saveProjectAs);
        // Enabled from the start and not among the names in enableProjectActions, so it can be
        // triggered with or without an open project.
        QAction* import = file->addAction(ribbonIcon("nodeImport.png"), tr("Node Import"), Qt::ToolButtonTextUnderIcon,
                                          nullptr, QToolButton::MenuButtonPopup);
        import->setObjectName(QStringLiteral("nodeImportAct"));
        import->setToolTip(tr("Import Nodes from another Project File."));
        import->setStatusTip(tr("Import Nodes from another Project File."));
        QObject::connect(import, &QAction::triggered, w, &MainWindowNew::slot_importNodeFromFile);
    }
    if (Qtitan::RibbonGroup* report = home->addGroup(ribbonIcon("smallNew.png"), tr("Report"))) {
        report->setOptionButtonVisible(false);
        QAction* a = report->addAction(ribbonIcon("Report_CreateNewReport.png"), tr("Create a New Report"),
                                       Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
        a->setToolTip(tr("Create a New Report."));
        a->setObjectName(QStringLiteral("createReportAct"));
        QObject::connect(a, &QAction::triggered, w, &MainWindowNew::dataReportDlg);
        // Reports are of an open project.
        a->setEnabled(false);
    }
    if (Qtitan::RibbonGroup* base = home->addGroup(ribbonIcon("smallNew.png"), tr("Database"))) {
        base->setOptionButtonVisible(false);
        // The variable a is reused by name in several groups, each time in its own block, so the
        // object name set below is what identifies the action later on.
        QAction* a = base->addAction(ribbonIcon("createSubMatrixSelectedData.png"), tr("Sample Database"),
                                     Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
        a->setObjectName(QStringLiteral("sampleDatabaseAct"));
        a->setToolTip(tr("Single Spectra with their Sample Information: Import, Search, Average and Copy into "
                         "the Project."));
        a->setEnabled(false);     // with a project (enableProjectActions)
        QObject::connect(a, &QAction::triggered, w, &MainWindowNew::openDataBase);
    }
    if (Qtitan::RibbonGroup* plot = home->addGroup(ribbonIcon("smallNew.png"), tr("Plot"))) {
        plot->setOptionButtonVisible(false);
        QAction* a = plot->addAction(ribbonIcon("plot.png"), tr("Custom Plot"), Qt::ToolButtonTextUnderIcon, nullptr,
                                     QToolButton::MenuButtonPopup);
        a->setObjectName(QStringLiteral("customPlotAct"));
        a->setToolTip(tr("Plot Lines of Several Matrices Together."));
        a->setEnabled(false);     // with a project (enableProjectActions)
        QObject::connect(a, &QAction::triggered, w, &MainWindowNew::slot_createCustomerPlotWidget);
    }
    if (Qtitan::RibbonGroup* help = home->addGroup(ribbonIcon("smallNew.png"), tr("Help"))) {
        help->setOptionButtonVisible(false);
        QAction* contents = help->addAction(ribbonIcon("Help_Contents.png"), tr("Contents"), Qt::ToolButtonTextUnderIcon,
                                            nullptr, QToolButton::MenuButtonPopup);
        contents->setToolTip(tr("Contents"));
        QObject::connect(contents, &QAction::triggered, w, &MainWindowNew::openHelpDocument);
        QAction* about = help->addAction(ribbonIcon("Help_AboutUs.png"), tr("About Us"), Qt::ToolButtonTextUnderIcon,
                                         nullptr, QToolButton::MenuButtonPopup);
        about->setToolTip(tr("Basic Information about the System."));
        QObject::connect(about, &QAction::triggered, w, &MainWindowNew::about);
    }
    // These two groups are built by methods of their own, called last so that they stand after the
    // groups above.
    createBatchAndDefaultsGroup(home);
    createModelApplicationGroup(home, methodActions);
}

void MainRibbon::createBatchAndDefaultsGroup(Qtitan::RibbonPage* home)
{
    MainWindowNew* w = &m_window;
    // A null page gives a null group, so the single test below covers both a missing page and a
    // group that could not be created.
    Qtitan::RibbonGroup* group = home ? home->addGroup(ribbonIcon("smallNew.png"), tr("Batch and Parameters")) : nullptr;
    if (!group)
        return;
    group->setOptionButtonVisible(false);
    // The four commands of this group start enabled, and enableProjectActions does not touch them,
    // so their state does not follow the opening and closing of a project through this class.
    QAction* create = group->addAction(ribbonIcon("batch.png"), tr("Create Batch"), Qt::ToolButtonTextUnderIcon,
                                       nullptr, QToolButton::MenuButtonPopup);
    create->setObjectName(QStringLiteral("createBatchAct"));
    create->setToolTip(tr("Create a Batch of Methods in the Current Project."));
    QObject::connect(create, &QAction::triggered, w, &MainWindowNew::slot_newBatchNodeDlg);
    QAction* modify = group->addAction(ribbonIcon("batch.png"), tr("Modify Batch"), Qt::ToolButtonTextUnderIcon,
                                       nullptr, QToolButton::MenuButtonPopup);
    modify->setObjectName(QStringLiteral("modifyBatchAct"));
    modify->setToolTip(tr("Modify a Batch of the Current Project."));
    QObject::connect(modify, &QAction::triggered, w, &MainWindowNew::slot_modifyBatchNodeDlg);
    QAction* apply = group->addAction(ribbonIcon("batch.png"), tr("Apply Batch"), Qt::ToolButtonTextUnderIcon,
                                      nullptr, QToolButton::MenuButtonPopup);
    apply->setObjectName(QStringLiteral("applyBatchAct"));
    apply->setToolTip(tr("Apply a Batch of the Current Project to its Data."));
    QObject::connect(apply, &QAction::triggered, w, &MainWindowNew::slot_applyBatchNodeDlg);
    QAction* defaults = group->addAction(ribbonIcon("PlotProperty.png"), tr("Default Parameters"),
                                         Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    defaults->setObjectName(QStringLiteral("defaultParametersAct"));
    defaults->setToolTip(tr("Default Parameters Setting."));
    QObject::connect(defaults, &QAction::triggered, w, &MainWindowNew::parameterSetDlg);
}

// Validation, prediction and transfer of the project's stored models: two
// commands with the launchers' menus.
void MainRibbon::createModelApplicationGroup(Qtitan::RibbonPage* home, const MethodActionLists* methodActions)
{
    Qtitan::RibbonGroup* group = home ? home->addGroup(ribbonIcon("smallNew.png"), tr("Models")) : nullptr;
    if (!group || !methodActions)
        return;
    group->setOptionButtonVisible(false);
    // A reference into methodActions, not a copy. The menus below show the launchers' own actions,
    // already connected, so no slot is wired in this method.
    const ModelApplyLaunchers& launchers = methodActions->modelApply();
    // The window is the parent and deletes the menu. addActions does not take ownership, so the
    // actions still belong to whoever created them and have to live as long as the menu shows
    // them.
    auto* newSamples = new QMenu(&m_window);
    newSamples->addActions(launchers.newSampleActions());
    // With InstantPopup a click opens the menu at once, so this action needs no connection of its
    // own. The other ribbon buttons here use MenuButtonPopup and are connected to a slot.
    QAction* a = group->addAction(ribbonIcon("Model_Validation_Regression.png"), ModelApplyLaunchers::newSampleTitle(),
                                  Qt::ToolButtonTextUnderIcon, newSamples, QToolButton::InstantPopup);
    a->setObjectName(QStringLiteral("newSamplesAct"));
    a->setToolTip(tr("Validate a Model of the Project or Predict New Samples with it."));
    a->setEnabled(false);     // with a project (enableProjectActions)
    auto* transfer = new QMenu(&m_window);
    transfer->addActions(launchers.transferActions());
    // Built on the same pattern as the new-samples button: a menu owned by the window, instant
    // popup, an object name and a disabled start.
    a = group->addAction(ribbonIcon("recover.png"), ModelApplyLaunchers::transferTitle(), Qt::ToolButtonTextUnderIcon,
                         transfer, QToolButton::InstantPopup);
    a->setObjectName(QStringLiteral("modelTransferAct"));
    a->setToolTip(tr("Transfer a Model of the Project to Another Instrument, or Update it with New Samples."));
    a->setEnabled(false);     // with a project (enableProjectActions)
}

// Repeats Contents and About Us from the Help group of the Home page as separate actions that lead
// to the same slots. The user guide is offered on this page only.
void MainRibbon::createHelpPage()
{
    MainWindowNew* w = &m_window;
    Qtitan::RibbonPage* page = w->ribbonBar()->addPage(tr("Help"));
    if (Qtitan::RibbonGroup* help = page->addGroup(tr("Help"))) {
        help->setOptionButtonVisible(false);
        QAction* contents = help->addAction(ribbonIcon("Help_Contents.png"), tr("Contents"), Qt::ToolButtonTextUnderIcon,
                                            nullptr, QToolButton::MenuButtonPopup);
        contents->setToolTip(tr("Contents"));
        QObject::connect(contents, &QAction::triggered, w, &MainWindowNew::openHelpDocument);
        QAction* guide = help->addAction(ribbonIcon("Help_UserGuide.png"), tr("User Guide"), Qt::ToolButtonTextUnderIcon,
                                         nullptr, QToolButton::MenuButtonPopup);
        guide->setToolTip(tr("A Guided Tour of the Program."));
        guide->setObjectName(QStringLiteral("userGuideAct"));
        QObject::connect(guide, &QAction::triggered, w, &MainWindowNew::showUserGuid);
        QAction* about = help->addAction(ribbonIcon("Help_AboutUs.png"), tr("About Us"), Qt::ToolButtonTextUnderIcon,
                                         nullptr, QToolButton::MenuButtonPopup);
        about->setToolTip(tr("Basic Information about the System."));
        QObject::connect(about, &QAction::triggered, w, &MainWindowNew::about);
    }
}

// Sets every command that depends on a project to the given state. The menu's actions are reached
// twice, by member and by name, and get the same value both times. Calling it again with the same
// argument changes nothing.
void MainRibbon::enableProjectActions(bool enabled)
{
    // The members are tested for null because createFileMenu may have returned before it set them.
    for (QAction* a : {m_saveAction, m_saveAsAction, m_closeAction})
        if (a)
            a->setEnabled(enabled);
    // findChildren searches the whole tree below the holder, so every action with that name is
    // set, however deeply it is nested. A name without a match gives an empty list and has no
    // effect, and a null holder is skipped, so callers need not test it.
    auto setByName = [enabled](QObject* holder, const char* name) {
        if (!holder)
            return;
        for (QAction* a : holder->findChildren<QAction*>(QLatin1String(name)))
            a->setEnabled(enabled);
    };
    Qtitan::RibbonBar* bar = m_window.ribbonBar();
    // Without a system button the holder is null, and the loop below then does nothing.
    QObject* popup = bar->systemButton() ? bar->systemButton()->systemPopupBar() : nullptr;
    for (const char* name : {"saveProjectAct", "saveProjectAsAct", "actCloseProject"})
        setByName(popup, name);
    // Page 0 is Home because createPages adds it first; a page inserted before it would make all
    // these lookups miss. The count is tested so that the method can run before there are pages.
    if (bar->getPageCount() > 0) {
        setByName(bar->getPage(0), "saveProjectAct");
        setByName(bar->getPage(0), "saveProjectAsAct");
        // A further Home command that depends on a project needs three things: an object name, a
        // disabled start and a line in this block.
        setByName(bar->getPage(0), "customPlotAct");
        setByName(bar->getPage(0), "createReportAct");
        setByName(bar->getPage(0), "sampleDatabaseAct");
        setByName(bar->getPage(0), "newSamplesAct");
        setByName(bar->getPage(0), "modelTransferAct");
    }
    // The quick access bar is no part of page 0, so its save button needs a lookup of its own. The
    // bar may be null.
    setByName(bar->quickAccessBar(), "saveProjectAct");
}

// Serves both ways to the page: a click on the menu entry, with the menu already open, and the
// shortcut, with the menu closed.
void MainRibbon::showNewProjectPage()
{
    // A missing button leads to a null popup as well, so one test is enough for both.
    Qtitan::RibbonSystemButton* system = m_window.ribbonBar()->systemButton();
    Qtitan::RibbonSystemPopupBar* popup = system ? system->systemPopupBar() : nullptr;
    if (!popup)
        return;
    // The popup has to be visible before its page is chosen. After a click in the menu it is
    // already open and is not opened a second time.
    if (!popup->isVisible())
        system->showSystemPopupBar();
    // The action is the key to the page: it is the one that createFileMenu passed to
    // addPageSystemPopup.
    popup->showPageOf(m_newProjectAction);
}

// Expects the active child window, or null when there is none. qobject_cast returns null for null,
// so that case falls through to the last branch and the page is hidden.
void MainRibbon::adjustPlotPage(QWidget* current)
{
    // Null as long as createPages has not run; there is nothing to adjust then.
    if (!m_plotPage)
        return;
    // All groups are hidden first, so that those of the window active before do not stay on the
    // page. The branches below then bring back the groups of the current window.
    for (int i = 0; i < m_plotPage->groupCount(); ++i)
        if (Qtitan::RibbonGroup* g = m_plotPage->getGroup(i))
            g->setVisible(false);
    if (auto* page = qobject_cast<MainWindowChild*>(current)) {
        // This branch does not set the visibility of the page itself; it stays as it was unless
        // showPlotTools changes it.
        page->showPlotTools(true);
    } else if (auto* plot = qobject_cast<MdiChild*>(current); plot && plot->usesPlotPage()) {
        // The groups are shown before the page, so the page does not appear empty in between. A
        // plot window whose usesPlotPage() is false does not get here and has the page hidden
        // instead.
        plot->showRibbonGroups(true);
        m_plotPage->setVisible(true);
    } else {
        m_plotPage->setVisible(false);
    }
}
