// The model test actions: each model kind from its set-up dialog, run in
// the background (KNN on this thread), and SIMCA on the spectra test data.
#include "app/DeveloperTestWindow.h"

#include <memory>
#include <new>

#include "algorithms/models/Gfun.h"
#include "modeling/ModelDlg_HCA.h"
#include "modeling/ModelDlg_KMeans.h"
#include "modeling/ModelDlg_KNN.h"
#include "modeling/ModelDlg_MLR.h"
#include "modeling/ModelDlg_OPLS.h"
#include "modeling/ModelDlg_OPLSDA.h"
#include "modeling/ModelDlg_PCA.h"
#include "modeling/ModelDlg_PCAMD.h"
#include "modeling/ModelDlg_PCR.h"
#include "modeling/ModelDlg_PLS.h"
#include "modeling/ModelDlg_PLS2.h"
#include "modeling/ModelDlg_PLS2DA.h"
#include "modeling/ModelDlg_PLSDA.h"
#include "modeling/ModelDlg_SVC.h"
#include "modeling/ModelDlg_SVR.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/commands/TrainingCopy.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSIMCA.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// An empty row handed to the commands as weights; the PCA and SIMCA actions build rows of ones
// instead.
const arma::rowvec kNoWeights;
const CV_Y_Order kOriginalOrder = CV_Y_Original;

// An empty name still gives a list of one entry, which differs from the empty QStringList() that
// PCA, HCA and KMeans pass.
QStringList oneName(const QString& name)
{
    return QStringList{name};
}

} // namespace

// The dialog belongs to the caller and outlives exec(), so the slots read their settings from its
// getters after acceptance. On false they return before any copy or batch is made.
bool DeveloperTestWindow::openModelDialog(ModelBaseDialog& dialog)
{
    QModelIndex index;
    // An invalid index is not passed on, yet the data set is still added. The index has to be set
    // first, so that the click finds the pane's node already chosen.
    if (launcherPreselection(index)) {
        if (index.isValid())
            dialog.setTreeViewCurrentIndex(index);
        dialog.clickAddDataSet();
    }
    return dialog.exec() == QDialog::Accepted;
}

// Command is named by the caller and Make is deduced from the lambda. The template's body stands
// in this source file, so slots in other source files cannot instantiate it from the header alone.
// It expects an accepted dialog, and ends silently when no training copy can be made.
template <class Command, class Make>
void DeveloperTestWindow::runModelAction(ModelBaseDialog& dialog, const QStringList& yNames, bool validation,
                                         bool prediction, Make make)
{
    std::unique_ptr<NodeMatrix> train = trainingCopy(dialog.getTrainingMatrix());
    if (!train)
        return;
    // The batch lives on the stack. runBatchInBackground() returns only after the runner has
    // closed, so the batch, the copies and the dialog stay alive for the whole run.
    NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    relayMessages(batch);
    auto* command = new Command(&batch);
    // make is called here, on this thread and before the run starts, so the lambdas may capture
    // the dialog by reference. It also gets the training copy, whose column count PCA needs for
    // its weights.
    make(*command, *train);
    // With validation false the dialog is not asked for a matrix at all and samplesCopy() gets
    // null. HCA does without both sets, KMeans without this one.
    std::unique_ptr<NodeMatrix> val = samplesCopy(validation ? dialog.getValidationMatrix() : nullptr);
    std::unique_ptr<NodeMatrix> pred = samplesCopy(prediction ? dialog.getPredictionMatrix() : nullptr);
    // get() only lends the copies: the unique_ptrs keep them and delete them once the run is over.
    runBatchInBackground(batch, train.get(), nullptr, val.get(), pred.get(), yNames);
}

