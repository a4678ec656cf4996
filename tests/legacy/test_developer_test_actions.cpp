// Every developer test action of the main windows, invoked by name on the
// generated test datasets: what each adds to the project, the boxes of the
// actions that are not implemented, and the differences between the two
// windows.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>

#include "app/MainWindowNew.h"
#include "base/ButtonWithNotDisappearMenu.h"
#include "legacy/MainWindow.h"
#include "modeling/ModelBaseDialog.h"
#include "modeling/ModelDlg_MLR.h"
#include "modeling/ModelDlg_PLS2.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "predict/ModelTransferBaseDialog.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "support/RunDisturbance.h"

using namespace KVB::Interfaces;

namespace {

// Answers the dialogs of one action: set-up dialogs through the handler,
// message boxes recorded and closed; the background runner closes itself.
class Driver : public QObject
{
public:
    // Called once for each dialog that appears, and must close it, or the action that opened it
    // does not return. Left empty, the dialog is rejected.
    std::function<void(QWidget*)> onDialog;
    // The three lists for boxes grow together, one entry for each message box, so equal positions
    // belong to the same box.
    QStringList boxes;
    QStringList informative;
    QStringList captions;
    // Class names of the dialogs in the order they appeared; message boxes and the background
    // runner are not among them.
    QStringList dialogs;

    // An action blocks the test while its dialog is open, but the dialog's own event loop still
    // delivers this timer. So the driver looks every 20 ms for a modal window and answers it from
    // within.
    Driver()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            // Message boxes come before the check against the last window, so each is recorded and
            // closed whenever it is found.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                informative << box->informativeText();
                captions << box->windowTitle();
                box->done(QMessageBox::Ok);
                return;
            }
            // A dialog may stay open over several ticks while its work runs; it is to be answered
            // and listed once.
            if (modal == m_last || QLatin1String(modal->metaObject()->className()) == "BatchTreatmentDlg")
                return;
            m_last = modal;
            dialogs << QLatin1String(modal->metaObject()->className());
            if (onDialog)
                onDialog(modal);
            else if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    // Becomes null when the dialog is destroyed, so a later dialog that happens to get the same
    // address is not taken for the old one.
    QPointer<QWidget> m_last;
};

// Runs a slot by its name, in this thread, and returns when it is done. False means that no such
// slot could be called, so a misspelt name shows up in the caller's check.
bool call(QObject* w, const char* slot)
{
    return QMetaObject::invokeMethod(w, slot, Qt::DirectConnection);
}

// The model set-up dialogs: the class column for the kinds that classify,
// the first property otherwise; MLR and PLS2 take their y from a menu.
void acceptModelDialog(QWidget* modal)
{
    auto* d = qobject_cast<ModelBaseDialog*>(modal);
    // Any other dialog that comes up in between is rejected, so that the action ends and the test
    // fails on its count instead of hanging.
    if (!d) {
        if (auto* other = qobject_cast<QDialog*>(modal))
            other->reject();
        return;
    }
    // The class name tells the kind: "DA" covers the discriminant kinds, while PCAMD does not
    // contain it and is named on its own. SVC classifies, SVR does not.
    const QString kind = QLatin1String(modal->metaObject()->className());
    const bool classes = kind.contains(QLatin1String("DA")) || kind.endsWith(QLatin1String("SVC"))
                         || kind.endsWith(QLatin1String("KNN")) || kind.endsWith(QLatin1String("PCAMD"));
    // The class column is the last entry of the list and the first property the first one. An
    // empty list is left alone, as count - 1 would be no entry.
    if (d->yCombo() && d->yCombo()->count() > 0)
        d->yCombo()->setCurrentIndex(classes ? d->yCombo()->count() - 1 : 0);
    ButtonWithNotDisappearMenu* yButton = nullptr;
    if (auto* mlr = qobject_cast<ModelDlg_MLR*>(d))
        yButton = mlr->yButton();
    else if (auto* pls2 = qobject_cast<ModelDlg_PLS2*>(d))
        yButton = pls2->yButton();
    // Triggers the first two entries of the menu, or fewer if it has fewer, as a user would tick
    // them.
    if (yButton) {
        const QList<QAction*> ys = yButton->menu()->actions();
        for (int i = 0; i < ys.size() && i < 2; ++i)
            ys[i]->trigger();
    }
    // isVisibleTo() asks whether the box would show within the dialog, so kinds that hide the
    // setting are left as they are.
    if (d->maxLVSpin() && d->maxLVSpin()->isVisibleTo(d))
        d->maxLVSpin()->setValue(5);
    // Goes through the button like a user's click, so the dialog's own checks run. A disabled
    // button would ignore it and the dialog would stay open.
    d->okButton()->click();
}

