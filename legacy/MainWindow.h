#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "app/DeveloperTestWindow.h"
#include "app/PlotNodeBuilder.h"
#include "nodes/core/Msg.h"
#include "project/MethodActionSource.h"

class QAction;
class QCheckBox;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QSignalMapper;
class database;
class MdiChild;
class ProjectTreeModel;
class ProjectTreePan;
class UserWizard;

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeMatrix;
class NodeMatrixSubSetPlot;
class NodeProject;
class SuperNodeMatrixSubSetPlotExternal;
class SuperNodeMatrixSubSetPlotInternal;
} // namespace Interfaces
} // namespace KVB

// The earlier main window: the project tree in a pane beside a
// multiple-document area in which every opened node has a sub-window of its
// own. Nothing in the program constructs it; it keeps the classic way of
// working with a project's nodes and its developer tools.
//
// The window owns the one project, which new, close and open empty and
// refill but never replace. Project files are read and written by the
// program's project file reader and writer; a file that cannot be read
// leaves the project and its file path as they were.
//
// The life-cycle slots return QMessageBox standard-button codes: Ok done or
// nothing to do, Cancel the user cancelled or chose no file, Abort a file
// that cannot be opened, created or parsed (also a save, asked for before
// the project is dropped, that failed); -4 after running out of memory and
// -1 after any other failure while a project file is read.
//
// The slots are spread over files by subject: MainWindow.cpp (frame and
// project life cycle), MainWindowNodeWindows.cpp (node windows, panes,
// ribbon), MainWindowHelp.cpp (manual, user guide, printing).
class MainWindow : public DeveloperTestWindow, public MethodActionSource
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    ProjectTreeModel* treeModel() const { return m_treeModel; }
    ProjectTreePan* projectPane() const override { return m_projectPane; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    Qtitan::RibbonPage* plotRibbonPage() const { return m_plotPage; }
    // The three groups of the plot page shown while a table window is active.
    const QList<QWidget*>& dataWindowGroups() const { return m_dataWindowGroups; }
    QMenu* windowMenu() const { return m_windowMenu; }
    QDockWidget* projectionPane() const { return m_projectionPane; }
    QCheckBox* projectionCheckBox() const { return m_projectionCheck; }
    QCheckBox* logCheckBox() const { return m_logCheck; }
    // The sample database window while one is open.
    database* dataBaseWindow() const;
    // The file the project was last read from or saved to; empty for a new project.
    QString projectFileName() const { return m_projectFileName; }
    // The image of the node window the last print command took.
    const QPixmap& printImage() const { return m_printImage; }
    UserWizard* userWizard() const { return m_userWizard; }

    // The project is untouched while it has no node and still bears the name
    // "New Project".
    bool isUntouchedProject() const;

    // The window of a node, chosen by its type code through the program's
    // window factory; null for a type without a window. Unless detached, the
    // window becomes a shown sub-window of the document area, wired to this
    // window, and closes when its node is deleted; a detached window is
    // neither shown nor wired and belongs to the caller.
    MdiChild* createMdiChild(KVB::Interfaces::NodeBase* node, bool detached = false);
    // The first sub-window (in creation order) whose node window shows
    // exactly this node; null when there is none.
    QMdiSubWindow* findMdiSubWindow(KVB::Interfaces::NodeBase* node) const;
    // "Close Others", "Close Left", "Close Right", "Close all", "Title Windows".
    void addSubWindowMenuActions(QMenu* menu);
    // Shows the plot page with the groups the active window needs: table
    // windows the data-window groups, plot windows their own groups (and the
    // page switched to); any other window hides the page.
    void adjustRibbonForSubWindow(QMdiSubWindow* sub);

    // The method launchers the project tree's context menu offers.
    QList<QAction*> samplePartitionActions() const override { return m_samplePartitionActions; }
    QList<QAction*> pretreatActions() const override { return m_pretreatActions; }
    QList<QAction*> varSelActions() const override { return m_varSelectActions; }
    QList<QAction*> modelingActions() const override { return m_modelingActions; }
    // The variable-selection list under this window's own name.
    QList<QAction*>& varSelectActions() { return m_varSelectActions; }

    // The test matrices of the developer test actions; the spectra matrix
    // has every property and then the class column as Y.
    KVB::Interfaces::NodeMatrix* loadAlignmentTestData() override;
    KVB::Interfaces::NodeMatrix* loadCornNIRTestData() override;

signals:
    void sig_mdiChildActived(MdiChild* mdiChild);
    void signal_saveProjectSuccess(QString path);
    void signal_updateRecentFileActions(QStringList files);

public slots:
    // ---- project life cycle (MainWindow.cpp)
    int newProject();
    int closeProject();
    int openProject();
    int openFile(QString path);
    int openRecentFile(QString path);
    void openProjectFailedWarning(QString projectName);
    QStringList readSettingsAboutProjectList();
    void writeSettingsAboutProjectList(QString projectName);
    int saveProject();
    int saveProjectAs();
    void exit();
    KVB::Interfaces::NodeProject* getProject() const { return m_project; }
    void updata_newProject(QString p_GUIDs);
    void update_currentProject();
    void update_open_currentProject(QString p_GUIDs);
    void slot_preferenceSet();
    void parameterSetDlg();
    void onReportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);
    void cut() {}
    void copy() {}
    void paste() {}
    void predictDlgSlot() {}

    // ---- help, user guide, printing (MainWindowHelp.cpp)
    void openHelpDocument();
    void showUserGuid();
    void on_action_printFile_triggered();
    void on_action_printPreviewFile_triggered();
    void slot_previewDialogPaintRequested(QPrinter* printer);

    // ---- node windows and panes (MainWindowNodeWindows.cpp)
    MdiChild* createMdiChildStartPage();
    void createDataBasePage();
    void openDataBase();
    void deleteDataBase();
    void on_currentNodeChanged(KVB::Interfaces::NodeBase* node);
    void on_nodeNameChanged(KVB::Interfaces::NodeBase* node);
    void on_subWindowActivated(QMdiSubWindow* pMdiSubWindow);
    void slot_closeAll();
    void slot_closeLeft();
    void slot_closeRight();
    void slot_closeOthers();
    void updateWindowMenu();
    void setActiveSubWindow(QWidget* window);
    void switchLayoutDirection();
    void on_ProjectionPanel_clicked();
    void on_ProjectionPanel_stateChanged(int state);
    void on_ProjectionPanel_visibilityChanged(bool visible);
    void on_LogPanel_visibilityChanged(bool visible);
    void createRangeActionSlot(KVB::Interfaces::NodeMatrixSubSetPlot* node);
    void updateMenus() {}
    void on_mdiChild_closed() {}
    void on_mdiSubWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState) {}
    void on_OutputPanel_clicked() {}
    void on_LogPanel_stateChanged(int state) {}

    // ---- data-file commands (MainWindowFiles.cpp)
    // Imports of data files, a new matrix, nodes of another project file and
    // the JCAMP-DX check; every new node is made current in the tree.
    void loadData();
    void slot_loadASCIIFile();
    void slot_loadExcelFile();
    void slot_loadMatFile();
    void slot_loadSpcFile();
    void slot_loadSpaFile();
    void slot_loadFossFile();
    void slot_loadJcampFile();
    void slot_loadJCAMP_DXFile();
    void slot_inertDataMatrix();
    void slot_importNodeFromFile();

    // ---- dialog launchers (MainWindowLaunchers.cpp)
    // Each method dialog runs modally on the project; once the project pane
    // was clicked it opens with the tree's current node chosen.
    void pop_SamplePartition_KS_Dialog();
    void pop_SamplePartition_SPXY_Dialog();
    void pop_SamplePartition_PCAScores_Dialog();
    void pop_SamplePartition_Random_Dialog();
    void pop_SamplePartition_Y_Dialog();
    void pop_SamplePartition_Manual_Dialog();
    void pop_MoveAverageDialog();
    void pop_GaussiaFilterDialog();
    void pop_MedianFilterDialog();
    void pop_SGDialog();
    void pop_PLSDialog();
    void pop_Normalize_PeakNormDialog();
    void pop_Derivative_GapDialog();
    void pop_Derivative_GapSegDialog();
    void pop_Derivative_SGDialog();
    void pop_Derivative_DiffDialog();
    void pop_SNVDialog();
    void pop_TransposeDialog();
    void pop_BaseLineRemove_airPLSDialog();
    void pop_DeTrendingDialog();
    void pop_MSCDialog();
    void pop_OSCDialog();
    void pop_ReduceAverageDialog();
    void pop_NoiseDialog();
    void pop_InterpolateDialog();
    void pop_CenterScaleDialog();
    void pop_QuantileNormDialog();
    void pop_Aliment_COWDialg();
    void pop_CalculateDialog();
    // Batches, validation, prediction, the report and the custom plot.
    void slot_applyBatchNodeDlg();
    void slot_applyBatch(KVB::Interfaces::NodeBatchTreatment* currentBatchNode);
    void slot_newBatchNodeDlg();
    void slot_modifyBatchNodeDlg();
    void slot_modifyBatch(KVB::Interfaces::NodeBatchTreatment* currentBatchNode);
    void slot_classifiationValidationDlg();
    void slot_classificationPredictionDlg();
    void slot_regressionValidationDlg();
    void slot_regressionPredictionDlg();
    void slot_exploringlyPredictionDlg();
    void dataReportDlg();
    void slot_createCustomerPlotWidget();
    // The custom-plot dialog's answer: files the filled plot node (OK with a
    // curve taken) and drops the other.
    void slot_deleteCustomerPlotWidget(bool isOkClicked);

    // ---- plot commands (MainWindowPlots.cpp)
    // The selection of the active table window (a matrix or a set of one)
    // plotted with one curve type: the curve type's dialog asks for the
    // plot settings, the new plot node opens as a sub-window and becomes
    // the tree's current node. Nothing when no table window is active.
    void addLine();
    void addScatter();
    void addArea();
    void addStick();
    void addBar();
    void addSpectrogram();
    void add3DScatter();
    void add3DSurface();
    // The tree's current matrix or matrix set plotted whole; nothing for a
    // 3-D surface or any other node.
    void addLineWithNoMid(KVB::Interfaces::PlotCurveType plotType);
    // The plot-type choosers: the x-axis key, empty when cancelled or when
    // there is too little to plot.
    QString selectPlotType(KVB::Interfaces::NodeMatrix* matrix, int curveType, int shape, bool oneLine,
                           int& rowColType, int& exterior, bool& axisXNumeric);
    QString selectPlotTypeScatter(KVB::Interfaces::NodeMatrix* matrix, int shape, bool oneLine, int& rowColType,
                                  int& exterior, bool& axisXNumeric);
    QString selectPlotType3DScatter(KVB::Interfaces::NodeMatrix* matrix, int shape, int selectedRows,
                                    int selectedColumns, int& rowColType, int& exterior, bool& axisXNumeric,
                                    QString& axisY, bool& axisYNumeric);
    // The key every following plot carries on (3-D surfaces excepted): the
    // last scatter's symbol column or 3-D scatter's dependent column.
    QString plotThirdKey() const;

