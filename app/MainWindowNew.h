#pragma once

#include <QList>
#include <QPointer>
#include <QMessageBox>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

#include <memory>

#include "nodes/core/Msg.h"
#include "nodes/plot/PlotInterface.h"
#include "app/DeveloperTestWindow.h"
#include "project/MethodActionSource.h"

#include <armadillo>

class QDockWidget;
class database;
class QSplitter;
class QTabWidget;
class MainWindowChild;
class ImportLauncher;
class MdiChild;
class MainRibbon;
class NodeWindowTabs;
class PlotCommands;
class ProjectDialogs;
class StepPages;
class MethodActionLists;
class ModelBaseDialog;
class ModelTransferBaseDialog;
class ProjectController;
struct ProjectKind;
class ProjectTreeModel;
class ProjectTreePan;
class StepButtonGroup;
class UserWizard;

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class Msg;
class NodeBase;
class NodeProject;
class Pattern_NodeProjectInfo;
class NodeMatrix;
class NodeCommandPretreat;
class NodeMatrixSubSetPlot;
class NodeBatchTreatment;
} // namespace Interfaces
} // namespace KVB

// The application's main window: owns the one current project (emptied and
// refilled, never replaced), the project pane, the step buttons beside the
// central tabs, and shows what the project's life cycle (ProjectController:
// new per model kind, open, save, save as, close, recent projects) and the
// imports (ImportLauncher) change. Its parts live in classes of their own,
// each reached through the window's slots: the ribbon (MainRibbon), the
// central tabs with the node windows (NodeWindowTabs), the workflow's step
// pages (StepPages), the plot commands (PlotCommands) and the dialogs the
// commands open on the project (ProjectDialogs).
//
// Results of the project operations are QMessageBox standard-button codes:
// Ok done, Cancel the user cancelled, Abort a file that cannot be created,
// opened or parsed; reading adds -4 (out of memory) and -1 (other failure).
class MainWindowNew : public DeveloperTestWindow, public MethodActionSource
{
    Q_OBJECT
public:
    explicit MainWindowNew(const QString& startFile = QString(), QWidget* parent = nullptr);
    ~MainWindowNew() override;

    KVB::Interfaces::NodeProject* project() const { return m_project; }
    KVB::Interfaces::Pattern_NodeProjectInfo* projectInfo() const;
    QString projectFileName() const;
    ProjectController* projectController() const { return m_projectController; }
    ImportLauncher* importLauncher() const { return m_importLauncher; }
    StepButtonGroup* stepButtons() const { return m_stepButtons; }
    QTabWidget* centralTabs() const { return m_centralTabs; }
    ProjectTreeModel* treeModel() const { return m_treeModel; }
    ProjectTreePan* projectPane() const override { return m_projectPane; }
    // The dock that holds the project pane; shown while a project is open.
    QDockWidget* projectDock() const { return m_projectDock; }
    Qtitan::RibbonPage* plotRibbonPage() const;
    const QVector<MainWindowChild*>& stepPages() const;

    void enableProjectActions(bool enabled);
    void setWindowIconFromAction(QObject* sender, QWidget* widget, bool withTitle);
    void readSettings();
    void writeSettings();

    // Workflow steps.
    KVB::Interfaces::NodeBase* getPatternNode(int nStep);
    KVB::Interfaces::NodeBase* createPatternNode(int step);
    bool showStepWindow(KVB::Interfaces::NodeBase* node);
    MainWindowChild* createStepWindow(KVB::Interfaces::NodeBase* node, bool unused = false);
    // The window that shows a node, chosen by its type code, with its
    // signals wired to this window unless noConnections; null for a type
    // without a window. The window has no parent and is not shown.
    MdiChild* createMdiChild(KVB::Interfaces::NodeBase* node, bool noConnections = false);
    // Shows the window of a node as a tab of the central area, after the
    // step pages: an open one is brought forward, otherwise createMdiChild
    // makes one. Its tab carries the node's name and icon and can be
    // closed, which closes the window and leaves the node; the window
    // closes when its node is deleted. Null for a node without a window.
    MdiChild* showNodeWindow(KVB::Interfaces::NodeBase* node);
    // The open window of a node in the central tabs, or null.
    MdiChild* nodeWindow(const KVB::Interfaces::NodeBase* node) const;