// Looks at direct children only and returns the first of that name, or null, which the callers
// check.
NodeBase* childNamed(NodeBase* parent, const QString& name)
{
    for (NodeBase* c : parent->GetChildrenAll())
        if (c->GetName() == name)
            return c;
    return nullptr;
}

} // namespace

class TestDeveloperTestActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyActionOnTheTestData();
    void mlrCentringDiffersBetweenWindows();
    void runsWithPlotWindowsOpen();

private:
    // A member, so the directory lasts through all tests and is removed with the test object.
    QTemporaryDir m_settings;
};

void TestDeveloperTestActions::initTestCase()
{
    // QtTest calls this before the tests. The paths have to be set before the first window reads
    // its settings, so that a run neither depends on the user's settings nor changes them.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestDeveloperTestActions::everyActionOnTheTestData()
{
    MainWindow w;
    NodeProject* project = w.getProject();
    ProjectTreeView* view = w.projectPane()->treeView();
    // Has to exist before the first action: without it, a dialog or message box would block the
    // test.
    Driver driver;

    NodeMatrix* spectra = w.loadCornNIRTestData();
    NodeMatrix* alignment = w.loadAlignmentTestData();
    // If loading fails, the reason stands in a box that the driver has closed, so its text is
    // given out here.
    QVERIFY2(spectra && alignment, qPrintable(driver.informative.join(QLatin1String(" | "))));
    QCOMPARE(project->GetChildren().size(), 2);
    // Loading again returns the matrix already in the project. The actions can thus load their
    // data themselves without adding to the counts below.
    QCOMPARE(w.loadCornNIRTestData(), spectra);
    // Runs an action and returns by how many nodes the project grew. -100 stands for a slot that
    // could not be called and equals no expected count. Only the list of boxes is emptied first,
    // so callers clear the other lists themselves.
    auto added = [&](const char* slot) {
        const int before = project->GetChildren().size();
        driver.boxes.clear();
        if (!call(&w, slot))
            return -100;
        return project->GetChildren().size() - before;
    };

    // The pretreatment commands: one pretreated copy each, four for the
    // reductions; the test matrices stay as they were.
    const arma::mat spectraBefore = *spectra->getMat();
    // The order matters: the interpolated matrix is found further down by its place in the
    // project.
    const QList<QByteArray> commands{
        "Smoothing_MoveAverage", "Smoothing_GaussiaFilter", "Smoothing_MedianFilter", "Smoothing_SG",
        "Smoothing_PLS", "Normalize_AreaNorm", "Normalize_UnitVector", "Normalize_MeanNorm", "Normalize_MaxNorm",
        "Normalize_RangeNorm", "Normalize_PeakNorm", "Derivative_Gap", "Derivative_GapSeg", "Derivative_SG",
        "Derivative_Diff", "BaseLineRemove_airPLS", "SNV", "DeTrending", "MSC", "OSC", "ReduceAverage",
        "Transpose", "Noise", "Interpolate", "Center_Scale", "Quantile_Norm", "Calculate_Log10", "Calculate_Log2",
        "Calculate_Log", "Calculate_Exp", "Calculate_Exp2", "Calculate_Exp10", "Calculate_Pow", "Calculate_Sqrt",
        "Calculate_Square", "Calculate_Floor", "Calculate_Ceil", "Calculate_Round", "Calculate_Sign",
        "Calculate_Abs", "Aliment_COW"};
    // Guards the list against a command lost in editing, which would otherwise just go untested.
    QCOMPARE(commands.size(), 41);
    for (const QByteArray& c : commands) {
        const QByteArray slot = "test_Pretreat_" + c;
        const int expected = c == "ReduceAverage" ? 4 : 1;
        QCOMPARE(added(slot.constData()), expected);
        QVERIFY2(driver.boxes.isEmpty(), slot.constData());
    }
    // A tolerance of zero asks for equality in every element, so no command may have worked on the
    // loaded matrix itself.
    QVERIFY(arma::approx_equal(*spectra->getMat(), spectraBefore, "absdiff", 0.0));
    // Interpolation from 1100 to 2498 in steps of 3.
    auto* interpolated = qobject_cast<NodeMatrix*>(project->GetChildren().at(2 + 4 + 22));
    // Its place is 28: the 2 test matrices, 4 from ReduceAverage and 1 from each of the 22 other
    // commands listed before Interpolate.
    QVERIFY(interpolated && interpolated->getMat());
    // 1398 / 3 = 466 steps, and with the starting point 467 columns.
    QCOMPARE(int(interpolated->getMat()->n_cols), 467);

    // Seventeen slots only say that they are not implemented.
    const QList<QByteArray> notImplemented{
        "pressButton", "test_Model_MCR", "test_Model_KMedians", "test_Model_ANN", "test_Model_O2PLS",
        "test_Model_LPLS", "test_Model_O2PLSDA", "test_Model_LDA", "test_Pretreat_Deresolve",
        "test_Pretreat_Weights", "test_Pretreat_FillMissingValue", "test_Pretreat_FillZeroValue",
        "test_Pretreat_ZeroSet", "test_Pretreat_Calculate_Add", "test_Pretreat_Calculate_Sub",
        "test_Pretreat_Calculate_Devide", "test_Pretreat_Calculate_Multiply"};
    for (const QByteArray& slot : notImplemented) {
        // These two are not emptied by added() and would still hold the box of the slot before.
        driver.informative.clear();
        driver.captions.clear();
        QCOMPARE(added(slot.constData()), 0);
        QCOMPARE(driver.informative, QStringList{QStringLiteral("Not yet Implemented.")});
        QCOMPARE(driver.captions, QStringList{w.windowTitle()});
        // One empty entry, not an empty list: exactly one box came up, and its main text was blank
        // because the message is the informative text.
        QCOMPARE(driver.boxes, QStringList{QString()});
    }

    // The model kinds from their set-up dialogs, preloaded with the spectra
    // matrix chosen in the pane; MLR on a few of its columns.
    view->setCurrentIndex(w.treeModel()->indexOfNode(spectra));
    // Setting the current index is not a click, so the slot that answers a click in the pane is
    // called directly.
    QVERIFY(call(&w, "slot_projectPanClicked"));
    driver.onDialog = acceptModelDialog;
    const QList<QByteArray> models{"PCA", "PCR", "PLS", "PLS2", "OPLS", "PLSDA", "PLS2DA", "OPLSDA",
                                   "PCAMD", "SVC", "SVR", "HCA", "KMeans", "KNN"};
    for (const QByteArray& m : models) {
        const QByteArray slot = "test_Model_" + m;
        // One node for each model; a dialog that was rejected instead of accepted would give 0.
        QCOMPARE(added(slot.constData()), 1);
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(m + ": " + driver.boxes.join(QLatin1String(" | "))));
    }
    NodeMatrix* narrow = nullptr;
    {
        // Owned here until the project takes it, so a failing check in between does not leak it.
        // `narrow` points to the same node and stays valid after the handover.
        std::unique_ptr<NodeBase> copy(spectra->Clone());
        narrow = qobject_cast<NodeMatrix*>(copy.get());
        QVERIFY(narrow);
        // The project is changed behind the model's back, so the change is enclosed in a reset.
        // Indexes taken before it are void, and the one of the new node can be asked for after it.
        w.treeModel()->beginResetModel();
        // The bounds are inclusive: columns 0 to 9 make ten. A plain least-squares fit has no
        // unique solution with more columns than rows, so the whole spectra would not do for MLR.
        QVERIFY(narrow->resetData(QStringLiteral("narrow"), spectra->getMat()->cols(0, 9), {}, {}, {}, {}, {},
                                  *spectra->getY(), spectra->getY_Title(), arma::mat(), {}, nullptr, false));
        // release() gives the node to the project; the pointer here must no longer delete it.
        project->PushBackChildNode(copy.release());
        w.treeModel()->endResetModel();
    }
    view->setCurrentIndex(w.treeModel()->indexOfNode(narrow));
    QCOMPARE(added("test_Model_MLR"), 1);
    QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1String(" | "))));
    view->setCurrentIndex(w.treeModel()->indexOfNode(spectra));

    // SIMCA: three PCA class models and the SIMCA model, no dialog.
    driver.onDialog = nullptr;
    // With no handler set, a dialog would be rejected but still listed, so an empty list proves
    // that none was opened.
    driver.dialogs.clear();
    QCOMPARE(added("test_Model_SIMCA"), 4);
    QVERIFY(driver.dialogs.isEmpty());
    QVERIFY(driver.boxes.isEmpty());

    // The batch of UVE, PLS and PCR adds its result under a " (Batch)" name.
    QCOMPARE(added("TestBatchTreatment"), 1);
    QVERIFY(project->GetChildren().last()->GetName().endsWith(QLatin1String(" (Batch)")));

    // The transfers of the PLS model between the calibration and validation
    // sets; Chen adds nothing whatever is chosen.
    NodeBase* pls = nullptr;
    // Picks the first PLS model by its name. The names with DA and the plain "PLS2" begin alike
    // and are passed over, and once one is found the later ones do not replace it.
    for (NodeBase* c : project->GetChildren())
        if (c->GetName().startsWith(QLatin1String("PLS")) && !c->GetName().contains(QLatin1String("DA"))
            && c->GetName() != QLatin1String("PLS2"))
            pls = pls ? pls : c;
    QVERIFY(pls);
    NodeBase* calibration = childNamed(spectra, QStringLiteral("Calibration Set"));
    QVERIFY(calibration);
    // Captures the nodes by reference, so the handler has to be replaced before they go out of
    // scope.
    driver.onDialog = [&](QWidget* modal) {
        auto* d = qobject_cast<ModelTransferBaseDialog*>(modal);
        if (!d) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        // The buttons take what is current in the tree, so each choice comes before its click: the
        // model first, then the set. The calibration set stays current for both of the last clicks
        // and is added as master and as slave.
        d->treeView(0)->setCurrentIndex(w.treeModel()->indexOfNode(pls));
        d->modelAddButton()->click();
        d->treeView(0)->setCurrentIndex(w.treeModel()->indexOfNode(calibration));
        d->addButton(ModelTransferBaseDialog::Master)->click();
        d->addButton(ModelTransferBaseDialog::Slave)->click();
        d->okButton()->click();
    };
    for (const char* slot : {"test_ModelTransfer_PDS", "test_ModelTransfer_CCA", "test_ModelTransfer_SB",
                             "test_ModelUpdate_TR"}) {
        QCOMPARE(added(slot), 1);
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(QLatin1String(slot) + QLatin1String(": ")
                                                    + driver.boxes.join(QLatin1String(" | "))));
    }
    // Answered by the same handler as the others, yet the project does not grow.
    QCOMPARE(added("test_ModelTransfer_Chen"), 0);

    // The variable-selection actions only open their dialogs; closed, they
    // add nothing.
    driver.onDialog = nullptr;
    const QList<QByteArray> varSel{
        "CarsPLS", "FisherCoefficient", "MCUVE_OPLS", "MCUVE_OPLSDA", "MCUVE_PCR", "MCUVE_PLS", "MCUVE_PLSDA",
        "MIA4SVC", "MIA4SVR", "MWPLS", "RandomFrogPLS", "RandomFrogPLSDA", "SPlot_OPLS", "SPlot_OPLSDA",
        "SR_OPLS", "SR_OPLSDA", "SR_PCR", "SR_PLS", "SR_PLSDA", "StepMLR", "UVE_OPLS", "UVE_OPLSDA", "UVE_PCR",
        "UVE_PLS", "UVE_PLSDA", "UnweightedW", "VIP_OPLS", "VIP_OPLSDA", "VIP_PCR", "VIP_PLS", "VIP_PLSDA",
        "WeightedW"};
    driver.dialogs.clear();
    for (const QByteArray& v : varSel)
        QCOMPARE(added(QByteArray("testVarSel_" + v).constData()), 0);
    // One dialog for each of the 32 actions, in the order of the list, so the positions below can
    // be held against it: 7 is MIA4SVC and 12 is SPlot_OPLS.
    QCOMPARE(driver.dialogs.size(), 32);
    QCOMPARE(driver.dialogs.at(7), QStringLiteral("VarSelectDlg_MIA_SVC"));
    QCOMPARE(driver.dialogs.at(12), QStringLiteral("VarSelectDlg_Splot_OPLS"));

    // The dialog actions of the pretreatments, closed at once.
    driver.dialogs.clear();
    // None may add anything when its dialog is rejected, not even a result of the first step of a
    // chain.
    for (const char* slot : {"test_Pretreat_Aliment_COWwithManual", "test_Pretreat_Aliment_Manual",
                             "test_Pretreat_BaseLineRemove_Manual", "test_Pretreat_BaseLineRemove_Offset",
                             "test_Pretreat_BaseLineRemove_airPLSAndManual"})
        QCOMPARE(added(slot), 0);
    // The chains start with their automatic dialog; the tools open alone.
    QCOMPARE(driver.dialogs, (QStringList{"PretreatBaseDialog", "Aliment_Manual", "BaseLineRemove_Manual",
                                          "PretreatBaseDialog", "PretreatBaseDialog"}));
}

