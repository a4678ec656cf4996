// MIA: the two panels (places by kernel, loader rules, ranges), the bounds
// the data give, the panes' SVM type and kernel from the project's model and
// their cross-validation from its first model, the other-parameter record,
// a run in the classification dialog, and one variable refused before the
// run.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <qwt_plot.h>

#include <memory>

#include "VarSelDialogTestSupport.h"
#include "VarSelWindowFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/OtherPara_MIA.h"
#include "varsel/dialogs/VarSelMiaMethods.h"
#include "varsel/dialogs/VarSelectDlg_MIA_SVC.h"
#include "varsel/panels/varSelect_MIASVC_PropertyWidget.h"
#include "varsel/panels/varSelect_MIASVR_PropertyWidget.h"
#include "varsel/panes/VarSelectWidget_MIA_SVC.h"
#include "varsel/panes/VarSelectWidget_MIA_SVR.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

using VarSelDialogTest::grab;

// Row of a widget in the panel's grid, -1 when it is not placed.
int rowOf(QWidget* panel, QWidget* w)
{
    // A panel without a layout, or with one that is not a grid, makes the cast give null, so it
    // ends as -1 just like a widget that the grid does not hold.
    auto* grid = qobject_cast<QGridLayout*>(panel->layout());
    const int at = grid ? grid->indexOf(w) : -1;
    if (at < 0)
        return -1;
    int row = 0, col = 0, rs = 0, cs = 0;
    // Qt writes row, column and both spans through the pointers, so all four must be passed
    // although only the row is used.
    grid->getItemPosition(at, &row, &col, &rs, &cs);
    return row;
}

// A parameter set in which only type and kernel vary. The other values are fixed, so a test can
// tell what a panel took over from what it supplied itself: p goes in as 0.2 here and comes back
// as 0.1 from the classification panel.
svm_parameter svm(int type, int kernel)
{
    // The braces zero the fields not set below, such as coef0, cache_size and the weight pointers,
    // so that none of them holds a random value when records are copied and compared.
    svm_parameter s{};
    s.svm_type = type;
    s.kernel_type = kernel;
    s.degree = 3;
    s.gamma = 0.5;
    s.C = 4;
    s.nu = 0.3;
    s.p = 0.2;
    return s;
}

// The caller owns the matrix returned; the tests hold it in a unique_ptr declared before the
// holder and the pane, so it is destroyed after both.
NodeMatrix* columns(int n, int p)
{
    // Seeding on each call makes the data depend on n and p alone, not on which tests ran before.
    arma::arma_rng::set_seed(5);
    arma::mat X(n, p, arma::fill::randn);
    // The first half of the samples is class 0, the rest class 1. For n = 20 that is 10 and 10;
    // for an odd n the extra sample goes to class 1, so the lengths still add up to n.
    arma::vec y = arma::join_cols(arma::zeros(n / 2), arma::ones(n - n / 2));
    return VarSelFixtures::makeMatrix(X, arma::mat(y), {QStringLiteral("class")});
}

} // namespace

// Qt Test calls each private slot as a test of its own, in the order declared. A failed check
// returns from its function only, and the later tests still run.
class TestVarSelMia : public QObject
{
    Q_OBJECT
private slots:
    void panelsPlaceByKernel();
    void loadersKeepTheirRules();
    void dataBoundsTheVariablesEachTime();
    void panesFollowTheProjectModels();
    void otherParametersCompare();
    void dialogRunsAndReselects();
    void oneVariableIsRefused();
    void registered();
};