// The latent-variable models that share one parameter list: algorithm 1,
// the dialog's cross-validation, the original y order, two empty weight rows.
#define LUMETRIX_LATENT_MODEL_ACTION(Slot, Dialog, Command, Algorithm)                                            \
    void DeveloperTestWindow::Slot()                                                                           \
    {                                                                                                          \
        Dialog dialog(launcherTreeModel(), launcherProject(), nullptr);                                        \
        if (!openModelDialog(dialog))                                                                          \
            return;                                                                                            \
        runModelAction<Command>(dialog, oneName(dialog.getYVariableName()), true, true,                         \
                                [&dialog](Command& c, NodeMatrix&) {                                           \
                                    c.setParm(Algorithm(1), dialog.getCVType(), kOriginalOrder,                \
                                              dialog.getSegmentCount(), dialog.getMaxLV(),                     \
                                              dialog.getStartingSample(), dialog.getCVIndex(), kNoWeights,     \
                                              kNoWeights, dialog.getCenterMethod(), dialog.getScaleMethod());  \
                                });                                                                            \
    }

// Each line defines one slot. This one becomes DeveloperTestWindow::test_Model_PCR() with a
// ModelDlg_PCR and a NodeCommandModelPCR; the algorithm code 1 is cast to PCR1's type, where PLS
// and OPLS use PLS1's.
LUMETRIX_LATENT_MODEL_ACTION(test_Model_PCR, ModelDlg_PCR, NodeCommandModelPCR, PCR1::PCR_Algorithm)
LUMETRIX_LATENT_MODEL_ACTION(test_Model_PLS, ModelDlg_PLS, NodeCommandModelPLS, PLS1::PLS_Algorithm)
LUMETRIX_LATENT_MODEL_ACTION(test_Model_OPLS, ModelDlg_OPLS, NodeCommandModelOPLS, PLS1::PLS_Algorithm)

// The discriminant kinds: one weight row only.
#define LUMETRIX_DISCRIMINANT_MODEL_ACTION(Slot, Dialog, Command, Algorithm)                                      \
    void DeveloperTestWindow::Slot()                                                                           \
    {                                                                                                          \
        Dialog dialog(launcherTreeModel(), launcherProject(), nullptr);                                        \
        if (!openModelDialog(dialog))                                                                          \
            return;                                                                                            \
        runModelAction<Command>(dialog, oneName(dialog.getYVariableName()), true, true,                         \
                                [&dialog](Command& c, NodeMatrix&) {                                           \
                                    c.setParm(Algorithm(1), dialog.getCVType(), kOriginalOrder,                \
                                              dialog.getSegmentCount(), dialog.getMaxLV(),                     \
                                              dialog.getStartingSample(), dialog.getCVIndex(), kNoWeights,     \
                                              dialog.getCenterMethod(), dialog.getScaleMethod());              \
                                });                                                                            \
    }

LUMETRIX_DISCRIMINANT_MODEL_ACTION(test_Model_PLSDA, ModelDlg_PLSDA, NodeCommandModelPLSDA, PLS1::PLS_Algorithm)
LUMETRIX_DISCRIMINANT_MODEL_ACTION(test_Model_PLS2DA, ModelDlg_PLS2DA, NodeCommandModelPLS2DA, PLS2::PLS_Algorithm)
LUMETRIX_DISCRIMINANT_MODEL_ACTION(test_Model_OPLSDA, ModelDlg_OPLSDA, NodeCommandModelOPLSDA, PLS1::PLS_Algorithm)
LUMETRIX_DISCRIMINANT_MODEL_ACTION(test_Model_PCAMD, ModelDlg_PCAMD, NodeCommandModelPCAMD, PCA::PCA_Algorithm)

#undef LUMETRIX_LATENT_MODEL_ACTION
#undef LUMETRIX_DISCRIMINANT_MODEL_ACTION

