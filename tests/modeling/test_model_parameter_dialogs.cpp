/*
 * Tests the parameter dialogs of the PCA, PLS, PLS2, SVC and SVR commands against the command
 * records they edit. A test fills a record with setParm(), opens a dialog on it with a sample
 * matrix, works the widgets, and after OK reads the record back; until OK is confirmed the record
 * must keep its old values. Much of it concerns cross-validation, where segment count, samples per
 * segment and the segment table have to agree with the number of samples. The record and the
 * matrix are passed as plain pointers and are declared before the dialog, so they outlive it.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "ModelingFixtures.h"
#include "modeling/ModelParameterDlg_PCA.h"
#include "modeling/ModelParameterDlg_PLS.h"
#include "modeling/ModelParameterDlg_PLS2.h"
#include "modeling/ModelParameterDlg_SVC.h"
#include "modeling/ModelParameterDlg_SVR.h"
#include "modeling/SvmParameterPanel.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "params/PreciseDoubleSpinBox.h"

using namespace KVB::Interfaces;

namespace {

// Reads column 2 of the segment table, the sample numbers of each segment. A cell without an item
// gives an empty string, so the list has one entry per row.
QStringList segmentLists(const QTableWidget* t)
{
    QStringList lists;
    for (int r = 0; r < t->rowCount(); ++r)
        lists << (t->item(r, 2) ? t->item(r, 2)->text() : QString());
    return lists;
}

// A matrix of random values without a dependent variable. The caller owns it and has to keep it
// for as long as a dialog uses it.
std::unique_ptr<NodeMatrix> samples(int n, int p = 4)
{
    arma::arma_rng::set_seed(5);
    return std::unique_ptr<NodeMatrix>(modelingMatrix(arma::randu<arma::mat>(n, p)));
}

// A failed QVERIFY returns from this helper and not from the test, which is marked as failed but
// runs on.
void setPls(NodeCommandModelPLS& pls, KVB::CV_Type type, int fold, const arma::Col<unsigned int>& index = {})
{
    QVERIFY(pls.setParm(KVB::PLS1::PLS_NIPALS, type, KVB::CV_Y_Original, fold, 6, 1, index, arma::rowvec(),
                        arma::rowvec(), KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleStandardDeviation));
}

} // namespace

// Tests that expect the question about later steps create a Pattern_NodeProjectInfo of their own.
// It is a local, so the workflow state ends with the test and the others run without one.
class TestModelParameterDialogs : public QObject
{
    Q_OBJECT
private slots:
    void segmentCountsSettle_data();
    void segmentCountsSettle();
    void leaveOneOutLocksTheBoxes();
    void pcaOpensAtTheSettledCountAndWritesIt();
    void customDivisionIsShownAndKept();
    void customSegmentEditing();
    void okAsksBeforeDiscardingLaterSteps();
    void pls2AsksLikeTheOthers();
    void svmSmallValuesSurvive();
    void svmPanelFollowsTheRecord();
};

void TestModelParameterDialogs::segmentCountsSettle_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("perSegment");
    // The typed count settles by two whole-number divisions. 4 of 10 gives 10 / 4 = 2 samples per
    // segment, then 10 / 2 = 5 segments; 3 of 10 gives 3 and again 3, so the typed value stays.
    QTest::newRow("4 of 10 -> 5 x 2") << 10 << 4 << 5 << 2;
    QTest::newRow("3 of 10 -> 3 x 3") << 10 << 3 << 3 << 3;
    QTest::newRow("10 of 10 -> 10 x 1") << 10 << 10 << 10 << 1;
    // Past the spin box's own maximum of 99.
    QTest::newRow("150 of 215 -> 215 x 1") << 215 << 150 << 215 << 1;
    // 2000 / 120 = 16 samples per segment, and 2000 / 16 = 125 segments. In the row above, 215 /
    // 150 = 1, so the count goes all the way up to 215.
    QTest::newRow("120 of 2000 -> 125 x 16") << 2000 << 120 << 125 << 16;
}

void TestModelParameterDialogs::segmentCountsSettle()
{
    QFETCH(int, n);
    QFETCH(int, typed);
    QFETCH(int, segments);
    QFETCH(int, perSegment);
    auto m = samples(n);
    NodeCommandModelPLS pls;
    // Opening with 2 segments makes each typed value below a real change, without which the spin
    // box would signal nothing.
    setPls(pls, KVB::CV_Interleaved, 2);
    ModelParameterDlg_PLS dlg(&pls, m.get());
    QCOMPARE(dlg.segmentSpin()->minimum(), 2);
    QCOMPARE(dlg.segmentSpin()->maximum(), n);
    QCOMPARE(dlg.samplesPerSegmentSpin()->minimum(), 1);
    // With at least two segments, none can hold more than half of the samples.
    QCOMPARE(dlg.samplesPerSegmentSpin()->maximum(), n / 2);
    QCOMPARE(dlg.segmentTable()->horizontalHeaderItem(2)->text(), QStringLiteral("Samples"));

    dlg.segmentSpin()->setValue(typed);
    QCOMPARE(dlg.segmentSpin()->value(), segments);
    QCOMPARE(dlg.samplesPerSegmentSpin()->value(), perSegment);
    QCOMPARE(dlg.segmentTable()->rowCount(), segments);
    // 123123: sample i in segment (i - 1) mod k.
    QCOMPARE(dlg.segmentTable()->item(0, 2)->text().split(',').first(), QStringLiteral("1"));
    // The vector has one entry per sample even when the two boxes do not multiply to n: for 10
    // samples in 3 x 3, sample 10 falls to (10 - 1) mod 3 = 0, the first segment, which then holds
    // four.
    QCOMPARE(dlg.getCVIndex().n_elem, arma::uword(n));
}

void TestModelParameterDialogs::leaveOneOutLocksTheBoxes()
{
    auto m = samples(10);
    NodeCommandModelPLS pls;
    setPls(pls, KVB::CV_Blocks, 5);
    ModelParameterDlg_PLS dlg(&pls, m.get());
    // Moved off 1 first, so that the reset to 1 below can be seen.
    dlg.startSpin()->setValue(3);
    // The combo is set with the enum value itself, so its entries must stay in the order of
    // CV_Type.
    dlg.methodCombo()->setCurrentIndex(KVB::CV_LeaveOneOut);
    QCOMPARE(dlg.segmentSpin()->value(), 10);
    QCOMPARE(dlg.samplesPerSegmentSpin()->value(), 1);
    QCOMPARE(dlg.startSpin()->value(), 1);
    QVERIFY(!dlg.segmentSpin()->isEnabled());
    QVERIFY(!dlg.samplesPerSegmentSpin()->isEnabled());
    QVERIFY(!dlg.startSpin()->isEnabled());
    QCOMPARE(dlg.segmentTable()->rowCount(), 10);

    // Leaving leave-one-out frees the boxes again but does not bring back the earlier count of 5:
    // the 10 segments remain.
    dlg.methodCombo()->setCurrentIndex(KVB::CV_Random);
    QVERIFY(dlg.segmentSpin()->isEnabled());
    QVERIFY(dlg.samplesPerSegmentSpin()->isEnabled());
    QVERIFY(dlg.startSpin()->isEnabled());
    QCOMPARE(dlg.segmentSpin()->value(), 10);
}

void TestModelParameterDialogs::pcaOpensAtTheSettledCountAndWritesIt()
{
    auto m = samples(20);
    NodeCommandModelPCA pca;
    // The record asks for 7 segments of 20 samples, which do not divide evenly: 20 / 7 = 2 per
    // segment, then 20 / 2 = 10 segments. The dialog therefore opens at 10.
    QVERIFY(pca.setParm(arma::rowvec(), {}, 5, KVB::CV_Blocks, 7, 1, KVB::PCA::PCA_SVD,
                        KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleStandardDeviation));
    ModelParameterDlg_PCA dlg(&pca, m.get());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("PCA Method for Exploratory Analysis"));
    QCOMPARE(dlg.methodCombo()->currentText(), QStringLiteral("Systematic Selection(Mode 112233)"));
    QCOMPARE(dlg.segmentSpin()->value(), 10);
    QCOMPARE(dlg.samplesPerSegmentSpin()->value(), 2);
    QCOMPARE(segmentLists(dlg.segmentTable()).first(), QStringLiteral("1,2"));
    dlg.startSpin()->setValue(4);

    // No workflow project: nothing to discard, so no question.
    QVERIFY(dlg.okButton()->isEnabled());
    dlg.okButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // OK writes the settled count and not the 7 the record came with.
    QCOMPARE(pca.getFold(), 10);
    QCOMPARE(pca.getCVType(), int(KVB::CV_Blocks));
    QCOMPARE(pca.getMaxPC(), 5);
    QCOMPARE(pca.getStartIndex(), 1);
    QCOMPARE(pca.getAlgorithm(), int(KVB::PCA::PCA_SVD));
    QCOMPARE(pca.getScaleMethod(), int(KVB::CDataPretreat::ScaleStandardDeviation));
    // The index is written together with the count, one entry for each of the 20 samples.
    QCOMPARE(pca.getCVIndex().n_elem, arma::uword(20));
}

void TestModelParameterDialogs::customDivisionIsShownAndKept()
{
    auto m = samples(10);
    NodeCommandModelPLS pls;
    // The record numbers segments from 0 and the table shows samples from 1: entries 0, 1 and 9
    // hold segment 0, so the first row reads 1,2,10.
    const arma::Col<unsigned int> stored{0, 0, 1, 1, 1, 2, 2, 2, 2, 0};
    setPls(pls, KVB::CV_Custom, 3, stored);
    ModelParameterDlg_PLS dlg(&pls, m.get());
    QCOMPARE(dlg.methodCombo()->currentIndex(), 4);
    QCOMPARE(dlg.methodCombo()->currentText(), QStringLiteral("Custom"));
    QCOMPARE(segmentLists(dlg.segmentTable()),
             QStringList({QStringLiteral("1,2,10"), QStringLiteral("3,4,5"), QStringLiteral("6,7,8,9")}));
    // The 3 segments of 10 samples are taken as stored, uneven sizes (3, 3 and 4) included.
    QCOMPARE(dlg.segmentSpin()->value(), 3);
    QVERIFY(dlg.sampleEdit()->isEnabled());
    QVERIFY(dlg.okButton()->isEnabled());

    dlg.okButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(pls.getCVType(), int(KVB::CV_Custom));
    QCOMPARE(pls.getFold(), 3);
    // Opening and confirming without an edit must give back the same division, entry by entry.
    QVERIFY(arma::all(pls.getCVIndex() == stored));
}

void TestModelParameterDialogs::customSegmentEditing()
{
    auto m = samples(10);
    NodeCommandModelPLS pls;
    // In the table's numbering, segment 1 has samples 1 and 3, segment 2 has 2, 4, 7 and 10, and
    // segment 3 has 5, 6, 8 and 9.
    setPls(pls, KVB::CV_Custom, 3, arma::Col<unsigned int>{0, 1, 0, 1, 2, 2, 1, 2, 2, 1});
    ModelParameterDlg_PLS dlg(&pls, m.get());
    QCOMPARE(segmentLists(dlg.segmentTable()).first(), QStringLiteral("1,3"));

    // Segment 2 takes 7, 3, 3 and 12: stored as "3,7"; segment 1 loses 3.
    dlg.segmentTable()->setCurrentCell(1, 0);
    dlg.sampleEdit()->setText(QStringLiteral("7,3,3,12"));
    // setText() does not emit editingFinished, so the test sends the signal that applies the typed
    // list.
    emit dlg.sampleEdit()->editingFinished();
    // The list is sorted, the second 3 is dropped, and so is 12, as there are only 10 samples.
    // Sample 3 moves over, since a sample belongs to one segment at most.
    QCOMPARE(dlg.segmentTable()->item(1, 2)->text(), QStringLiteral("3,7"));
    QCOMPARE(dlg.segmentTable()->item(0, 2)->text(), QStringLiteral("1"));
    QCOMPARE(dlg.segmentTable()->item(0, 1)->text(), QStringLiteral("1"));
    // 2, 4 and 10 were segment 2's and are now in no segment.
    QCOMPARE(dlg.notFoundEdit()->text(), QStringLiteral("2,4,10"));
    // The dialog is never shown here, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the field would appear along with the dialog.
    QVERIFY(dlg.notFoundEdit()->isVisibleTo(&dlg));
    // OK stays off as long as some sample has no segment.
    QVERIFY(!dlg.okButton()->isEnabled());

    // Raising the count appends empty rows (5 segments of 10 samples: the
    // two boxes agree on 5 x 2); an empty segment is skipped in the vector.
    dlg.segmentSpin()->setValue(5);
    QCOMPARE(dlg.segmentTable()->rowCount(), 5);
    QCOMPARE(dlg.segmentTable()->item(4, 0)->text(), QStringLiteral("5"));
    QCOMPARE(dlg.segmentTable()->item(3, 1)->text(), QStringLiteral("0"));
    // Row 3 is segment 4. It takes the three loose samples, which empties the field of samples not
    // found and turns OK on again although segment 5 has none.
    dlg.segmentTable()->setCurrentCell(3, 0);
    dlg.sampleEdit()->setText(QStringLiteral("2,4,10"));
    emit dlg.sampleEdit()->editingFinished();
    QVERIFY(dlg.notFoundEdit()->text().isEmpty());
    QVERIFY(dlg.okButton()->isEnabled());
    const arma::Col<unsigned int> index = dlg.getCVIndex();
    // The vector counts both from 0: entry 1 is sample 2, now in segment 4, so its value is 3;
    // entry 2 is sample 3, which went to segment 2.
    QCOMPARE(index(1), 3u);
    QCOMPARE(index(2), 1u);
    QCOMPARE(index(0), 0u);
}

void TestModelParameterDialogs::okAsksBeforeDiscardingLaterSteps()
{
    // The info object is not handed to the dialog; that it exists, with its step at 6, is enough
    // for OK to ask. The PCA test has none and sees no question.
    Pattern_NodeProjectInfo info;
    info.setCurrentStep(6);
    auto m = samples(12);
    NodeCommandModelPLS pls;
    setPls(pls, KVB::CV_Interleaved, 4);
    ModelParameterDlg_PLS dlg(&pls, m.get());
    // 6 segments of 12 samples come out even at 6 x 2, so the count stays as set and differs from
    // the stored 4.
    dlg.segmentSpin()->setValue(6);
    {
        BoxReply cancel(QMessageBox::Cancel);
        dlg.okButton()->click();
        QCOMPARE(cancel.texts.size(), 1);
        QCOMPARE(cancel.titles.first(), QStringLiteral("Warning"));
        QVERIFY(cancel.texts.first().contains(QStringLiteral("results of subsequent steps will be cleared")));
    }
    // Answering Cancel must leave the record as it was; a dialog that wrote before asking would
    // show 6 here.
    QCOMPARE(pls.getFold(), 4);
    QVERIFY(!dlg.isVisible() && dlg.result() != QDialog::Accepted);
    {
        // The same dialog is confirmed again after the refusal, so it must still hold the edited
        // count and must ask anew.
        BoxReply yes(QMessageBox::Yes);
        dlg.okButton()->click();
        QCOMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(pls.getFold(), 6);
    QCOMPARE(pls.getScaleMethod(), int(KVB::CDataPretreat::ScaleStandardDeviation));
}

void TestModelParameterDialogs::pls2AsksLikeTheOthers()
{
    Pattern_NodeProjectInfo info;
    info.setCurrentStep(6);
    auto m = samples(10);
    NodeCommandModelPLS2 pls2;
    QVERIFY(pls2.setParm(KVB::PLS1::PLS_NIPALS, KVB::CV_Custom, KVB::CV_Y_Original, 2, 4, 1,
                         arma::Col<unsigned int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, arma::rowvec(), arma::rowvec(),
                         KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone));
    ModelParameterDlg_PLS2 dlg(&pls2, m.get());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("PLS2 Method for Regression"));

    // An empty segment is refused before any question.
    dlg.segmentSpin()->setValue(3);
    QCOMPARE(dlg.segmentTable()->rowCount(), 3);
    {
        BoxReply ok(QMessageBox::Ok);
        emit dlg.buttonBox()->accepted();
        // Exactly one box appears, the complaint about the table. The question about later steps
        // comes after the check, not before it.
        QCOMPARE(ok.texts, QStringList{QStringLiteral("Please Check the Sample Table for Cross-validation.")});
        QCOMPARE(ok.titles.first(), QStringLiteral("Warning!"));
    }
    QCOMPARE(pls2.getFold(), 2);

    // Leaving the custom division gets rid of the empty segment: blocks of 10 samples in 5
    // segments have 2 each, so the next OK gets as far as the question.
    dlg.methodCombo()->setCurrentIndex(KVB::CV_Blocks);
    dlg.segmentSpin()->setValue(5);
    {
        BoxReply cancel(QMessageBox::Cancel);
        dlg.okButton()->click();
        QCOMPARE(cancel.texts.size(), 1);
    }
    QCOMPARE(pls2.getFold(), 2);
    {
        BoxReply yes(QMessageBox::Yes);
        dlg.okButton()->click();
    }
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(pls2.getFold(), 5);
    QCOMPARE(pls2.getCVType(), int(KVB::CV_Blocks));
}

void TestModelParameterDialogs::svmSmallValuesSurvive()
{
    auto m = samples(12);
    NodeCommandModelSVC svc;
    svm_parameter p = svc.getSvmParameter();
    // Values this small show whether the spin boxes round: with two decimals, 0.001 would turn
    // into 0 and be written back as such.
    p.C = 1e-3;
    p.gamma = 0.001;
    QVERIFY(svc.setParm(p, KVB::CV_Interleaved, KVB::CV_Y_Original, 4, 1, {}, arma::rowvec(),
                        KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone));
    ModelParameterDlg_SVC dlg(&svc, m.get());
    QCOMPARE(dlg.tabWidget()->tabText(0), QStringLiteral("SVC Parameters Setting."));
    QCOMPARE(dlg.tabWidget()->currentIndex(), 1);
    QCOMPARE(dlg.panel()->cSpin()->value(), 1e-3);
    QCOMPARE(dlg.panel()->gammaSpin()->text(), QStringLiteral("0.001"));

    // 0.5 can be typed.
    dlg.panel()->gammaSpin()->selectAll();
    QTest::keyClicks(dlg.panel()->gammaSpin(), QStringLiteral("0.5"));
    // Makes the box take the typed text as its value now, without waiting for Enter or for the
    // focus to leave.
    dlg.panel()->gammaSpin()->interpretText();
    QCOMPARE(dlg.panel()->gammaSpin()->value(), 0.5);
    dlg.setValueOfC_Slot(0.001);
    dlg.okButton()->click();
    const svm_parameter written = svc.getSvmParameter();
    QCOMPARE(written.C, 0.001);
    QCOMPARE(written.gamma, 0.5);
    // The test never set p, so it has to come through the dialog unchanged beside the edited
    // gamma.
    QCOMPARE(written.p, 0.1);
    QCOMPARE(svc.getFold(), 4);

    NodeCommandModelSVR svr;
    svm_parameter r = svr.getSvmParameter();
    r.svm_type = EPSILON_SVR;
    // In libsvm, p is the width of the epsilon tube and is used by epsilon-SVR. This dialog is
    // confirmed without any edit, so a difference could only come from loading and writing back.
    r.p = 0.0005;
    r.gamma = 2.5e-4;
    QVERIFY(svr.setParm(r, KVB::CV_Interleaved, KVB::CV_Y_Original, 4, 1, {}, arma::rowvec(), arma::rowvec(),
                        KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone));
    ModelParameterDlg_SVR sdlg(&svr, m.get());
    sdlg.okButton()->click();
    QCOMPARE(svr.getSvmParameter().p, 0.0005);
    QCOMPARE(svr.getSvmParameter().gamma, 2.5e-4);
}

void TestModelParameterDialogs::svmPanelFollowsTheRecord()
{
    auto m = samples(12);
    NodeCommandModelSVC svc;
    svm_parameter p = svc.getSvmParameter();
    p.svm_type = NU_SVC;
    p.kernel_type = RBF;
    p.gamma = 0.5;
    p.nu = 0.3;
    QVERIFY(svc.setParm(p, KVB::CV_Interleaved, KVB::CV_Y_Original, 4, 1, {}, arma::rowvec(),
                        KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone));
    ModelParameterDlg_SVC dlg(&svc, m.get());
    // isVisible() is true only for a widget whose parents are all shown, so the dialog is shown
    // and, below, the tab with the panel is made current.
    dlg.show();
    SvmParameterPanel* panel = dlg.panel();
    dlg.tabWidget()->setCurrentIndex(0);
    QCOMPARE(panel->typeCombo()->currentText(), QStringLiteral("nu-SVC"));
    QCOMPARE(panel->kernelCombo()->currentText(), QStringLiteral("Radial Basis Function"));
    // nu-SVC is governed by nu in place of C, so just one of the two boxes may show. The RBF
    // kernel uses gamma but no degree.
    QVERIFY(panel->nuSpin()->isVisible());
    QVERIFY(!panel->cSpin()->isVisible());
    QVERIFY(panel->gammaSpin()->isVisible());
    QVERIFY(!panel->degreeSpin()->isVisible());
    QCOMPARE(panel->nuSpin()->value(), 0.3);
    // Index 0 is a kernel without gamma, as the linear one is in libsvm; index 1 needs both degree
    // and gamma, as the polynomial one does.
    panel->kernelCombo()->setCurrentIndex(0);
    QVERIFY(!panel->gammaSpin()->isVisible());
    panel->kernelCombo()->setCurrentIndex(1);
    QVERIFY(panel->degreeSpin()->isVisible());
    QVERIFY(panel->gammaSpin()->isVisible());
    // A matrix without a dependent variable has nothing to search against.
    QVERIFY(!panel->gridButton()->isEnabled());
    // Under nu-SVC the search's first axis is nu: "Use Setting" fills nu.
    const double c = panel->cSpin()->value();
    dlg.setValueOfC_Slot(0.25);
    QCOMPARE(panel->nuSpin()->value(), 0.25);
    // C keeps its value although the slot is named after it; under the other type, in the test
    // above, the same slot does set C.
    QCOMPARE(panel->cSpin()->value(), c);

    NodeCommandModelSVR svr;
    svm_parameter r = svr.getSvmParameter();
    // In libsvm, nu takes the place of epsilon for this type while C stays in use, so nu and C are
    // visible and p is hidden, unlike nu-SVC, where C is hidden.
    r.svm_type = NU_SVR;
    QVERIFY(svr.setParm(r, KVB::CV_Interleaved, KVB::CV_Y_Original, 4, 1, {}, arma::rowvec(), arma::rowvec(),
                        KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone));
    ModelParameterDlg_SVR sdlg(&svr, m.get());
    sdlg.show();
    sdlg.tabWidget()->setCurrentIndex(0);
    QCOMPARE(sdlg.panel()->typeCombo()->currentText(), QStringLiteral("nu-SVR"));
    QVERIFY(sdlg.panel()->nuSpin()->isVisible());
    QVERIFY(!sdlg.panel()->pSpin()->isVisible());
    QVERIFY(sdlg.panel()->cSpin()->isVisible());
}

QTEST_MAIN(TestModelParameterDialogs)
#include "test_model_parameter_dialogs.moc"