// Loads one kernel after another into the same panel, so that the rows left by the kernel before
// must be given up correctly each time, not just filled once.
void TestVarSelMia::panelsPlaceByKernel()
{
    varSelect_MIASVC_PropertyWidget svc;
    // Type and kernel are shown but cannot be picked by hand, which is why the tests change them
    // through loadParas.
    QVERIFY(!svc.svmTypeComboBox->isEnabled());
    QVERIFY(!svc.kernelComboBox->isEnabled());
    QCOMPARE(svc.kernelComboBox->currentText(), QStringLiteral("Radial Basis Function"));
    // Radial basis: gamma beside the kernel, the runs below.
    QCOMPARE(rowOf(&svc, svc.gammaSpinBox), 1);
    QCOMPARE(rowOf(&svc, svc.runTimesSpinBox), 2);
    QCOMPARE(rowOf(&svc, svc.criterionComboBox), 3);
    // The arguments after the SVM record are the number of runs, the variables each time and the
    // criterion code.
    svc.loadParas(svm(C_SVC, POLY), 200, 5, 1);
    // isHidden asks for the widget's own state. isVisible would be false for every widget here,
    // since the panel itself is never shown.
    QVERIFY(!svc.degreeSpinBox->isHidden());
    // The polynomial kernel needs both degree and gamma. They share row 2, and the runs move down
    // from row 2 to row 3.
    QCOMPARE(rowOf(&svc, svc.degreeSpinBox), 2);
    QCOMPARE(rowOf(&svc, svc.gammaSpinBox), 2);
    QCOMPARE(rowOf(&svc, svc.runTimesSpinBox), 3);
    svc.loadParas(svm(C_SVC, LINEAR), 200, 5, 1);
    QVERIFY(svc.degreeSpinBox->isHidden());
    QVERIFY(svc.gammaSpinBox->isHidden());
    // With neither degree nor gamma in use, row 2 is free and the variables each time take it.
    QCOMPARE(rowOf(&svc, svc.varNumEachTimeSpinBox), 2);
    // The hidden degree is still read.
    QCOMPARE(svc.getSvmParameter().degree, 3);
    // The loaded p was 0.2. The classification panel does not hand it back but returns 0.1 of its
    // own.
    QCOMPARE(svc.getSvmParameter().p, 0.1);

    varSelect_MIASVR_PropertyWidget svr;
    // The epsilon type shows p and hides nu; the nu type below swaps the two and keeps C, which
    // both regression types use.
    svr.loadParas(svm(EPSILON_SVR, LINEAR), 200, 5, 0);
    QCOMPARE(rowOf(&svr, svr.runTimesSpinBox), 3);
    QVERIFY(!svr.pSpinBox->isHidden());
    QVERIFY(svr.nuSpinBox->isHidden());
    svr.loadParas(svm(NU_SVR, RBF), 200, 5, 1);
    QVERIFY(svr.pSpinBox->isHidden());
    QVERIFY(!svr.nuSpinBox->isHidden());
    QVERIFY(!svr.cSpinBox->isHidden());
    // Gamma is in row 2 for the radial basis kernel here, one row lower than in the classification
    // panel.
    QCOMPARE(rowOf(&svr, svr.gammaSpinBox), 2);
    QCOMPARE(svr.criterionComboBox->currentText(), QStringLiteral("RMSE"));
}

void TestVarSelMia::loadersKeepTheirRules()
{
    varSelect_MIASVC_PropertyWidget svc;
    // The lower bounds differ between the panels: 0 for C and nu here, 1 and 0.01 in the
    // regression panel below. Against 0.0 the relative comparison of QCOMPARE passes only an exact
    // zero.
    QCOMPARE(svc.cSpinBox->minimum(), 0.0);
    QCOMPARE(svc.nuSpinBox->minimum(), 0.0);
    // Moves the type to index 1 first. From index 0 the loop below could not tell a type left
    // alone from one set back to the first entry.
    svc.loadParas(svm(NU_SVC, RBF), 200, 5, 1);
    QCOMPARE(svc.svmTypeComboBox->currentIndex(), 1);
    // One-class and regression codes leave the type; kernel 4 is linear.
    for (int type : {2, 3, 4}) {
        svm_parameter s = svm(type, 4);
        // The first pass moves the kernel from radial basis to index 0, while the type keeps the
        // index 1 of the load before.
        svc.loadParas(s, 200, 5, 1);
        QCOMPARE(svc.svmTypeComboBox->currentIndex(), 1);
        QCOMPARE(svc.kernelComboBox->currentIndex(), 0);
    }
    // Gamma shows two decimals.
    svm_parameter fine = svm(C_SVC, RBF);
    // 0.001 rounds to 0.00 in a spin box of two decimals, and since the panel reads its boxes, the
    // parameter set that comes back holds 0.
    fine.gamma = 0.001;
    svc.loadParas(fine, 200, 5, 1);
    QCOMPARE(svc.getSvmParameter().gamma, 0.0);
    // The only criterion is the accuracy, the command's code 1.
    QCOMPARE(svc.criterionCode(), 1);
    // The last load had type C_SVC, a code the panel does accept, so the type went back from index
    // 1.
    QCOMPARE(svc.getSvmParameter().svm_type, int(C_SVC));

    varSelect_MIASVR_PropertyWidget svr;
    QCOMPARE(svr.cSpinBox->minimum(), 1.0);
    QCOMPARE(svr.nuSpinBox->minimum(), 0.01);
    for (int type : {0, 1, 2}) {
        // Codes 0, 1 and 2 are the two classification types and the one-class type of libsvm; the
        // regression panel stays on its first entry for all three.
        svr.loadParas(svm(type, RBF), 200, 5, 0);
        QCOMPARE(svr.svmTypeComboBox->currentIndex(), 0);
    }
    // 50 runs and 1 variable lie below the lower bounds of 100 and 2, so the boxes clamp both.
    svr.loadParas(svm(NU_SVR, RBF), 50, 1, 1);
    QCOMPARE(svr.getSvmParameter().svm_type, int(NU_SVR));
    // Out of range values show as the nearest bound.
    QCOMPARE(svr.runTimesSpinBox->value(), 100);
    QCOMPARE(svr.varNumEachTimeSpinBox->value(), 2);

    // In a validation project the classification panel leaves only the
    // running times open, the regression panel nothing.
    Pattern_NodeProjectInfo validation(QStringLiteral("Pattern Info"),
                                       Pattern_NodeProjectInfo::PatternValidationClassification);
    // The panel is given no pointer to the project record, so it has to find the project's kind by
    // itself while it is built. The record must therefore exist before the panels and outlive
    // them.
    varSelect_MIASVC_PropertyWidget lockedSvc;
    QVERIFY(lockedSvc.runTimesSpinBox->isEnabled());
    QVERIFY(!lockedSvc.varNumEachTimeSpinBox->isEnabled());
    QVERIFY(!lockedSvc.cSpinBox->isEnabled());
    varSelect_MIASVR_PropertyWidget lockedSvr;
    QVERIFY(!lockedSvr.runTimesSpinBox->isEnabled());
    QVERIFY(!lockedSvr.pSpinBox->isEnabled());
}

