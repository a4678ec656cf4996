#pragma once

#include <QStringList>

#include <armadillo>

#include "app/MethodActionHost.h"
#include "app/RibbonWindow.h"

class ModelBaseDialog;
class ProjectTreePan;
namespace KVB::Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeCommandPretreat;
class NodeMatrix;
} // namespace KVB::Interfaces

// The base of both main windows: their developer test actions. Each slot
// runs one method of the node library, from its own set-up dialog or with
// fixed parameters on the test datasets, and adds the result node to the
// project. Nothing in the interface reaches these slots; developers and the
// tests invoke them by name through the window's meta-object.
class DeveloperTestWindow : public RibbonWindow, public MethodActionHost
{
    Q_OBJECT
public:
    explicit DeveloperTestWindow(QWidget* parent = nullptr);
    ~DeveloperTestWindow() override;

    // The alignment and spectra test matrices of the current project, read
    // from the dataset folder on first use; null when a file cannot be read.
    virtual KVB::Interfaces::NodeMatrix* loadAlignmentTestData() = 0;
    virtual KVB::Interfaces::NodeMatrix* loadCornNIRTestData() = 0;

    // The modal "Calculation Failed" box of both windows.
    static void showCalculationFailed();
    // The window's project pane.
    virtual ProjectTreePan* projectPane() const = 0;

public slots:
    // From now on the method dialogs and test actions start with the project
    // pane's current node chosen.
    void slot_projectPanClicked();
    // Applies a pretreatment to a copy of the matrix and adds the copy to
    // the project; the source matrix never changes.
    bool applayPretreat(KVB::Interfaces::NodeMatrix* matrixOrg, KVB::Interfaces::NodeCommandPretreat* pretreat,
                        QStringList yNames);
    bool applayPretreat(KVB::Interfaces::NodeMatrix* matrixOrg, KVB::Interfaces::NodeCommandPretreat* pretreat);

    void TestBatchTreatment();
    void pressButton();
    void on_testBaseLineAirPLS();

    // ---- models (DeveloperTestWindowModels.cpp)
    void test_Model_PCA();
    void test_Model_PCR();
    void test_Model_PLS();
    void test_Model_PLS2();
    void test_Model_OPLS();
    void test_Model_PLSDA();
    void test_Model_PLS2DA();
    void test_Model_OPLSDA();
    void test_Model_PCAMD();
    void test_Model_MLR();
    void test_Model_SVC();
    void test_Model_SVR();
    void test_Model_HCA();
    void test_Model_KMeans();
    void test_Model_KNN();
    void test_Model_SIMCA();
    void test_Model_MCR();
    void test_Model_KMedians();
    void test_Model_ANN();
    void test_Model_O2PLS();
    void test_Model_LPLS();
    void test_Model_O2PLSDA();
    void test_Model_LDA();

    // ---- variable selection, model transfer and update (DeveloperTestWindowSelection.cpp)
    void testVarSel_CarsPLS();
    void testVarSel_FisherCoefficient();
    void testVarSel_MCUVE_OPLS();
    void testVarSel_MCUVE_OPLSDA();
    void testVarSel_MCUVE_PCR();
    void testVarSel_MCUVE_PLS();
    void testVarSel_MCUVE_PLSDA();
    void testVarSel_MIA4SVC();
    void testVarSel_MIA4SVR();
    void testVarSel_MWPLS();
    void testVarSel_RandomFrogPLS();
    void testVarSel_RandomFrogPLSDA();
    void testVarSel_SPlot_OPLS();
    void testVarSel_SPlot_OPLSDA();
    void testVarSel_SR_OPLS();
    void testVarSel_SR_OPLSDA();
    void testVarSel_SR_PCR();
    void testVarSel_SR_PLS();
    void testVarSel_SR_PLSDA();
    void testVarSel_StepMLR();
    void testVarSel_UVE_OPLS();
    void testVarSel_UVE_OPLSDA();
    void testVarSel_UVE_PCR();
    void testVarSel_UVE_PLS();
    void testVarSel_UVE_PLSDA();
    void testVarSel_UnweightedW();
    void testVarSel_VIP_OPLS();
    void testVarSel_VIP_OPLSDA();
    void testVarSel_VIP_PCR();
    void testVarSel_VIP_PLS();
    void testVarSel_VIP_PLSDA();
    void testVarSel_WeightedW();
    void test_ModelTransfer_PDS();
    void test_ModelTransfer_CCA();
    void test_ModelTransfer_SB();
    void test_ModelUpdate_TR();
    void test_ModelTransfer_Chen();