void DeveloperTestWindow::test_Model_PCA()
{
    ModelDlg_PCA dialog(launcherTreeModel(), launcherProject(), nullptr);
    if (!openModelDialog(dialog))
        return;
    runModelAction<NodeCommandModelPCA>(dialog, QStringList(), true, true, [&dialog](NodeCommandModelPCA& c, NodeMatrix& train) {
        // One weight of 1 per column of the training copy: 5 columns give 1 1 1 1 1, and a copy
        // without a matrix gives an empty row. The count comes from the copy because that is the
        // matrix the command is applied to.
        const arma::uword columns = train.getMat() ? train.getMat()->n_cols : 0;
        c.setParm(arma::rowvec(columns, arma::fill::ones), dialog.getCVIndex(), dialog.getMaxLV(), dialog.getCVType(),
                  dialog.getSegmentCount(), dialog.getStartingSample(), PCA::PCA_Algorithm(1), dialog.getCenterMethod(),
                  dialog.getScaleMethod());
    });
}

void DeveloperTestWindow::test_Model_PLS2()
{
    ModelDlg_PLS2 dialog(launcherTreeModel(), launcherProject(), nullptr);
    if (!openModelDialog(dialog))
        return;
    // Passes all y names selected in the dialog where PLS passes a single one; the parameters
    // follow the same list as the latent-variable macro.
    runModelAction<NodeCommandModelPLS2>(dialog, dialog.getSelectedYNames(), true, true,
                                         [&dialog](NodeCommandModelPLS2& c, NodeMatrix&) {
                                             c.setParm(PLS1::PLS_Algorithm(1), dialog.getCVType(), kOriginalOrder,
                                                       dialog.getSegmentCount(), dialog.getMaxLV(),
                                                       dialog.getStartingSample(), dialog.getCVIndex(), kNoWeights,
                                                       kNoWeights, dialog.getCenterMethod(), dialog.getScaleMethod());
                                         });
}

void DeveloperTestWindow::test_Model_MLR()
{
    ModelDlg_MLR dialog(launcherTreeModel(), launcherProject(), nullptr);
    if (!openModelDialog(dialog))
        return;
    const bool intercept = dialog.isWithIntercept();
    // mlrCentring() is virtual, so a window can supply its own code. The base answers 0 with an
    // intercept and -1 without, while the scale code below is -1 in both cases.
    const int centring = mlrCentring(intercept);
    runModelAction<NodeCommandModelMLR>(dialog, dialog.getSelectedYNames(), true, true,
                                        [&dialog, intercept, centring](NodeCommandModelMLR& c, NodeMatrix&) {
                                            c.setParm(intercept, dialog.getCVType(), kOriginalOrder,
                                                      dialog.getSegmentCount(), dialog.getStartingSample(),
                                                      dialog.getCVIndex(), kNoWeights, kNoWeights,
                                                      CDataPretreat::CenterMethod(centring),
                                                      CDataPretreat::ScaleMethod(-1));
                                        });
}

void DeveloperTestWindow::test_Model_SVC()
{
    ModelDlg_SVC dialog(launcherTreeModel(), launcherProject(), nullptr);
    if (!openModelDialog(dialog))
        return;
    runModelAction<NodeCommandModelSVC>(dialog, oneName(dialog.getYVariableName()), true, true,
                                        [&dialog](NodeCommandModelSVC& c, NodeMatrix&) {
                                            // The SVM parameter set takes the place where the
                                            // latent-variable kinds pass an algorithm, and there
                                            // is no limit of latent variables to pass. SVC takes
                                            // one weight row, like the discriminant kinds.
                                            c.setParm(dialog.getSvmParameter(), dialog.getCVType(), kOriginalOrder,
                                                      dialog.getSegmentCount(), dialog.getStartingSample(),
                                                      dialog.getCVIndex(), kNoWeights, dialog.getCenterMethod(),
                                                      dialog.getScaleMethod());
                                        });
}