// 50 variables: 2..48 each time, 50 at most; 3 variables: only 2.
void TestVarSelMia::dataBoundsTheVariablesEachTime()
{
    for (int p : {50, 3}) {
        std::unique_ptr<NodeMatrix> data(columns(20, p));
        NodeBatchTreatment holder(QStringLiteral("step"));
        // The command is not kept in a variable: it has the holder as parent, and the pane, which
        // gets only the holder and the data, finds it there.
        new NodeCommandVarSelMIA4SVC(&holder);
        VarSelectWidget_MIA_SVC pane(&holder, data.get());
        QSpinBox* each = pane.miaPanel()->varNumEachTimeSpinBox;
        QCOMPARE(each->minimum(), 2);
        // 50 variables allow 48, two fewer than there are. With 3 the maximum meets the minimum of
        // 2, so the range never turns upside down in either case.
        QCOMPARE(each->maximum(), p == 50 ? 48 : 2);
        QCOMPARE(pane.maxVarNumSpinBox->value(), p);
        // The pane is not shown, so the check asks whether the box would be visible if the pane
        // were.
        QVERIFY(!pane.maxPCSpinBox->isVisibleTo(&pane));
        QCOMPARE(pane.resultPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("p values"));
    }
}

// The SVM type and kernel come from the first SVC model command; the
// cross-validation only when the first model command of all is an SVC one.
void TestVarSelMia::panesFollowTheProjectModels()
{
    std::unique_ptr<NodeMatrix> data(columns(20, 30));
    // Both passes use the same two model commands and change only their order, so whatever differs
    // in the pane comes from which one is first.
    for (bool svcFirst : {false, true}) {
        NodeProject root;
        auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"),
                                                 Pattern_NodeProjectInfo::PatternClassification, NodeType::ModelSVC,
                                                 &root);
        // The pane is built from the step and the data alone, so this global is its way to the
        // project's models. The check makes sure it points to the record of this pass.
        QCOMPARE(gPattern_NodeProjectInfo, info);
        auto* pls = new NodeCommandModelPLS();
        // An empty return means the value was accepted. The 1 differs from the step's 2 and the
        // SVC model's 3, so a pane that took the PLS command's cross-validation would show it.
        QVERIFY(pls->setParmValue(QStringLiteral("cvType"), 1).isEmpty());
        auto* svc = new NodeCommandModelSVC();
        svm_parameter s = svc->getSvmParameter();
        s.svm_type = NU_SVC;
        // Polynomial is not the kernel a new panel starts with, so finding it in the pane proves
        // that it came from the model.
        s.kernel_type = POLY;
        QVERIFY(svc->setParm(s, CV_Type(3), CV_Y_Original, 5, 1, {}, arma::rowvec(), CDataPretreat::CenterMethod(0),
                             CDataPretreat::ScaleMethod(-1)));
        QList<NodeBase*> commands;
        if (svcFirst)
            commands << svc << pls;
        else
            commands << pls << svc;
        for (NodeBase* c : commands)
            info->PushBackChildNode(c);

        NodeBatchTreatment holder(QStringLiteral("step"));
        auto* mia = new NodeCommandVarSelMIA4SVC(&holder);
        // The step's own cross-validation, type 2 with 4 segments, is what the pane has to keep
        // when the PLS command comes first.
        QVERIFY(mia->setParm(QStringLiteral("CVType"), 2));
        QVERIFY(mia->setParm(QStringLiteral("Fold"), 4));
        VarSelectWidget_MIA_SVC pane(&holder, data.get());
        // Type and kernel are already in place after construction, and in both passes, since they
        // do not depend on the SVC command being first.
        QCOMPARE(pane.miaPanel()->svmTypeComboBox->currentIndex(), 1);
        QCOMPARE(pane.miaPanel()->kernelComboBox->currentIndex(), int(POLY));
        QVERIFY(!pane.miaPanel()->degreeSpinBox->isHidden());
        // The cross-validation controls are compared only after this call. With the SVC command
        // first they show its 3 and 5, otherwise the step's 2 and 4.
        pane.setParameterValue();
        QCOMPARE(pane.cvTypeComboBox->currentIndex(), svcFirst ? 3 : 2);
        QCOMPARE(pane.segNumSpinBox->value(), svcFirst ? 5 : 4);

        // The page calls it by name when shown again.
        QVERIFY(QMetaObject::invokeMethod(&pane, "setSvmAndKernelType", Q_ARG(int, C_SVC), Q_ARG(int, LINEAR)));
        // The call above finds the method by name and argument types at run time. A renamed or no
        // longer invokable method would still compile and be noticed only when the test runs.
        QCOMPARE(pane.miaPanel()->svmTypeComboBox->currentIndex(), 0);
        QVERIFY(pane.miaPanel()->gammaSpinBox->isHidden());
        // The command gets the panel's state at this moment, so it receives the linear kernel of
        // the call above and not the model's polynomial one.
        pane.writeParameterToCommand();
        QCOMPARE(mia->getSvmParameter().kernel_type, int(LINEAR));
        QCOMPARE(mia->getCVYOrder(), 10);
        if (svcFirst) {
            pane.resize(900, 600);
            pane.show();
            pane.advancedCheckBox->setChecked(true);
            grab(&pane, "mia_svc_pane");
        }
    }
}