// With an intercept, the current window centres the MLR data and the earlier
// one does not; the model's batch keeps the command as it ran.
void TestDeveloperTestActions::mlrCentringDiffersBetweenWindows()
{
    // Builds an MLR model with intercept in the given window and returns the centring its command
    // kept. The negative codes tell where it failed (-100 no data, -200 no model, -300 no command)
    // and differ from the valid results 0 and -1. The parts are passed singly because the two
    // windows name their accessors differently.
    auto centring = [](DeveloperTestWindow& w, NodeProject* project, ProjectTreeModel* model,
                       ProjectTreeView* view) -> int {
        NodeMatrix* spectra = w.loadCornNIRTestData();
        if (!spectra)
            return -100;
        std::unique_ptr<NodeBase> copy(spectra->Clone());
        auto* narrow = qobject_cast<NodeMatrix*>(copy.get());
        model->beginResetModel();
        narrow->resetData(QStringLiteral("narrow"), spectra->getMat()->cols(0, 9), {}, {}, {}, {}, {},
                          *spectra->getY(), spectra->getY_Title(), arma::mat(), {}, nullptr, false);
        project->PushBackChildNode(copy.release());
        model->endResetModel();
        view->setCurrentIndex(model->indexOfNode(narrow));
        QMetaObject::invokeMethod(&w, "slot_projectPanClicked", Qt::DirectConnection);
        Driver driver;
        // The box is ticked first, because acceptModelDialog() ends by pressing OK and the dialog
        // takes its settings then.
        driver.onDialog = [](QWidget* modal) {
            if (auto* mlr = qobject_cast<ModelDlg_MLR*>(modal))
                mlr->interceptCheck()->setChecked(true);
            acceptModelDialog(modal);
        };
        const int before = project->GetChildren().size();
        QMetaObject::invokeMethod(&w, "test_Model_MLR", Qt::DirectConnection);
        if (project->GetChildren().size() != before + 1)
            return -200;
        // The new model is the project's last child, and the command that made it is one of its
        // own children.
        for (NodeBase* n : project->GetChildren().last()->GetChildrenAll())
            if (auto* c = qobject_cast<NodeCommandModelMLR*>(n))
                return int(c->parms().center);
        return -300;
    };
    MainWindowNew current;
    // 0 stands for centred data, -1 for data left as they are.
    QCOMPARE(centring(current, current.project(), current.treeModel(), current.projectPane()->treeView()), 0);
    MainWindow earlier;
    QCOMPARE(centring(earlier, earlier.getProject(), earlier.treeModel(), earlier.projectPane()->treeView()), -1);
}

