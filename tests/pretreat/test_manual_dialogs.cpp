/*
 * Drives the two manual pretreatment dialogs, alignment and baseline removal, through their real
 * widgets and checks the matrices they produce. A test that uses a dialog builds a small synthetic
 * matrix in a project, selects it, then picks points with simulated mouse clicks on the Qwt
 * canvas. The picks are stored per sample in the plot panel, and createResultMatrix turns them
 * into the corrected matrix. Clicks are computed from the current axis scales, so the dialog has
 * to be filled and on screen before the first one. The peak search is also tested alone, as a
 * table of curves and expected indices.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <armadillo>

#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "pretreat/Aliment_Manual.h"
#include "pretreat/Aliment_Manual_Plot.h"
#include "pretreat/Aliment_SampleCurve.h"
#include "pretreat/BaseLineRemove_Manual.h"
#include "pretreat/BaseLineRemove_Manual_Plot.h"
#include "pretreat/BaseLineRemove_SampleProperty.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// A project with one matrix in it, plus the tree model the dialogs select from. The model holds
// the project's address, so it is declared after the project and destroyed before it.
struct Fixture
{
    NodeProject project{QStringLiteral("P")};
    ProjectTreeModel model{&project, nullptr};
    NodeMatrix* matrix = nullptr;

    // Rows of values are samples and columns are variables. The single flag names switches both
    // name arguments of the matrix together.
    explicit Fixture(const arma::mat& values, bool names = true)
    {
        matrix = new NodeMatrix(QStringLiteral("D"), values, names, names, nullptr);
        project.PushBackChildNode(matrix);
    }
};

// Gaussian peak over m variables. The x values run from 0 to m - 1 in steps of 1, so x equals the
// column index and centre is the column of the maximum. Ten columns away the curve has dropped to
// exp(-100/18), about 0.004 of height; twenty away it is about 2e-10.
arma::rowvec peakAt(int m, double centre, double height = 1.0)
{
    arma::rowvec x = arma::linspace<arma::rowvec>(0, m - 1, arma::uword(m));
    return height * arma::exp(-arma::square(x - centre) / 18.0);
}

// Clicks a curve's point on the canvas as a user would.
void clickPoint(QwtPlot* plot, const QwtPlotCurve* curve, int index, Qt::KeyboardModifiers mods = {},
                Qt::MouseButton button = Qt::LeftButton)
{
    // The index counts points of the given curve, not variables: on a mark curve, 0 is its first
    // mark, wherever that lies on the x axis.
    const QPointF p = curve->sample(index);
    // Converts scale coordinates to canvas pixels with the scales in force now, so a change of the
    // axes between two clicks is taken into account.
    const QPoint px(qRound(plot->transform(QwtPlot::xBottom, p.x())), qRound(plot->transform(QwtPlot::yLeft, p.y())));
    QTest::mouseClick(plot->canvas(), button, mods, px);
}

// Selects the first top-level tree entry, adds it and waits until the window is exposed, so that
// the canvas has its real size when clicks are converted to pixels. The function returns void
// because QVERIFY leaves it with a plain return on failure.
template <class Dialog>
void chooseFirst(Dialog& dialog)
{
    dialog.treeView()->setCurrentIndex(dialog.treeView()->model()->index(0, 0));
    dialog.addButton()->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatientMs));
}

} // namespace

// Qt Test runs the private slots as separate test cases; transferPoints_data is not a case itself
// but supplies the rows for transferPoints.
class TestManualDialogs : public QObject
{
    Q_OBJECT
private slots:
    void alignmentPutsShiftedPeakAtReference();
    void transferPoints_data();
    void transferPoints();
    void alignmentPaging();
    void alignmentSetInputAndNames();
    void baselineCorrectsPickedSamples();
    void baselineFailedFitDrawsNothing();
    void baselineCurrentSamples();
};

void TestManualDialogs::alignmentPutsShiftedPeakAtReference()
{
    const int m = 100;
    arma::mat values(2, m);
    values.row(0) = peakAt(m, 40);
    values.row(1) = peakAt(m, 50);   // the same peak, 10 variables later
    Fixture f(values);
    Aliment_Manual dialog(0, &f.model, &f.project);
    QVERIFY(!dialog.parameterWidget()->isEnabled());
    chooseFirst(dialog);
    QVERIFY(dialog.parameterWidget()->isEnabled());
    // One matrix at a time: once it is chosen, adding another is blocked.
    QVERIFY(!dialog.addButton()->isEnabled());
    QCOMPARE(dialog.referenceCombo()->count(), 3);   // mean and two samples
    dialog.groupSizeBox()->setValue(2);
    // Entry 0 is the mean, so sample i sits at entry i + 1.
    dialog.referenceCombo()->setCurrentIndex(1);      // sample 1 is the reference
    Aliment_Manual_Plot* panel = dialog.plotPanel();
    QCOMPARE(panel->reference(), panel->sampleCurve(0));
    QCOMPARE(panel->shownSamples(), (QVector<int>{0, 1}));
    clickPoint(panel->plot(), panel->reference()->dataCurve, 40);
    QCOMPARE(panel->reference()->selectedPoints, QVector<int>{40});
    dialog.currentGroupButton()->click();
    // Variable 40 is carried over from the reference. There sample 1 is only about 0.004 high but
    // rising, so the search climbs to its maximum at 50.
    QCOMPARE(panel->sampleCurve(1)->selectedPoints, QVector<int>{50});   // moved up the slope to the peak
    // A right click on the mark removes it again; a click far off does nothing.
    clickPoint(panel->plot(), panel->sampleCurve(1)->markCurve, 0, {}, Qt::RightButton);
    QVERIFY(panel->sampleCurve(1)->selectedPoints.isEmpty());
    // The right click removed the transferred point, so it has to be set again; without it sample
    // 1 would have nothing to be aligned by.
    dialog.currentGroupButton()->click();
    dialog.distanceBox()->setValue(30);   // the display offset never reaches the result
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The caller owns the returned matrix, hence the unique_ptr.
    std::unique_ptr<NodeMatrix> result(dialog.createResultMatrix());
    QVERIFY(result);
    QCOMPARE(result->GetName(), QStringLiteral("D_Aliment_Manual"));
    const arma::mat& out = *result->getMat();
    QCOMPARE(int(out.n_rows), 2);
    QCOMPARE(int(out.row(1).index_max()), 40);
    // Output column c must hold input column c + 10, so 40 gets the old 50. The outer columns are
    // left out of the comparison: for 90 to 99 the input has no column to shift from.
    QVERIFY(arma::approx_equal(out.row(1).cols(20, 79), values.row(0).cols(20, 79), "absdiff", 1e-9));
    // The reference row must come through bit for bit, hence the tolerance of zero.
    QVERIFY(arma::approx_equal(out.row(0), values.row(0), "absdiff", 0.0));
    QCOMPARE(f.project.GetChildren().size(), 1);   // the tool never adds by itself
}

void TestManualDialogs::transferPoints_data()
{
    // Each row gives a target curve, the point indices picked on the reference, and the indices
    // expected on the target after the peak search.
    QTest::addColumn<QVector<double>>("curve");
    QTest::addColumn<QVector<int>>("reference");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("peak stays") << QVector<double>{0, 1, 3, 1, 0} << QVector<int>{2} << QVector<int>{2};
    QTest::newRow("rising slope") << QVector<double>{0, 1, 2, 3, 1} << QVector<int>{1} << QVector<int>{3};
    // Index 3 is the bottom of a valley. The peaks are at 1 and 6, so 2 and 3 steps away, and the
    // nearer one wins even though both are 5 high.
    QTest::newRow("valley, nearer peak") << QVector<double>{0, 5, 1, 0, 1, 2, 5, 0} << QVector<int>{3}
                                         << QVector<int>{1};
    // Here the peaks at 1 and 5 are both 2 steps from index 3.
    QTest::newRow("valley, tie goes left") << QVector<double>{0, 5, 1, 0, 1, 5, 0} << QVector<int>{3}
                                           << QVector<int>{1};
    // With equal neighbours there is no direction to climb and no peak, so the point vanishes
    // instead of staying where it was.
    QTest::newRow("flat dropped") << QVector<double>{1, 1, 1, 1} << QVector<int>{1} << QVector<int>{};
    // The walk reaches the end without a peak: no index outside the curve.
    QTest::newRow("plateau at the end dropped") << QVector<double>{0, 1, 2, 2} << QVector<int>{1} << QVector<int>{};
    // Valid indices are 0 to 2. Dropping -1 and 7 must not lose the valid point 1 that follows
    // them.
    QTest::newRow("outside the curve dropped") << QVector<double>{0, 2, 0} << QVector<int>{-1, 7, 1}
                                               << QVector<int>{1};
}

void TestManualDialogs::transferPoints()
{
    QFETCH(QVector<double>, curve);
    QFETCH(QVector<int>, reference);
    QFETCH(QVector<int>, expected);
    const arma::rowvec target(std::vector<double>(curve.begin(), curve.end()));
    QCOMPARE(Aliment_Manual_Plot::transferPoints(target, reference), expected);
}

void TestManualDialogs::alignmentPaging()
{
    // Sample i peaks at variable 5 + i. Seven samples in groups of three give two full pages and a
    // last page with one.
    arma::mat values(7, 20);
    for (arma::uword i = 0; i < 7; ++i)
        values.row(i) = peakAt(20, 5 + double(i));
    Fixture f(values);
    Aliment_Manual dialog(0, &f.model, &f.project);
    // Set before a matrix is chosen: the size survives the selection because it does not exceed
    // the seven samples.
    dialog.groupSizeBox()->setValue(3);
    chooseFirst(dialog);
    Aliment_Manual_Plot* panel = dialog.plotPanel();
    QCOMPARE(dialog.groupSizeBox()->maximum(), 7);
    QCOMPARE(panel->shownSamples(), (QVector<int>{0, 1, 2}));
    dialog.nextButton()->click();
    QCOMPARE(panel->shownSamples(), (QVector<int>{3, 4, 5}));
    dialog.nextButton()->click();
    QCOMPARE(panel->shownSamples(), QVector<int>{6});
    QVERIFY(!dialog.nextButton()->isEnabled());
    dialog.previousButton()->click();
    QCOMPARE(panel->shownSamples(), (QVector<int>{3, 4, 5}));
    // Picks on samples are cleared by a change of reference, those on the mean stay.
    clickPoint(panel->plot(), panel->sampleCurve(3)->dataCurve, 8);
    QCOMPARE(panel->sampleCurve(3)->selectedPoints, QVector<int>{8});
    // Set directly rather than by a click, since only the effect of the reference change matters
    // here.
    panel->meanCurve()->selectedPoints = {10};
    dialog.referenceCombo()->setCurrentIndex(2);
    QVERIFY(panel->sampleCurve(3)->selectedPoints.isEmpty());
    QCOMPARE(panel->meanCurve()->selectedPoints, QVector<int>{10});
    // Removing the matrix returns to the start.
    dialog.removeButton()->click();
    QVERIFY(!dialog.parameterWidget()->isEnabled());
    // With no input matrix there is no result, and createResultMatrix returns null.
    QVERIFY(!dialog.createResultMatrix());
}

void TestManualDialogs::alignmentSetInputAndNames()
{
    Fixture f(arma::mat(5, 10, arma::fill::randu), false);
    Aliment_Manual dialog(0, &f.model, &f.project);
    // Larger than the five samples of the matrix to come. The size then falls back to 1 and is not
    // clamped to 5, as checked below.
    dialog.groupSizeBox()->setValue(7);
    // Hands the matrix over directly, without a selection in the tree.
    dialog.setInputMatrix(f.matrix);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("COW with Manual Operation"));
    QVERIFY(dialog.treeView()->isHidden());
    QCOMPARE(dialog.groupSizeBox()->value(), 1);
    QCOMPARE(dialog.groupSizeBox()->maximum(), 5);
    // Without row names the samples are "1" ... "n".
    QCOMPARE(dialog.referenceCombo()->itemText(1), QStringLiteral("1"));
    QCOMPARE(dialog.referenceCombo()->itemText(5), QStringLiteral("5"));
    // No points anywhere: the result equals the input.
    std::unique_ptr<NodeMatrix> result(dialog.createResultMatrix());
    QVERIFY(result);
    QVERIFY(arma::approx_equal(*result->getMat(), *f.matrix->getMat(), "absdiff", 0.0));
}

void TestManualDialogs::baselineCorrectsPickedSamples()
{
    const int m = 100;
    arma::mat values(3, m);
    // Sample i gets an offset of 10i, a slope of 0.05(i + 1) per variable and a peak of height 3
    // at 50. The offsets keep the curves apart on the canvas, so a click meets the intended one.
    const arma::rowvec j = arma::linspace<arma::rowvec>(0, m - 1, arma::uword(m));
    for (arma::uword i = 0; i < 3; ++i)
        values.row(i) = 10.0 * double(i) + 0.05 * j * double(i + 1) + peakAt(m, 50, 3.0);
    Fixture f(values);
    BaseLineRemove_Manual dialog(0, &f.model, &f.project);
    chooseFirst(dialog);
    BaseLineRemove_Manual_Plot* panel = dialog.plotPanel();
    QCOMPARE(panel->shownSamples(), (QVector<int>{0, 1, 2}));
    // Points on sample 1 while its corrected curve is hidden: the result is
    // still computed from them.
    dialog.resultCheck()->setChecked(false);
    BaseLineRemove_SampleProperty* s1 = panel->sampleRecord(1);
    // Plain clicks on one curve add up. All four points are at least 20 variables from the peak,
    // where it adds less than 1e-9, so they lie on the baseline 10 + 0.1j and the fit recovers it
    // almost exactly.
    for (int k : {5, 30, 70, 95})
        clickPoint(panel->plot(), s1->dataCurve, k);
    QCOMPARE(s1->selectedPoints, (QVector<int>{5, 30, 70, 95}));
    QCOMPARE(panel->currentCurves(), QVector<QwtPlotCurve*>{s1->dataCurve});
    QVERIFY(s1->fitted);
    // A hidden curve is detached, so its plot() is null, while the fit itself has already been
    // made.
    QVERIFY(!s1->resultCurve->plot());
    dialog.resultCheck()->setChecked(true);
    QVERIFY(s1->resultCurve->plot());
    // Spreads the curves on screen only; the comparisons below would fail if the offset entered
    // the data.
    dialog.distanceBox()->setValue(20);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    std::unique_ptr<NodeMatrix> result(dialog.createResultMatrix());
    QVERIFY(result);
    QCOMPARE(result->GetName(), QStringLiteral("D_BaseLineRemove(Polynomial_fitting)"));
    const arma::mat& out = *result->getMat();
    QVERIFY(arma::approx_equal(out.row(1), peakAt(m, 50, 3.0), "absdiff", 1e-6));
    QVERIFY(arma::approx_equal(out.row(0), values.row(0), "absdiff", 0.0));   // no points: unchanged
    QVERIFY(arma::approx_equal(out.row(2), values.row(2), "absdiff", 0.0));
}

void TestManualDialogs::baselineFailedFitDrawsNothing()
{
    // Random values between 5 and 6: the shape is irrelevant, only the number of points decides
    // whether a fit is possible.
    Fixture f(arma::mat(2, 30, arma::fill::randu) + 5.0);
    BaseLineRemove_Manual dialog(0, &f.model, &f.project);
    chooseFirst(dialog);
    BaseLineRemove_Manual_Plot* panel = dialog.plotPanel();
    BaseLineRemove_SampleProperty* s0 = panel->sampleRecord(0);
    // Two points cannot carry an order-3 polynomial.
    clickPoint(panel->plot(), s0->dataCurve, 3);
    clickPoint(panel->plot(), s0->dataCurve, 20);
    QCOMPARE(s0->selectedPoints.size(), 2);
    QVERIFY(!s0->fitted);
    QCOMPARE(int(s0->resultCurve->dataSize()), 0);
    QCOMPARE(int(s0->baselineCurve->dataSize()), 0);
    // A sample whose fit failed is passed on unchanged, even though it has points.
    std::unique_ptr<NodeMatrix> result(dialog.createResultMatrix());
    QVERIFY(arma::approx_equal(*result->getMat(), *f.matrix->getMat(), "absdiff", 0.0));
    // Order 1 fits a line through them.
    dialog.orderBox()->setValue(1);
    QVERIFY(s0->fitted);
    QCOMPARE(int(s0->resultCurve->dataSize()), 30);
}

void TestManualDialogs::baselineCurrentSamples()
{
    arma::mat values(3, 40);
    for (arma::uword i = 0; i < 3; ++i)
        values.row(i) = peakAt(40, 20) + 3.0 * double(i);
    Fixture f(values);
    BaseLineRemove_Manual dialog(0, &f.model, &f.project);
    chooseFirst(dialog);
    BaseLineRemove_Manual_Plot* panel = dialog.plotPanel();
    clickPoint(panel->plot(), panel->sampleRecord(0)->dataCurve, 2);
    // Ctrl adds the clicked curve to the current ones; a plain click makes it the only one.
    clickPoint(panel->plot(), panel->sampleRecord(1)->dataCurve, 2, Qt::ControlModifier);
    clickPoint(panel->plot(), panel->sampleRecord(2)->dataCurve, 2, Qt::ControlModifier);
    QCOMPARE(panel->currentCurves().size(), 3);
    // With several current curves there is no single source for the group actions, so they are
    // disabled and applying to the selected samples takes their place.
    QVERIFY(!dialog.currentGroupButton()->isEnabled());
    QVERIFY(!dialog.nextGroupCheck()->isEnabled());
    QVERIFY(dialog.applyToSelectedButton()->isEnabled());
    // Unchecking every display box hides the group; "Original Data" brings it back.
    for (QCheckBox* box : {dialog.originalCheck(), dialog.baselineCheck(), dialog.resultCheck()})
        box->setChecked(false);
    QVERIFY(panel->shownSamples().isEmpty());
    dialog.originalCheck()->setChecked(true);
    QCOMPARE(panel->shownSamples(), (QVector<int>{0, 1, 2}));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestManualDialogs)
#include "test_manual_dialogs.moc"