void TestVarSelMia::otherParametersCompare()
{
    const arma::Col<unsigned int> seg{0, 1, 0, 1};
    // The base record. Each case below starts again from a copy of it, so that one difference is
    // judged at a time.
    const OtherPara_MIA a = makeOtherPara_MIA(svm(EPSILON_SVR, RBF), 5, 200, 0, {QStringLiteral("y")}, 0, -1, 1, 2,
                                              seg);
    OtherPara_MIA b = a;
    // The comparison of gamma has a tolerance: 1e-9 counts as equal, about 1e-6 as a change.
    // Without it, rounding alone could ask for a new run.
    b.svm.gamma += 1e-9;
    QVERIFY(!isOtherParaDiff_MIA_SVR(a, b));
    b.svm.gamma += 1e-6;
    QVERIFY(isOtherParaDiff_MIA_SVR(a, b));
    b = a;
    // p matters to regression only, so the same pair of records differs for SVR and is equal for
    // SVC.
    b.svm.p += 0.01;
    QVERIFY(isOtherParaDiff_MIA_SVR(a, b));
    QVERIFY(!isOtherParaDiff_MIA_SVC(a, b));
    b = a;
    // coef0 and cache_size are left out of the comparison, so changing them does not ask for a new
    // run.
    b.svm.coef0 = 9;
    b.svm.cache_size = 1;
    QVERIFY(!isOtherParaDiff_MIA_SVR(a, b));
    b = a;
    // Moves the last sample from segment 1 to segment 0. The type and number of segments stay the
    // same, so the assignment itself has to be compared.
    b.cvIndex(3) = 0;
    QVERIFY(isOtherParaDiff_MIA_SVC(a, b));
    b = a;
    b.yNames = QStringList{QStringLiteral("z")};
    QVERIFY(isOtherParaDiff_MIA_SVC(a, b));
}