private:
    // ---- data-file commands: members (MainWindowFiles.cpp)

    // ---- dialog launchers: members (MainWindowLaunchers.cpp)
    template <class Dialog>
    void runPredictDialog();
    // The method launchers' host: this window's project, tree and messages.
    ProjectTreeModel* launcherTreeModel() const override { return m_treeModel; }
    KVB::Interfaces::NodeProject* launcherProject() const override { return m_project; }
    void launcherMessage(QSharedPointer<KVB::Interfaces::Msg> msg) override { onReportMsg(msg); }
    void launcherNodeAdded(const QString& guid) override { updata_newProject(guid); }
    // This window's MLR test action never centres.
    int mlrCentring(bool) const override { return -1; }
    // Only while the custom-plot dialog runs.
    KVB::Interfaces::SuperNodeMatrixSubSetPlotExternal* m_customPlotExternal = nullptr;
    KVB::Interfaces::SuperNodeMatrixSubSetPlotInternal* m_customPlotInternal = nullptr;
    class CustomerPlotWidget* m_customPlotDialog = nullptr;

    // ---- plot commands: members (MainWindowPlots.cpp)
    void plotActiveTable(KVB::Interfaces::PlotCurveType plotType);
    // The plot dialogs and the plot third key; a cancelled 3-D scatter
    // dialog still sets the key.
    PlotNodeBuilder m_plotBuilder{tr("Please Select Data to be Plotted."), true};

    // ---- construction (MainWindow.cpp)
    void createProjectPane();
    void createFileMenu();
    void createHomePage();
    void createHelpPage();
    // ---- construction (MainWindowNodeWindows.cpp)
    void createDocumentArea();
    void createPlotPage();

    // ---- life cycle (MainWindow.cpp)
    // Asks whether to save a touched project (Yes, No, Cancel): Ok to go on,
    // otherwise the result the calling operation ends with.
    int askToSaveChanges();
    // The save-file dialog's answer (empty when cancelled).
    QString askProjectFileName();
    // Writes the project into path (the file dialog already answered).
    int writeProjectFile(const QString& path);
    // Reads path in place of the project; renames the project after the file
    // when rename. function names the caller in messages.
    int readProjectFile(const QString& path, bool rename, const char* function);
    // Hides the property dialog of the active plot window.
    void hideActivePlotProperty();
    void storeProjectList(const QStringList& list);
    void resetTree();

    // ---- node windows (MainWindowNodeWindows.cpp)
    // Wires a new node window to this window (tables, plots) and makes it a
    // sub-window.
    void wireNodeWindow(MdiChild* child);
    QMdiSubWindow* addNodeSubWindow(MdiChild* child);
    // Removes and deletes, without asking them, the sub-windows the keep
    // test rejects; the active one is made active again.
    template <class Keep>
    void closeSubWindowsWhere(Keep keep);

    KVB::Interfaces::NodeProject* m_project = nullptr;
    ProjectTreeModel* m_treeModel = nullptr;
    ProjectTreePan* m_projectPane = nullptr;
    QDockWidget* m_projectionPane = nullptr;
    QCheckBox* m_projectionCheck = nullptr;
    // The log pane's check box; this window has no log pane.
    QCheckBox* m_logCheck = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QMenu* m_windowMenu = nullptr;
    QSignalMapper* m_windowMapper = nullptr;
    Qtitan::RibbonPage* m_plotPage = nullptr;
    QList<QWidget*> m_dataWindowGroups;
    QPointer<database> m_dataBase;
    KVB::Interfaces::NodeMatrix* m_dataBaseMatrix = nullptr;
    QString m_projectFileName;
    UserWizard* m_userWizard = nullptr;
    QPixmap m_printImage;

    QList<QAction*> m_modelingActions;
    QList<QAction*> m_pretreatActions;
    QList<QAction*> m_samplePartitionActions;
    QList<QAction*> m_varSelectActions;
};