    // The test matrices of the developer test actions; the spectra matrix's
    // Y follows the project's kind.
    KVB::Interfaces::NodeMatrix* loadAlignmentTestData() override;
    KVB::Interfaces::NodeMatrix* loadCornNIRTestData() override;

    // ---- method launchers (MainWindowLaunchers.cpp)
    // The launchers of the sample-partition and pretreatment dialogs as
    // actions, offered to the project tree's context menu.
    QList<QAction*> samplePartitionActions() const override;
    QList<QAction*> pretreatActions() const override;
    // ---- end of method launchers

    // ---- model set-up launchers (MainWindowLaunchers.cpp)
    // The set-up dialog of every model kind as an action, offered to the
    // project tree's "Modeling" sub-menu; the model is built through the
    // background runner and added to the project.
    QList<QAction*> varSelActions() const override;
    QList<QAction*> modelingActions() const override;
    QList<QAction*> modelActions(const KVB::Interfaces::NodeBase* model) const override;
    // ---- end of model set-up launchers
    // Whether the project is the untouched new one (no children, the name
    // "New Project").
    bool isUntouchedNewProject() const;

signals:
    void sig_mdiChildActived(MdiChild* child);
    void signal_saveProjectSuccess(QString path);
    void signal_updateRecentFileActions(QStringList files);

public slots:
    void exit();
    int newProject();
    void newProject_PLS();
    void newProject_PLS2();
    void newProject_SVR();
    void newProject_PLSDA();
    void newProject_PLS2DA();
    void newProject_SVC();
    void newProject_PCR();
    void newProject_PCAMD();
    void newProject_PCA();
    void newProject_Validation_Classfication();
    void newProject_Validation_Regression();
    void newProject_Prediction_Classfication();
    void newProject_Prediction_Regression();
    int openModel(int pattern);
    int openNewData4Validaton();
    int openNewData4Prediction();
    int openProject();
    int closeProject();
    int openRecentFile(QString path);
    void openProjectFailedWarning(QString path);
    void writeSettingsAboutProjectList(QString path);
    QStringList readSettingsAboutProjectList();
    void updata_newProject(QString guid);
    void update_open_currentProject(QString guid);
    void update_currentProject();
    // Runs the dialog that makes sets of a plot's marked samples or
    // variables, modally, for that plot node.
    void createRangeActionSlot(KVB::Interfaces::NodeMatrixSubSetPlot* node);

    int openFile(QString path);
    int saveProject();
    int saveProjectAs();

    void adjustPlotRibPage();
    void slot_StepButtonGroup_onclicked(int nStep);
    void slot_deleteMdiChildNew(int nStep);