// A run on the synthetic classes: the p values with the threshold, a lower
// maximum re-selects without a run, a change of the runs asks for one.
void TestVarSelMia::dialogRunsAndReselects()
{
    // Exists before anything can open a message box; its texts tell afterwards whether one came
    // up.
    BoxQueue boxes;
    NodeProject root;
    NodeMatrix* data = VarSelFixtures::synthetic(true);
    QVERIFY(data);
    // The matrix goes into the project before the tree model is made, so that row 0 of the tree is
    // the data.
    root.PushBackChildNode(data);
    ProjectTreeModel model(&root);
    VarSelectDlg_MIA_SVC dlg(&model, &root);
    // The add button works on the current tree entry, so the index has to be set before the click.
    dlg.setCurrentTreeIndex(model.index(0, 0, QModelIndex()));
    dlg.clickAddBtn();
    dlg.resize(1200, 900);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("MIA(SVC) Method for Variable Selection"));
    varSelect_MIASVC_PropertyWidget* panel = dlg.miaPanel();
    // 100 is the lowest number of runs the box should take, which keeps the test short.
    panel->runTimesSpinBox->setValue(100);
    panel->varNumEachTimeSpinBox->setValue(10);
    dlg.thresholdSpinBox->setValue(0.05);
    // The checks below follow without a wait, so they rely on the run being over when the click
    // returns.
    QTest::mouseClick(dlg.computeBtn, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));

    NodeCommandVarSelMIA4SVC* c = dlg.miaCommand();
    QVERIFY(c->hasResult());
    QCOMPARE(c->getRunTimes(), 100);
    QCOMPARE(c->getVarNumEachTime(), 10);
    QCOMPARE(c->getEvaluation(), 1);
    QVERIFY(dlg.resultPlot->isVisible());
    QVERIFY(dlg.okBtn->isEnabled());
    // At least two variables must be chosen here, or lowering the maximum to 1 would prove
    // nothing.
    const arma::uword chosen = c->getSelectedIndex().n_elem;
    QVERIFY(chosen >= 2);
    // No click on compute follows: the changed box alone must make the command select again from
    // the stored result. The maximum is no part of the record that calls for a run.
    dlg.maxVarNumSpinBox->setValue(1);
    QCOMPARE(c->getSelectedIndex().n_elem, arma::uword(1));
    QVERIFY(!dlg.isOtherParaChanged());
    grab(&dlg, "mia_svc_dialog");
    // 150 instead of the 100 that were run would give other p values, so the stored result no
    // longer fits the settings.
    panel->runTimesSpinBox->setValue(150);
    QVERIFY(dlg.isOtherParaChanged());
}

// One variable cannot give two variables per run: a warning, no run.
void TestVarSelMia::oneVariableIsRefused()
{
    BoxQueue boxes;
    std::unique_ptr<NodeMatrix> data(columns(20, 1));
    NodeBatchTreatment holder(QStringLiteral("step"));
    // The pointer is kept only to ask for the result at the end; the pane finds the command
    // through the holder.
    auto* command = new NodeCommandVarSelMIA4SVR(&holder);
    VarSelectWidget_MIA_SVR pane(&holder, data.get());
    pane.show();
    // Calls the slot directly, so the check inside it is reached whatever the state of the button.
    pane.on_computeBtn_clicked();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("only 1")), qPrintable(boxes.texts.first()));
    QVERIFY(!command->hasResult());
}

void TestVarSelMia::registered()
{
    // Fills the registries, so it has to come before the lookups below.
    registerVarSelMiaMethods();
    NodeProject root;
    ProjectTreeModel model(&root);
    for (const char* key : {"MIA_SVC", "MIA_SVR"}) {
        const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(QLatin1String(key));
        QVERIFY2(entry, key);
        // Created without a parent widget, so the unique_ptr is the only owner.
        std::unique_ptr<VarSelectBaseDialog> dlg(entry->create(&model, &root, nullptr));
        // The key is also the end of the class name: "MIA_SVC" has to give a VarSelectDlg_MIA_SVC.
        // A key tied to the wrong dialog fails here.
        QCOMPARE(dlg->metaObject()->className(), QByteArray("VarSelectDlg_") + key);
    }
    std::unique_ptr<NodeMatrix> data(columns(20, 10));
    NodeBatchTreatment holder(QStringLiteral("step"));
    auto* command = new NodeCommandVarSelMIA4SVR(&holder);
    std::unique_ptr<VarSelectBaseWidget> pane(VarSelectPaneRegistry::instance().create(command, &holder, data.get()));
    QVERIFY(qobject_cast<VarSelectWidget_MIA_SVR*>(pane.get()));
    // The pane has to work on the very command it was created for, not on a copy.
    QCOMPARE(pane->command, static_cast<NodeCommandVarSel*>(command));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestVarSelMia)
#include "test_varsel_mia.moc"