void DeveloperTestWindow::test_Model_SVR()
{
    ModelDlg_SVR dialog(launcherTreeModel(), launcherProject(), nullptr);
    if (!openModelDialog(dialog))
        return;
    runModelAction<NodeCommandModelSVR>(dialog, oneName(dialog.getYVariableName()), true, true,
                                        [&dialog](NodeCommandModelSVR& c, NodeMatrix&) {
                                            // The same list as for SVC but with two weight rows,
                                            // as in the latent-variable macro, so the two
                                            // setParm() calls are not interchangeable.
                                            c.setParm(dialog.getSvmParameter(), dialog.getCVType(), kOriginalOrder,
                                                      dialog.getSegmentCount(), dialog.getStartingSample(),
                                                      dialog.getCVIndex(), kNoWeights, kNoWeights,
                                                      dialog.getCenterMethod(), dialog.getScaleMethod());
                                        });
}

void DeveloperTestWindow::test_Model_HCA()
{
    ModelDlg_HCA dialog(launcherTreeModel(), launcherProject(), nullptr);
    if (!openModelDialog(dialog))
        return;
    // Both flags are false, so the run gets the training copy alone, without y names or
    // cross-validation settings.
    runModelAction<NodeCommandModelHCA>(dialog, QStringList(), false, false,
                                        [&dialog](NodeCommandModelHCA& c, NodeMatrix&) {
                                            c.setParm(kNoWeights, dialog.getDistanceType(), dialog.getPValue(),
                                                      dialog.getLinkageMethod(), dialog.getCenterMethod(),
                                                      dialog.getScaleMethod());
                                        });
}

void DeveloperTestWindow::test_Model_KMeans()
{
    ModelDlg_KMeans dialog(launcherTreeModel(), launcherProject(), nullptr);
    if (!openModelDialog(dialog))
        return;
    // No validation set is passed on, only the prediction set. A fraction of 0.25 in the dialog
    // reaches the command as 25.0.
    runModelAction<NodeCommandModelKMeans>(
        dialog, QStringList(), false, true, [&dialog](NodeCommandModelKMeans& c, NodeMatrix&) {
            // The dialog shows the percentage as a fraction; the command takes percent.
            c.setParm(kNoWeights, dialog.getClassNumber(), dialog.getMaxIterations(), dialog.getOverClustering(),
                      dialog.isInitialCentroidGuess(), dialog.getInitialCentroids(), dialog.isAllowEmptyClusters(),
                      dialog.isRefinedStart(), dialog.getRunningTimes(), dialog.getPercentage() * 100.0,
                      arma::Col<unsigned int>(), dialog.getDistanceType(), dialog.getPValue(),
                      dialog.getCenterMethod(), dialog.getScaleMethod());
        });
}

// KNN runs on this thread and reports exceptions itself.
void DeveloperTestWindow::test_Model_KNN()
{
    ModelDlg_KNN dialog(launcherTreeModel(), launcherProject(), nullptr);
    if (!openModelDialog(dialog))
        return;
    // The same set-up as in runModelAction(), written out because the batch is applied directly
    // below instead of through the runner dialog.
    std::unique_ptr<NodeMatrix> train = trainingCopy(dialog.getTrainingMatrix());
    if (!train)
        return;
    NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    relayMessages(batch);
    auto* command = new NodeCommandModelKNN(&batch);
    command->setParm(kNoWeights, dialog.getMaxK(), dialog.getDistanceWeight(), dialog.getSampleWeight(),
                     dialog.getDistanceType(), dialog.getPValue(), dialog.getCVIndex(), dialog.getCVType(),
                     kOriginalOrder, dialog.getSegmentCount(), dialog.getStartingSample(), dialog.getCenterMethod(),
                     dialog.getScaleMethod());
    const QStringList yNames = oneName(dialog.getYVariableName());
    std::unique_ptr<NodeMatrix> val = samplesCopy(dialog.getValidationMatrix());
    std::unique_ptr<NodeMatrix> pred = samplesCopy(dialog.getPredictionMatrix());
    NodeBase* out = nullptr;
    // Stays -1 when Apply2Matrix() throws, because the assignment never happens. The failure
    // branch below is then taken, so the "Calculation Failed" box follows the warning of
    // reportException().
    int code = -1;
    try {
        const KVB_OrvaneDLL_Control_Data control(false, false);
        // Blocks the window until the model is done. The copies are lent as bare pointers and must
        // live until the call returns.
        code = batch.Apply2Matrix(out, train.get(), true, nullptr, nullptr, val.get(), pred.get(), yNames, control);
    } catch (const std::bad_alloc& e) {
        // bad_alloc derives from std::exception, so its handler has to come first, or a memory
        // shortage would be told as an ordinary failure.
        reportException(&e, true, "test_Model_KNN");
    } catch (const std::exception& e) {
        reportException(&e, false, "test_Model_KNN");
    } catch (...) {
        // What was thrown is no std::exception, so there is no text to quote, hence the null.
        reportException(nullptr, false, "test_Model_KNN");
    }
    // Taken over after the handlers, so that a node set before an exception is deleted too.
    std::unique_ptr<NodeBase> made(out);
    // Every non-zero code shows the box; -3 has no special treatment here, unlike in
    // runBatchInBackground().
    if (code != 0) {
        showCalculationFailed();
        return;
    }
    if (made)
        adoptResult(made.release());
}