    // ---- pretreatments (DeveloperTestWindowPretreat.cpp)
    void test_Pretreat_Smoothing_MoveAverage();
    void test_Pretreat_Smoothing_GaussiaFilter();
    void test_Pretreat_Smoothing_MedianFilter();
    void test_Pretreat_Smoothing_SG();
    void test_Pretreat_Smoothing_PLS();
    void test_Pretreat_Normalize_AreaNorm();
    void test_Pretreat_Normalize_UnitVector();
    void test_Pretreat_Normalize_MeanNorm();
    void test_Pretreat_Normalize_MaxNorm();
    void test_Pretreat_Normalize_RangeNorm();
    void test_Pretreat_Normalize_PeakNorm();
    void test_Pretreat_Derivative_Gap();
    void test_Pretreat_Derivative_GapSeg();
    void test_Pretreat_Derivative_SG();
    void test_Pretreat_Derivative_Diff();
    void test_Pretreat_BaseLineRemove_airPLS();
    void test_Pretreat_SNV();
    void test_Pretreat_DeTrending();
    void test_Pretreat_MSC();
    void test_Pretreat_OSC();
    void test_Pretreat_ReduceAverage();
    void test_Pretreat_Transpose();
    void test_Pretreat_Noise();
    void test_Pretreat_Interpolate();
    void test_Pretreat_Center_Scale();
    void test_Pretreat_Quantile_Norm();
    void test_Pretreat_Calculate_Log10();
    void test_Pretreat_Calculate_Log2();
    void test_Pretreat_Calculate_Log();
    void test_Pretreat_Calculate_Exp();
    void test_Pretreat_Calculate_Exp2();
    void test_Pretreat_Calculate_Exp10();
    void test_Pretreat_Calculate_Pow();
    void test_Pretreat_Calculate_Sqrt();
    void test_Pretreat_Calculate_Square();
    void test_Pretreat_Calculate_Floor();
    void test_Pretreat_Calculate_Ceil();
    void test_Pretreat_Calculate_Round();
    void test_Pretreat_Calculate_Sign();
    void test_Pretreat_Calculate_Abs();
    void test_Pretreat_Aliment_COW();
    void test_Pretreat_Aliment_COWwithManual();
    void test_Pretreat_Aliment_Manual();
    void test_Pretreat_BaseLineRemove_Manual();
    void test_Pretreat_BaseLineRemove_Offset();
    void test_Pretreat_BaseLineRemove_airPLSAndManual();
    void test_Pretreat_Deresolve();
    void test_Pretreat_Weights();
    void test_Pretreat_FillMissingValue();
    void test_Pretreat_FillZeroValue();
    void test_Pretreat_ZeroSet();
    void test_Pretreat_Calculate_Add();
    void test_Pretreat_Calculate_Sub();
    void test_Pretreat_Calculate_Devide();
    void test_Pretreat_Calculate_Multiply();

protected:
    // The launchers' host: this window, with the pane's node once the pane
    // was clicked; an accepted dialog has the tree re-expanded.
    QWidget* launcherWindow() override { return this; }
    bool launcherPreselection(QModelIndex& index) const override;
    void launcherDialogAccepted() override;
    // The node's messages go to the window.
    void relayMessages(KVB::Interfaces::NodeBase& node);

    bool m_projectPaneClicked = false;

    // "Not yet Implemented." in an information box over the window.
    void notImplemented();
    // Gives the node a name no child of the project has yet, appends it to
    // the project and refreshes the tree.
    void adoptResult(KVB::Interfaces::NodeBase* node);
    // Runs the batch in the background runner on the copies; a failed run
    // shows "Calculation Failed", a delivered node is adopted.
    void runBatchInBackground(KVB::Interfaces::NodeBatchTreatment& batch, KVB::Interfaces::NodeMatrix* data,
                              KVB::Interfaces::NodeMatrix* first, KVB::Interfaces::NodeMatrix* validation,
                              KVB::Interfaces::NodeMatrix* prediction, const QStringList& yNames);
    // Opens a model dialog (preloaded with the pane's node once the pane was
    // clicked) and returns whether it was accepted.
    bool openModelDialog(ModelBaseDialog& dialog);
    // The runs of a set-up model dialog: its training copy, the validation
    // and prediction copies where wanted, and the command built by make.
    template <class Command, class Make>
    void runModelAction(ModelBaseDialog& dialog, const QStringList& yNames, bool validation, bool prediction,
                        Make make);
    // A pretreatment command with fixed parameters on a test matrix.
    template <class Command, class Set>
    void runPretreatCommand(bool alignment, Set set, QStringList yNames = QStringList());
    template <class Dialog>
    void runVarSelAction();
    // The centring code of the MLR test action for the dialog's intercept
    // choice: mean centring with an intercept, none without.
    virtual int mlrCentring(bool withIntercept) const { return withIntercept ? 0 : -1; }
    // The warning boxes of a synchronous run that threw; what names the
    // action in the exception's text.
    void reportException(const std::exception* e, bool outOfMemory, const char* slot);
};