    void dataReportDlg();
    // The sample database window: created when first asked for, then
    // refreshed and brought to the front (MainWindowLaunchers.cpp).
    void createDataBasePage();
    void openDataBase();
    void deleteDataBase();
    // Rows of a table of the project go into the sample database.
    void slot_loadDataToBase(const arma::mat& data, const QStringList& rowGUIDs, const QString& tableDefinition,
                             const QString& tableName, bool hasX);
    // "Custom Plot": one overlay plot of lines of several matrices, filed
    // under the project's custom plots and opened.
    void slot_createCustomerPlotWidget();
    void openHelpDocument();
    // The user guide wizard, made on the first call and shown again on
    // every later one, where the user left it.
    void showUserGuid();
    void parameterSetDlg();
    // Batches: the Create Batch dialog, and the note that it put the
    // listed methods into running order.
    void slot_newBatchNodeDlg();
    void slot_modifyBatchNodeDlg();
    void slot_modifyBatch(KVB::Interfaces::NodeBatchTreatment* currentBatchNode);
    void slot_applyBatchNodeDlg();
    void slot_applyBatch(KVB::Interfaces::NodeBatchTreatment* currentBatchNode);
    void slot_batchSortMessage(KVB::Interfaces::Msg msg);
    // The tree's "Modify Model": the model-modify dialog on that node.
    void slot_modifyModel(KVB::Interfaces::NodeBase* model);
    void slot_preferenceSet();
    // Asks for a project file and imports chosen top-level nodes of it into
    // the project.
    void slot_importNodeFromFile();
    void onReportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);

    // ---- method launchers (MainWindowLaunchers.cpp): each opens its
    // dialog modally on the project, with the tree's current node chosen
    // while the project pane was clicked.
    void pop_Aliment_COWDialg();
    void pop_BaseLineRemove_airPLSDialog();
    void pop_CalculateDialog();
    void pop_CenterScaleDialog();
    void pop_DeTrendingDialog();
    void pop_Derivative_DiffDialog();
    void pop_Derivative_GapDialog();
    void pop_Derivative_GapSegDialog();
    void pop_Derivative_SGDialog();
    void pop_GaussiaFilterDialog();
    void pop_InterpolateDialog();
    void pop_MSCDialog();
    void pop_MedianFilterDialog();
    void pop_MoveAverageDialog();
    void pop_NoiseDialog();
    void pop_Normalize_PeakNormDialog();
    void pop_OSCDialog();
    void pop_PLSDialog();
    void pop_QuantileNormDialog();
    void pop_ReduceAverageDialog();
    void pop_SGDialog();
    void pop_SNVDialog();
    void pop_TransposeDialog();
    void pop_BaseLineRemove_OffsetDialog();
    void pop_SamplePartition_KS_Dialog();
    void pop_SamplePartition_SPXY_Dialog();
    void pop_SamplePartition_PCAScores_Dialog();
    void pop_SamplePartition_Random_Dialog();
    void pop_SamplePartition_Y_Dialog();
    void pop_SamplePartition_Manual_Dialog();
    // ---- end of method launchers

    // ---- validation, prediction and model transfer launchers
    // (MainWindowLaunchers.cpp). No ribbon or menu command reaches them.
    // The validation and prediction dialogs apply a stored model to new
    // samples and attach the result under the model.
    void slot_classifiationValidationDlg();
    void slot_regressionValidationDlg();
    void slot_classificationPredictionDlg();
    void slot_regressionPredictionDlg();
    void slot_exploringlyPredictionDlg();
    // ---- end of validation, prediction and model transfer launchers

    // Opens the file-type chooser and the chosen import; 1 when a matrix
    // was added.
    int openDataAndPlot();
    // Runs the import of a file type of the chooser (DataFileType, through
    // ImportFormatRegistry): 1 when a matrix was added, 0 when the import
    // was cancelled, -1 when no file was chosen or the type is unknown.
    int dispatchDataFileType(int fileType);
    // The single-type imports: text and Excel tables through the simple
    // load-mode dialogs, the others as the file-type chooser's entries.
    void slot_loadASCIIFile();
    void slot_loadExcelFile();
    void slot_loadMatFile();
    void slot_loadSpcFile();
    void slot_loadSpaFile();
    void slot_loadJcampFile();
    void slot_loadFossFile();
    // Checks a chosen JCAMP-DX file for a single title; adds nothing.
    void slot_loadJCAMP_DXFile();
    // Adds the files of a folder to a matrix the user chooses, or to a new
    // "Data" matrix that joins the project only when it received data.
    void loadData();
    // The tree's "Add Data": the same folder import into that matrix.
    void slot_addDataToMatrix(KVB::Interfaces::NodeMatrix* matrix);

    // Plots the current node of the project tree (a data matrix, or a
    // subset of one) whole, as the curve type asks: the plot-type dialog
    // of the type chooses rows or columns and the axes, then a plot node
    // is made in the matrix's plots folder and its window opened (a 3-D
    // scatter gets a 3-D plot node).
    void addLineWithNoMid(KVB::Interfaces::PlotCurveType plotType);
    // The add-plot commands of the table window in front (a matrix or a
    // set of one): its selection plotted with one curve type, the kind's
    // plot-type dialog choosing rows or columns and the axes; nothing when
    // no table window is in front.
    void addLine();
    void addScatter();
    void addArea();
    void addStick();
    void addBar();
    void addSpectrogram();
    void add3DScatter();
    void add3DSurface();
    // The tree's "Plot" entries: the selection of the node's table window
    // when that window is in front and something is selected in it, else
    // the node whole (addLineWithNoMid).
    void plotFromTree(KVB::Interfaces::PlotCurveType plotType);

    // The tree's "Save as PDF File": the plot of a 2-D plot node on an A4
    // page, into a file the user chooses.
    void exportPlotToPdf(KVB::Interfaces::NodeBase* node);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The ribbon connects its commands to the window's slots, the
    // New Project entry among them; the step pages go into the central tabs.
    friend class MainRibbon;
    friend class StepPages;

    void createProjectPane();
    // The project tree's batch entries, to the batch dialogs.
    void connectTreeBatchEntries();
    // The project tree's "Modify Model" entry, to the model-modify dialog.
    void connectTreeModelModify();
    void createCentralArea();
    // The shared part of the new-project slots of the first table.
    void newProjectOfKind(const ProjectKind& kind);
    void newValidationOrPredictionProject(int pattern);
    // Opens the File menu on its page of project kinds (the New Project
    // entry's shortcut).
    void showNewProjectPage();
    // The tab bar shows while node windows (or the sample database) are
    // open; only their tabs can be closed.
    void updateCentralTabBar();
    // The kind a new project starts with before the user chose one
    // (setting.ini beside the program, else the default kind).
    ProjectKind startingKind() const;
    void resetTreeModel();
    void removeStartPage();
    QString programFolder() const;

    // ---- method launchers (MainWindowLaunchers.cpp)
    void createMethodLaunchers();
    std::unique_ptr<MethodActionLists> m_methodActions;
    ProjectTreeModel* launcherTreeModel() const override { return m_treeModel; }
    KVB::Interfaces::NodeProject* launcherProject() const override { return m_project; }
    void launcherMessage(QSharedPointer<KVB::Interfaces::Msg> msg) override { onReportMsg(msg); }
    void launcherNodeAdded(const QString& guid) override { updata_newProject(guid); }
    // ---- end of method launchers

    // ---- validation, prediction and model transfer launchers (MainWindowLaunchers.cpp)
    template <class Dialog>
    void runPredictDialog();
    // ---- end of validation, prediction and model transfer launchers

    StepButtonGroup* m_stepButtons = nullptr;
    QTabWidget* m_centralTabs = nullptr;
    QSplitter* m_centralSplitter = nullptr;
    ProjectTreeModel* m_treeModel = nullptr;
    ProjectTreePan* m_projectPane = nullptr;
    QDockWidget* m_projectDock = nullptr;
    KVB::Interfaces::NodeProject* m_project = nullptr;
    ProjectController* m_projectController = nullptr;
    ImportLauncher* m_importLauncher = nullptr;
    UserWizard* m_userWizard = nullptr;
    // The sample database window while it is open.
    QPointer<database> m_dataBase;
    // The ribbon with its File menu, quick-access bar and pages (the hidden
    // Plot page among them).
    std::unique_ptr<MainRibbon> m_ribbon;
    // The central tabs with the node windows (with the central area).
    std::unique_ptr<NodeWindowTabs> m_nodeTabs;
    std::unique_ptr<StepPages> m_steps;
    std::unique_ptr<PlotCommands> m_plots;
    std::unique_ptr<ProjectDialogs> m_dialogs;
};