// Three PCA class models on the row sets "Row1" to "Row3" of the spectra
// test matrix, then the SIMCA model of those three classes: its data are the
// classes' rows, labelled 1, 2 and 3.
void DeveloperTestWindow::test_Model_SIMCA()
{
    // The position in this list decides the class label: index 0, from Row1, becomes class 1. The
    // list owns the matrices for both later stages.
    std::vector<std::unique_ptr<NodeMatrix>> classes;
    for (const char* name : {"Row1", "Row2", "Row3"}) {
        NodeMatrix* spectra = loadCornNIRTestData();
        if (!spectra)
            return;
        NodeBase* folder = spectra->GetSubNode(NodeType::FolderRowSets, true);
        NodeMatrixRowSet* set = nullptr;
        // Takes the first child that is a row set of that name; the test on set passes over later
        // ones. Without a folder the list is empty and set stays null.
        for (NodeBase* child : folder ? folder->GetChildren() : QList<NodeBase*>())
            if (!set && child->GetNodeType() == NodeType::RowSet && child->GetName() == QLatin1String(name))
                set = qobject_cast<NodeMatrixRowSet*>(child);
        if (!set)
            return;
        std::unique_ptr<NodeMatrix> rows(set->Convert2Matrix());
        // These checks let the code below dereference getMat() and count on at least one row
        // without asking again. One missing or empty class ends the action before a model is made.
        if (!rows || !rows->getMat() || rows->getMat()->n_rows == 0)
            return;
        classes.push_back(std::move(rows));
    }

    const KVB_OrvaneDLL_Control_Data control(false, false);
    // One batch with one PCA command serves all three classes; the parameters are set anew for
    // each, as segments and weights depend on its size.
    NodeBatchTreatment classBatch(QStringLiteral("Batch Methods Used"));
    relayMessages(classBatch);
    auto* pca = new NodeCommandModelPCA(&classBatch);
    // The block covers both stages, including the Armadillo joins, so that an exception ends the
    // slot with a message. Class models adopted before it stay in the project.
    try {
        for (const std::unique_ptr<NodeMatrix>& rows : classes) {
            arma::Col<unsigned int> segments;
            // Fills segments for this class's row count. The type 3, the 7 and the 1 must agree
            // with the cross-validation values in setParm() below.
            Gfun::makeCVindex(CV_Type(3), 7, 1, int(rows->getMat()->n_rows), segments);
            // In the order test_Model_PCA() uses, the first 7 is the limit of latent variables,
            // the second 7 the segment count, and 1 the starting sample.
            pca->setParm(arma::rowvec(rows->getMat()->n_cols, arma::fill::ones), segments, 7, CV_Type(3), 7, 1,
                         PCA::PCA_Algorithm(1), CDataPretreat::CenterMethod(0), CDataPretreat::ScaleMethod(-1));
            NodeBase* out = nullptr;
            const int code = classBatch.Apply2Matrix(out, rows.get(), true, nullptr, nullptr, nullptr, nullptr,
                                                     QStringList(), control);
            std::unique_ptr<NodeBase> made(out);
            // A failed class ends the action without a box; made deletes its node, and the earlier
            // class models stay in the project.
            if (code != 0)
                return;
            if (made)
                adoptResult(made.release());
        }

        // The classes' rows, one class value per class.
        arma::mat X;
        arma::mat Y;
        // X and Y grow together, so row i of Y labels row i of X. Classes of 3, 2 and 4 rows give
        // 9 rows with Y as 1 1 1 2 2 3 3 3 3.
        for (std::size_t k = 0; k < classes.size(); ++k) {
            const arma::mat& part = *classes[k]->getMat();
            // join_cols() accepts the empty X of the first pass, so that needs no special case.
            // Later parts must have the same column count, or it throws and the handlers below
            // report it.
            X = arma::join_cols(X, part);
            Y = arma::join_cols(Y, arma::mat(part.n_rows, 1, arma::fill::value(double(k + 1))));
        }
        // Has no parent, so the unique_ptr owns it; the project gets the node made from this
        // matrix, not the matrix itself.
        std::unique_ptr<NodeMatrix> labelled(new NodeMatrix(QStringLiteral("m5specNIR"), nullptr));
        // The y name passed to Apply2Matrix() below is this same title; change the two together.
        const QVector<QString> yTitles{QStringLiteral("Class")};
        if (!labelled->resetData(QStringLiteral("m5specNIR"), X, {}, {}, {}, {}, {}, Y, yTitles, arma::mat(), {},
                                 nullptr, false))
            return;

        // A batch of its own, since classBatch still holds the PCA command.
        NodeBatchTreatment simcaBatch(QStringLiteral("Batch Methods Used"));
        relayMessages(simcaBatch);
        auto* simca = new NodeCommandModelSIMCA(&simcaBatch);
        simca->setParm(PCA::PCA_Algorithm(1), 7, arma::rowvec(X.n_cols, arma::fill::ones),
                       CDataPretreat::CenterMethod(0), CDataPretreat::ScaleMethod(-1));
        NodeBase* out = nullptr;
        const int code = simcaBatch.Apply2Matrix(out, labelled.get(), true, nullptr, nullptr, nullptr, nullptr,
                                                 QStringList{QStringLiteral("Class")}, control);
        std::unique_ptr<NodeBase> made(out);
        if (code != 0 || !made)
            return;
        adoptResult(made.release());
    } catch (const std::bad_alloc& e) {
        // The handlers stand in the same order as in test_Model_KNN(), but nothing follows the
        // block, so no second box appears after the warning.
        reportException(&e, true, "test_Model_SIMCA");
    } catch (const std::exception& e) {
        reportException(&e, false, "test_Model_SIMCA");
    } catch (...) {
        reportException(nullptr, false, "test_Model_SIMCA");
    }
}

// These slots give a call by name through the meta-object a target; each shows the box and leaves
// the project as it was.
void DeveloperTestWindow::test_Model_MCR() { notImplemented(); }
void DeveloperTestWindow::test_Model_KMedians() { notImplemented(); }
void DeveloperTestWindow::test_Model_ANN() { notImplemented(); }
void DeveloperTestWindow::test_Model_O2PLS() { notImplemented(); }
void DeveloperTestWindow::test_Model_LPLS() { notImplemented(); }
void DeveloperTestWindow::test_Model_O2PLSDA() { notImplemented(); }
void DeveloperTestWindow::test_Model_LDA() { notImplemented(); }