// The actions that run in the background with a plot window of the test
// matrix open, the GUI thread doing meanwhile what its queued slots do: a
// pretreatment of the project's matrix itself, a model from its set-up
// dialog, the batch, a model transfer. Each run works on copies taken
// before it starts: the matrix's plot is never touched from the run.
void TestDeveloperTestActions::runsWithPlotWindowsOpen()
{
    MainWindow w;
    NodeProject* project = w.getProject();
    Driver driver;
    NodeMatrix* spectra = w.loadCornNIRTestData();
    QVERIFY(spectra);
    // The plot hangs under the matrix itself, so a run that touched the project's matrix instead
    // of a copy would reach the open window.
    auto* plot = new NodeMatrixRowSetPlot(QStringLiteral("Spectra"), PlotRowFirst, PlotLine, spectra,
                                          spectra->getRowGUIDs(), spectra->GetSubNode(NodeType::FolderPlots, true));
    MdiChildMatrixPlot window(plot);
    window.show();
    RunDisturbance gui;
    // Set up once the plot window is open and before the first action, so that it follows all the
    // runs below.
    gui.watch(project);
    // Same contract as in the first test: the growth of the project, or -100 if the slot could not
    // be called.
    auto added = [&](const char* slot) {
        const int before = project->GetChildren().size();
        driver.boxes.clear();
        if (!call(&w, slot))
            return -100;
        return project->GetChildren().size() - before;
    };

    QCOMPARE(added("test_Pretreat_SNV"), 1);
    // The model dialog is preloaded from the pane, so the spectra are made current and the click
    // is passed on before the action.
    w.projectPane()->treeView()->setCurrentIndex(w.treeModel()->indexOfNode(spectra));
    QVERIFY(call(&w, "slot_projectPanClicked"));
    driver.onDialog = acceptModelDialog;
    QCOMPARE(added("test_Model_PLS"), 1);
    QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1String(" | "))));
    // Taken now, while the model is the last child; the batch below adds another node behind it.
    NodeBase* pls = project->GetChildren().last();
    // The batch needs no answer here, and a handler left in place would accept any model dialog
    // that came up.
    driver.onDialog = nullptr;
    QCOMPARE(added("TestBatchTreatment"), 1);
    NodeBase* calibration = childNamed(spectra, QStringLiteral("Calibration Set"));
    QVERIFY(calibration);
    driver.onDialog = [&](QWidget* modal) {
        auto* d = qobject_cast<ModelTransferBaseDialog*>(modal);
        if (!d) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        // The current entry decides what the next button adds: first the model, then the
        // calibration set for both sides.
        d->treeView(0)->setCurrentIndex(w.treeModel()->indexOfNode(pls));
        d->modelAddButton()->click();
        d->treeView(0)->setCurrentIndex(w.treeModel()->indexOfNode(calibration));
        d->addButton(ModelTransferBaseDialog::Master)->click();
        d->addButton(ModelTransferBaseDialog::Slave)->click();
        d->okButton()->click();
    };
    QCOMPARE(added("test_ModelTransfer_PDS"), 1);
    QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1String(" | "))));
    // SNV, the PLS model, the batch and the transfer: each must have gone through a background run
    // that was watched.
    QCOMPARE(gui.runs, 4);
    // Without at least one disturbance the check after it would hold for nothing.
    QVERIFY(gui.pokes > 0);
    // Counts what happened away from the GUI thread; it is read atomically because other threads
    // may have written it.
    QCOMPARE(gui.offThread.load(), 0);
}

// Creates a full QApplication, which the windows and dialogs of these tests need.
QTEST_MAIN(TestDeveloperTestActions)
#include "test_developer_test_actions.moc"
