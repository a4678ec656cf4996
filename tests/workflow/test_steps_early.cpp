// The first three workflow steps on the gasoline set: the import page's
// spectra plot, the anomaly step's T² outliers (checked against T² and its
// limit computed here from an SVD), the partition page's selections
// (Kennard-Stone checked against the plain algorithm written here), the
// walk through the main window with the deletion question, and the step
// page base's small operations.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <boost/math/distributions/fisher_f.hpp>

#include <memory>
#include <thread>

#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "app/ProgramRegistries.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "import/loadDataFromExcelDlg2.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/results/NodePCALeverageHotellingT2.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/WorkflowPCAWindows.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "workflow/MW_AnomalyDetection.h"
#include "workflow/MW_ImportData.h"
#include "workflow/MW_SamplePartition.h"
#include "workflow/PatternSelectDlg.h"
#include "workflow/StepNodeFactory.h"

using namespace KVB::Interfaces;

namespace {

// ---------------------------------------------------------------- references

// Samples whose Hotelling T² with a components lies above the F-form limit at
// significance alpha, for a mean-centred PCA of X (scores from the SVD).
QStringList t2Outliers(const arma::mat& X, const QStringList& rows, int a, double alpha)
{
    // Row i of X must belong to rows.at(i), and a must lie between 1 and the rank of the centred
    // matrix, with n greater than a: the score columns, the division by sd(k) and the F
    // distribution's second degree of freedom, n - a, depend on it.
    const arma::uword n = X.n_rows;
    arma::mat Xc = X;
    // Subtracting the column means makes each score column average zero. Without it the first
    // component would mostly describe the mean spectrum, and sd below would not be a standard
    // deviation.
    Xc.each_row() -= arma::mean(X, 0);
    arma::mat U, V;
    arma::vec s;
    arma::svd_econ(U, s, V, Xc);
    // U times the singular values equals Xc times V, so the scores come straight from the
    // decomposition and the loadings in V are not needed.
    const arma::mat T = U.cols(0, a - 1) * arma::diagmat(s.head(a));
    // Because the scores have mean zero, the squares of column k sum to s(k) squared, and s(k) /
    // sqrt(n - 1) is the sample standard deviation of that column.
    const arma::vec sd = s.head(a) / std::sqrt(double(n - 1));
    const boost::math::fisher_f_distribution<double> F(a, double(n) - a);
    // The limit is a(n-1)/(n-a) times the upper F quantile with a and n-a degrees of freedom. For
    // n = 60 and a = 2 the factor is 2 * 59 / 58, about 2.034, and alpha = 0.05 asks for the 0.95
    // quantile.
    const double limit = double(a) * (n - 1) / (double(n) - a) * boost::math::quantile(F, 1.0 - alpha);
    QStringList out;
    for (arma::uword i = 0; i < n; ++i) {
        double t2 = 0;
        for (int k = 0; k < a; ++k)
            t2 += std::pow(T(i, k) / sd(k), 2);
        // The comparison is strict, so a sample lying exactly on the limit is not an outlier. The
        // result keeps the row order of X.
        if (t2 > limit)
            out << rows.at(int(i));
    }
    return out;
}

// Kennard-Stone with Euclidean distances: the two farthest samples, then
// again and again the sample farthest from its nearest chosen one. The
// first c, as row indices.
QSet<int> kennardStone(const arma::mat& X, int c)
{
    // X needs at least two rows and c must not exceed their number, since each further pick needs
    // a row that is still free. A c below 2 still returns the two starting rows.
    const int n = int(X.n_rows);
    arma::mat D(n, n, arma::fill::zeros);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            D(i, j) = arma::norm(X.row(i) - X.row(j));
    // The search starts from rows 0 and 1 and replaces them only for a strictly larger distance,
    // so among equally distant pairs the first one found stays.
    int bi = 0, bj = 1;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (D(i, j) > D(bi, bj))
                bi = i, bj = j;
    QSet<int> chosen{bi, bj};
    // Each round adds one row. For one-column data 0, 1, 4, 10 the start is rows 0 and 3; row 1
    // then has nearest distance min(1, 9) = 1 and row 2 has min(4, 6) = 4, so row 2 comes next.
    while (chosen.size() < c) {
        int best = -1;
        // Starting below zero lets a row at distance 0 from a chosen one, an exact duplicate,
        // still be picked when nothing better is left.
        double bestDistance = -1;
        for (int r = 0; r < n; ++r) {
            if (chosen.contains(r))
                continue;
            double nearest = std::numeric_limits<double>::infinity();
            for (int s : chosen)
                nearest = std::min(nearest, D(s, r));
            // Strictly greater means that the lowest row index wins a tie. A program version that
            // broke ties differently could choose another set from the same data.
            if (nearest > bestDistance)
                best = r, bestDistance = nearest;
        }
        chosen.insert(best);
    }
    // The set does not keep the order of choice, so callers can compare membership only.
    return chosen;
}

// The position in this list is the index that the T² node reports as its limit index: the walk
// expects index 3 and uses kSignificance[3] = 0.05, the 95 % limit. Reordering the values would
// break that link.
const double kSignificance[] = {0.001, 0.005, 0.01, 0.05, 0.10, 0.25};

// Comparing as sets ignores order, but it also hides duplicates, so tests that care about the
// number of rows check the size separately.
QSet<QString> asSet(const QStringList& l)
{
    return QSet<QString>(l.cbegin(), l.cend());
}

// ---------------------------------------------------------------- fixtures

// A project of one data matrix with its information node; steps are made
// as the main window makes them.
struct Project
{
    // A null matrix means the gasoline set. A matrix passed in is hung into the tree below root,
    // so the caller should not delete it. The pattern number and kind go unchanged to the
    // information node, and tests vary them to get other project types.
    explicit Project(NodeMatrix* matrix = nullptr, int pattern = 2, int kind = 0x20a000)
        : root(QStringLiteral("p"))
    {
        info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), pattern, kind, &root);
        data = matrix ? matrix : TestFixtures::loadGasoline();
        root.PushBackChildNode(data);
    }
    template <class T>
    T* step(int n)
    {
        // The current step is set before the factory is asked for the node. The result is null
        // when the factory refuses or makes a node of another type; the reason text is dropped, so
        // callers check the pointer.
        info->setCurrentStep(n);
        QString why;
        return qobject_cast<T*>(StepNodeFactory::instance().create(n, info, &why));
    }
    // Steps 1 to 3 with the anomaly step's output made from its marks.
    Pattern_SamplePartition* upToPartition(const QStringList& anomalous = {})
    {
        // The order matters: step 3 can only be made after step 2 exists, and it works on the
        // output that generatSubMatrix makes from the marks. With the default empty list no sample
        // is left out, so all 60 gasoline samples reach step 3.
        step<Pattern_ImportData>(1);
        auto* anomaly = step<Pattern_AnomalyDetection>(2);
        QStringList marks = anomalous;
        anomaly->changedAnomalySample(marks);
        if (!anomaly->generatSubMatrix())
            return nullptr;
        return step<Pattern_SamplePartition>(3);
    }

    NodeProject root;
    Pattern_NodeProjectInfo* info;
    NodeMatrix* data;
};

// The fixed seed gives the same six random columns on each call, so the tests repeat exactly. y
// runs from 1 to n, or has zero columns when withY is false. The caller receives a matrix without
// a parent, which Project then takes into its tree.
NodeMatrix* smallMatrix(int n, bool withY = true)
{
    arma::arma_rng::set_seed(7);
    arma::mat X(arma::uword(n), 6, arma::fill::randu);
    arma::mat Y = withY ? arma::mat(arma::linspace(1, n, arma::uword(n))) : arma::mat(arma::uword(n), 0);
    auto* m = new NodeMatrix(QStringLiteral("small"), nullptr);
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QStringLiteral("s%1").arg(i + 1);
    // The arguments are positional. Samples are named s1 to sn, and the X row block is given with
    // zero rows, which importPageFindsItsPlotAgain relies on to get the running number as its x
    // axis.
    m->resetData(QStringLiteral("small"), X, {names}, {}, {QStringLiteral("sample")}, {}, {}, Y,
                 withY ? QVector<QString>{QStringLiteral("y")} : QVector<QString>{}, arma::mat(0, X.n_cols), {}, nullptr,
                 true);
    return m;
}

// Returns the first tab whose widget is a T, or null when the step has no page yet, so a test must
// check the result before using it.
template <class T>
T* stepPage(MainWindowNew& w)
{
    for (int i = 0; i < w.centralTabs()->count(); ++i)
        if (auto* p = qobject_cast<T*>(w.centralTabs()->widget(i)))
            return p;
    return nullptr;
}

// Searches by object name through all levels of children. Null means that the widget is missing or
// has no such button, which lets a test ask for a button that should not exist.
QPushButton* buttonNamed(QWidget* w, const char* name)
{
    return w ? w->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// Used for dialogs whose buttons are found by their visible text. The match is exact, and the
// caller uses the result directly, so a changed caption shows up as a null pointer here.
QPushButton* buttonWithText(QWidget* dlg, const QString& text)
{
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Answers the deletion question: records it, then presses the button (or
// Escape for NoButton).
ModalDriver::Handler answerQuestion(QMessageBox::StandardButton button, QString* title, QString* text)
{
    // The lambda copies the two pointers, not the strings, so title and text must stay alive until
    // the box has been answered; the tests call waitFor before they read them. If the widget is
    // not a message box, nothing is recorded or pressed.
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        *title = box->windowTitle();
        *text = box->text();
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(button)->click();
    };
}

// With LUMETRIX_GRAB_DIR set, the walk saves the main window at each step
// there (to look at the pages).
void grab(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    // The wait runs the event loop so that pending layout and painting finish before the picture
    // is taken. It is reached only when the directory is set, so ordinary runs lose no time.
    QTest::qWait(200);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void waitFor(ModalDriver& driver)
{
    // QTRY_VERIFY keeps events running until the driver is done or the timeout passes. A failure
    // returns from this helper only: the test is marked as failed, but the calling function goes
    // on with its next line.
    QTRY_VERIFY(driver.done());
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data supplies
// the rows for the slot of the same name. Each test builds its own window or project, so none
// depends on the nodes left by another.
class TestStepsEarly : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void walkThroughMainWindow();
    void stepNodesKeepTheirModels();
    void importPageFindsItsPlotAgain();
    void importPageWithoutDataIsEmpty();
    void anomalyMarksAppliedOrAsked();
    void anomalyPageReadOnlyAndTablePlot();
    void partitionCounts_data();
    void partitionCounts();
    void partitionFunctions_data();
    void partitionFunctions();
    void partitionWidgetsFollowTheFunction();
    void randomFollowsTheClock();
    void nextStepChecksTheCounts();
    void baseOperations();
    void patternChooser_data();
    void patternChooser();
};

void TestStepsEarly::initTestCase()
{
    // Qt Test calls this once before the other slots, so the registration is complete before any
    // fixture asks the step factory for a node.
    registerProgramParts();
}

// Import, anomaly detection, partition by Kennard-Stone, pretreatment; then
// a new partition: Cancel and Escape keep step 4, Yes rebuilds it.
void TestStepsEarly::walkThroughMainWindow()
{
    MainWindowNew w;
    w.resize(1400, 900);
    w.show();
    ModalDriver driver;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gasoline.csv"));
    // The walk loads a copy in a temporary directory, which is removed with its contents when dir
    // goes out of scope, so the shared test data stays as it was.
    QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"), file));
    // The answers are queued before newProject_PLS is called and must follow the order in which
    // the dialogs appear: file type, file name, then the import dialog, where the second column is
    // made Y.
    driver.then([](QWidget* d) {
        auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d);
        QVERIFY(chooser);
        chooser->typeCombo()->setCurrentIndex(1);
        chooser->accept();
    });
    driver.thenFile(file);
    driver.then([](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromExcelDlg2*>(d);
        QVERIFY(dlg);
        dlg->previewTable()->selectColumn(1);
        buttonWithText(dlg, QStringLiteral("Y"))->click();
        buttonWithText(dlg, QStringLiteral("OK"))->click();
    });
    w.newProject_PLS();
    waitFor(driver);

    // Step 1: the spectra, one curve per sample.
    auto* import = stepPage<MW_ImportData>(w);
    QVERIFY(import);
    QCOMPARE(w.centralTabs()->currentWidget(), import);
    QCOMPARE(import->pageTitle(), QStringLiteral("Untitled"));
    auto* plot = qobject_cast<NodeMatrixRowSetPlot*>(import->plotWindow()->node());
    QVERIFY(plot);
    QCOMPARE(plot->GetTag(), QStringLiteral("Original Spectra"));
    QCOMPARE(plot->getRowGUIDs().size(), 60);
    auto* raw = qobject_cast<NodeMatrix*>(plot->getParentMatrix());
    QVERIFY(raw);
    // The x axis is the first X row of the matrix if there is one; the second argument of value()
    // is the fallback, the running number, for a matrix without X rows.
    QCOMPARE(plot->getAxisXKey(), raw->getXrowGUIDs().value(0, PlotInterface::numberFromOneKey()));
    grab(&w, QStringLiteral("step1"));

    // Step 2: the samples above the 95 % T² limit are marked, and Next
    // hands on the others.
    buttonNamed(import, "nextStep")->click();
    auto* anomaly = stepPage<MW_AnomalyDetection>(w);
    QVERIFY(anomaly);
    QCOMPARE(w.centralTabs()->currentWidget(), anomaly);
    QCOMPARE(anomaly->pageTitle(), QStringLiteral("Untitled"));
    auto* step2 = qobject_cast<Pattern_AnomalyDetection*>(w.getPatternNode(2));
    QVERIFY(step2);
    auto* t2 = qobject_cast<NodePCALeverageHotellingT2*>(anomaly->hotellingWindow()->node());
    QVERIFY(t2);
    // The component index counts from zero, while the reference wants the number of components.
    const int a = t2->getComponentIndex() + 1;
    QCOMPARE(t2->getLimitIndex(), 3);
    {
        // The reference above only centres the data. Its outliers can match the page's only while
        // the default model centres by the mean and does not scale, so a changed default fails
        // here with a clear cause instead of as a puzzling set difference.
        std::unique_ptr<NodeCommandModelPCAMD> defaults(NodeCommandModelPCAMD::createDefaultNode(nullptr));
        QCOMPARE(defaults->getCenterMethod(), int(KVB::CDataPretreat::CenterMean));
        QCOMPARE(defaults->getScaleMethod(), int(KVB::CDataPretreat::ScaleNone));
    }
    const QStringList outliers = t2Outliers(*raw->getMat(), raw->getRowGUIDs(), a, kSignificance[3]);
    // With no outliers, the comparisons below would hold for empty sets and prove nothing.
    QVERIFY2(!outliers.isEmpty(), "gasoline has samples above the 95 % limit");
    QCOMPARE(asSet(step2->getselectedRowsGuid()), asSet(outliers));
    grab(&w, QStringLiteral("step2"));
    anomaly->tabWidget()->setCurrentIndex(1);
    grab(&w, QStringLiteral("step2-t2"));
    buttonNamed(anomaly, "nextStep")->click();
    auto* normal = qobject_cast<NodeMatrixRowSet*>(step2->FindNodeInWholeTree(step2->get_NormalyMatrix_guid()));
    QVERIFY(normal);
    // The count and the disjoint sets belong together: the first shows that no other sample was
    // lost, the second that the right ones were left out.
    QCOMPARE(normal->getMatRowNum(), 60 - outliers.size());
    QVERIFY(!asSet(normal->getRowGUIDs()).intersects(asSet(outliers)));

    // Step 3: KS with the spinner's number.
    auto* partition = stepPage<MW_SamplePartition>(w);
    QVERIFY(partition);
    QCOMPARE(w.centralTabs()->currentWidget(), partition);
    QCOMPARE(partition->pageTitle(), QStringLiteral("Untitled"));
    auto* step3 = qobject_cast<Pattern_SamplePartition*>(w.getPatternNode(3));
    const int n = normal->getMatRowNum();
    // The conversion cuts off the fraction: 57 samples, for example, would give 45.6 and so 45.
    QCOMPARE(partition->calibrationSpin()->value(), int(0.8 * n));
    QCOMPARE(partition->functionCombo()->currentText(), QStringLiteral("KS"));
    QCOMPARE(partition->distanceCombo()->currentText(), QStringLiteral("Euclidean"));
    QVERIFY(!partition->nextButton()->isEnabled());
    // 30 differs from the proposed value, so the checks that follow show that the partition uses
    // the spinner and that the validation count follows it.
    partition->calibrationSpin()->setValue(30);
    QCOMPARE(partition->validationSpin()->value(), n - 30);
    partition->partitionButton()->click();
    QVERIFY(partition->nextButton()->isEnabled());
    // The reference needs numbers, so the row set is turned into a matrix owned by this test. The
    // rows returned by kennardStone are then looked up in the row set's GUIDs, which relies on
    // both having the same row order.
    std::unique_ptr<NodeMatrix> normalData(normal->Convert2Matrix());
    QSet<QString> expected;
    for (int r : kennardStone(*normalData->getMat(), 30))
        expected.insert(normal->getRowGUIDs().at(r));
    QCOMPARE(asSet(step3->getselectedRowsGuid()), expected);
    grab(&w, QStringLiteral("step3"));
    partition->nextButton()->click();
    auto* cal = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_CalibrationMatrix_guid()));
    auto* val = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_ValidationMatrix_guid()));
    QVERIFY(cal && val);
    QCOMPARE(asSet(cal->getRowGUIDs()), expected);
    QCOMPARE(val->getMatRowNum(), n - 30);
    // A QPointer becomes null when its object is deleted. That is how the lines below tell a step
    // 4 that was kept from one that was deleted and rebuilt.
    QPointer<NodeBase> step4 = w.getPatternNode(4);
    QVERIFY(step4);
    QPointer<QWidget> page4 = w.centralTabs()->currentWidget();
    QVERIFY(page4 && page4 != partition);

    // Back to step 3, a new partition: Cancel, then Escape, keep step 4 and
    // its page, and the page stays on step 3.
    w.slot_StepButtonGroup_onclicked(3);
    QCOMPARE(w.centralTabs()->currentWidget(), partition);
    partition->calibrationSpin()->setValue(25);
    partition->partitionButton()->click();
    // The click only records the new selection of 25. The output row set still holds 30 samples
    // until Next is pressed and the question is answered with Yes.
    QCOMPARE(step3->getselectedRowsGuid().size(), 25);
    // NoButton makes answerQuestion press Escape. A refusal leaves the new selection waiting, so
    // the second press of Next asks the question again.
    for (QMessageBox::StandardButton refusal : {QMessageBox::Cancel, QMessageBox::NoButton}) {
        QString title, text;
        driver.then(answerQuestion(refusal, &title, &text));
        partition->nextButton()->click();
        waitFor(driver);
        QCOMPARE(title, QStringLiteral("Warning"));
        QCOMPARE(text, QStringLiteral("Do you want to delete subsequent steps and recalculate?"));
        QVERIFY(step4);
        QCOMPARE(w.getPatternNode(4), step4.data());
        QVERIFY(page4);
        QVERIFY(w.centralTabs()->indexOf(page4) >= 0);
        QCOMPARE(w.centralTabs()->currentWidget(), partition);
        // cal is a plain pointer and is read only while the output is kept. After Yes, the row set
        // is looked up again by its GUID.
        QCOMPARE(cal->getMatRowNum(), 30);
    }

    // Yes: step 4 goes and comes back on the new calibration set.
    QString title, text;
    driver.then(answerQuestion(QMessageBox::Yes, &title, &text));
    partition->nextButton()->click();
    waitFor(driver);
    // Both pointers must be null: the old node and its page were really destroyed, not just taken
    // out of view. The new step 4 must then refer to the new calibration set by GUID.
    QVERIFY(!step4);
    QVERIFY(!page4);
    auto* newStep4 = qobject_cast<Pattern_Pretreat*>(w.getPatternNode(4));
    QVERIFY(newStep4);
    auto* newCal = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_CalibrationMatrix_guid()));
    QVERIFY(newCal);
    QCOMPARE(newCal->getMatRowNum(), 25);
    QCOMPARE(newStep4->getCalibrationMatrixRowSetGUID(), newCal->GetGUID());
    QVERIFY(!step3->isSettingChanged());
}

// Steps 2 and 3 keep their models under their step nodes; step 3 cannot
// start without step 2 and then leaves nothing behind.
void TestStepsEarly::stepNodesKeepTheirModels()
{
    Project p;
    // On a fresh project the factory must refuse step 3. The lookup with false finds nothing, so
    // no half-made node stays in the tree, and the same project can still go through the steps in
    // order below.
    QVERIFY(!p.step<Pattern_SamplePartition>(3));
    QVERIFY(!p.info->GetSubNode(NodeType::StepSamplePartition, false));

    Pattern_SamplePartition* step3 = p.upToPartition();
    QVERIFY(step3);
    auto* step2 = qobject_cast<Pattern_AnomalyDetection*>(p.info->GetSubNode(NodeType::StepAnomalyDetection, false));
    QCOMPARE(step2->getModel()->GetParent(), step2);
    QCOMPARE(step3->getPCAModel()->GetParent(), step3);
    // No direct child of the root may have a type from 0x201000 to 0x21ffff, both ends included.
    // On failure the message names the node that was put at the top level.
    for (NodeBase* c : p.root.GetChildren())
        QVERIFY2(c->GetNodeType() < 0x201000 || c->GetNodeType() > 0x21ffff, qPrintable(c->GetName()));
    QCOMPARE(qobject_cast<NodeMatrixSubSet*>(step3->getNormalyDataMatrixRowSet())->getMatRowNum(), 60);

    // A second model replaces the first.
    const QString first = step2->getModelGUID();
    // The GUID was copied beforehand, so it can still be searched for afterwards. Not finding it
    // shows that the old model left the tree, rather than staying beside the new one.
    QVERIFY(step2->new_PCAMDNode());
    QVERIFY(step2->getModelGUID() != first);
    QVERIFY(!p.root.FindNodeInWholeTree(first));
}

// The spectra plot node is made once; a matrix without X rows is drawn
// against the running number.
void TestStepsEarly::importPageFindsItsPlotAgain()
{
    Project p(smallMatrix(5));
    QVERIFY(p.data->getXrowGUIDs().isEmpty());
    auto* step1 = p.step<Pattern_ImportData>(1);
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* ribbon = bar.addPage(QStringLiteral("Plot"));
    NodeBase* first = nullptr;
    // The page is destroyed at the end of each round while its plot node stays in the matrix's
    // plot folder. The second page must find that node: the folder still has one child, at the
    // same address as in the first round.
    for (int round = 0; round < 2; ++round) {
        MW_ImportData page(ribbon, step1);
        QVERIFY(page.plotWindow());
        NodeBase* folder = p.data->GetSubNode(NodeType::FolderPlots, false);
        QVERIFY(folder);
        QCOMPARE(folder->GetChildren().size(), 1);
        auto* plot = qobject_cast<NodeMatrixRowSetPlot*>(folder->GetChildren().first());
        QCOMPARE(plot->getAxisXKey(), PlotInterface::numberFromOneKey());
        QCOMPARE(plot->GetName(), QStringLiteral("Original Spectra"));
        if (round == 0)
            first = plot;
        QCOMPARE(static_cast<NodeBase*>(plot), first);

        QSignalSpy next(&page, &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
        buttonNamed(&page, "nextStep")->click();
        QCOMPARE(next.size(), 1);
        // The signal's first argument is the step to go to, so Next on step 1 sends 2.
        QCOMPARE(next.first().first().toInt(), 2);
    }
}

void TestStepsEarly::importPageWithoutDataIsEmpty()
{
    NodeProject root;
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, &root);
    auto* step1 = new Pattern_ImportData(QStringLiteral("Import Data"), info);
    // The tree has no data matrix here. The page must still be built, without a plot and without a
    // Next button, and it must accept a null ribbon page.
    MW_ImportData page(nullptr, step1);
    QVERIFY(!page.plotWindow());
    QVERIFY(!buttonNamed(&page, "nextStep"));
}

// Before step 3 exists new marks are applied at once; with later steps the
// question decides, and Next moves on either way.
void TestStepsEarly::anomalyMarksAppliedOrAsked()
{
    Project p;
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* ribbon = bar.addPage(QStringLiteral("Plot"));
    p.step<Pattern_ImportData>(1);
    auto* step2 = p.step<Pattern_AnomalyDetection>(2);
    const QStringList rows = p.data->getRowGUIDs();
    // Held by a unique_ptr because the test builds the page a second time at its end.
    auto page = std::make_unique<MW_AnomalyDetection>(ribbon, step2);
    QSignalSpy next(page.get(), &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
    QSignalSpy removed(page.get(), &MainWindowChild::signal_disable_StepButton);
    // Read after the page is built and before the marks are changed, because building the page is
    // what marks the T² outliers. The last check compares with this list.
    const QStringList t2Marks = step2->getselectedRowsGuid();

    // No step 3 yet: the marks become the output without a question.
    QStringList marks{rows.at(0), rows.at(1)};
    step2->changedAnomalySample(marks);
    buttonNamed(page.get(), "nextStep")->click();
    QCOMPARE(next.size(), 1);
    QCOMPARE(next.last().first().toInt(), 3);
    auto* normal = qobject_cast<NodeMatrixSubSet*>(step2->FindNodeInWholeTree(step2->get_NormalyMatrix_guid()));
    // 60 samples less the two marked ones.
    QCOMPARE(normal->getMatRowNum(), 58);

    QPointer<Pattern_SamplePartition> step3 = p.step<Pattern_SamplePartition>(3);
    QVERIFY(step3);
    ModalDriver driver;
    QString title, text;
    marks = QStringList{rows.at(5)};
    step2->changedAnomalySample(marks);
    driver.then(answerQuestion(QMessageBox::Cancel, &title, &text));
    buttonNamed(page.get(), "nextStep")->click();
    waitFor(driver);
    // Cancel refuses the recalculation, not the move: Next is sent a second time, step 3 is still
    // there, and the applied rows are the two from before although one other row is marked.
    QCOMPARE(next.size(), 2);
    QVERIFY(step3);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(step2->getAppliedRowsGuid().size(), 2);

    // Recover brings back the marks of the output.
    page->slot_RecoverBtn_clicked();
    QCOMPARE(asSet(step2->getselectedRowsGuid()), asSet({rows.at(0), rows.at(1)}));

    // Recover has just replaced the marks with the applied ones, so row 5 has to be marked again
    // before Yes can apply it. One marked sample then leaves 59.
    step2->changedAnomalySample(marks);
    driver.then(answerQuestion(QMessageBox::Yes, &title, &text));
    buttonNamed(page.get(), "nextStep")->click();
    waitFor(driver);
    QCOMPARE(next.size(), 3);
    QVERIFY(!step3);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().first().toInt(), 2);
    normal = qobject_cast<NodeMatrixSubSet*>(step2->FindNodeInWholeTree(step2->get_NormalyMatrix_guid()));
    QCOMPARE(normal->getMatRowNum(), 59);

    // A page built again marks the T² outliers again.
    page = std::make_unique<MW_AnomalyDetection>(ribbon, step2);
    QCOMPARE(asSet(step2->getselectedRowsGuid()), asSet(t2Marks));
}

void TestStepsEarly::anomalyPageReadOnlyAndTablePlot()
{
    Project p(nullptr, 4);
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* ribbon = bar.addPage(QStringLiteral("Plot"));
    bar.addPage(QStringLiteral("Other"));
    // Another ribbon page is made current first, so that the check for index 0 below shows that
    // the step page brought its own ribbon page to the front.
    bar.setCurrentPage(1);
    p.step<Pattern_ImportData>(1);
    auto* step2 = p.step<Pattern_AnomalyDetection>(2);
    QVERIFY(step2);
    MW_AnomalyDetection page(ribbon, step2);
    page.resize(1000, 700);
    page.show();
    QCOMPARE(page.tabWidget()->count(), 3);
    QCOMPARE(page.tabWidget()->tabText(1), QStringLiteral("Hotelling's T2"));
    QCOMPARE(bar.currentPageIndex(), 0);
    for (const char* name : {"nextStep", "previousStep", "recoverStep"})
        QVERIFY(!buttonNamed(&page, name)->isEnabled());
    // isVisibleTo tells whether the button would show if the page did, so it finds a button hidden
    // on purpose whatever the state of the window.
    QVERIFY(!buttonNamed(&page, "recoverStep")->isVisibleTo(&page));
    page.showPlotTools(true);
    QVERIFY(page.scoresWindow()->markingGroup());
    QVERIFY(!page.scoresWindow()->markingGroup()->isEnabled());

    // The residuals window shows its table: the plot tools go grey.
    page.residualsWindow()->showSelectedMatrixSlot();
    page.tabWidget()->setCurrentIndex(2);
    QVERIFY(!ribbon->isEnabled());
    page.tabWidget()->setCurrentIndex(0);
    QVERIFY(ribbon->isEnabled());
    QVERIFY(page.scoresWindow()->markingGroup()->isVisibleTo(ribbon));
    QVERIFY(!page.residualsWindow()->markingGroup()->isVisibleTo(ribbon));
}

void TestStepsEarly::partitionCounts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("calMin");
    QTest::addColumn<int>("calMax");
    QTest::addColumn<int>("cal");
    QTest::addColumn<int>("val");
    // int(0.8 * 10) = 8 for calibration leaves 2 for validation, and two samples on each side give
    // the range 2 to 8.
    QTest::newRow("10 samples") << 10 << 2 << 8 << 8 << 2;
    // Three samples cannot give two to each side. The expected range is then 1 to 2, starting with
    // 1 for calibration and 2 for validation.
    QTest::newRow("3 samples") << 3 << 1 << 2 << 1 << 2;
    // int(0.8 * 4) would be 3, but two must stay for validation, so the value is held at 2.
    QTest::newRow("4 samples") << 4 << 2 << 2 << 2 << 2;
}

void TestStepsEarly::partitionCounts()
{
    QFETCH(int, n);
    QFETCH(int, calMin);
    QFETCH(int, calMax);
    QFETCH(int, cal);
    QFETCH(int, val);
    Project p(smallMatrix(n));
    Pattern_SamplePartition* step3 = p.upToPartition();
    QVERIFY(step3);
    Qtitan::RibbonBar bar;
    MW_SamplePartition page(bar.addPage(QStringLiteral("Plot")), step3);
    QVERIFY(page.calibrationSpin());
    QCOMPARE(page.calibrationSpin()->minimum(), calMin);
    QCOMPARE(page.calibrationSpin()->maximum(), calMax);
    QCOMPARE(page.calibrationSpin()->value(), cal);
    QCOMPARE(page.validationSpin()->value(), val);
    QVERIFY(!page.validationSpin()->isEnabled());
}

// Each function gives the spinner's number of samples, or fails where it
// cannot run; KS on the scores of a classification project needs no y.
void TestStepsEarly::partitionFunctions_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("withY");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("KS") << 2 << true << "KS" << "City Block" << true;
    QTest::newRow("KS on scores") << 2 << true << "KS (PCA-Score)" << "Euclidean" << true;
    QTest::newRow("KS on scores, classes") << 1 << true << "KS (PCA-Score)" << "Euclidean" << true;
    QTest::newRow("KS on scores, classes without y") << 1 << false << "KS (PCA-Score)" << "Euclidean" << true;
    QTest::newRow("SPXY") << 2 << true << "SPXY" << "Euclidean" << true;
    // SPXY measures distances in y as well as in X, so without a y column it has to fail, while KS
    // on the scores in the row above runs with X alone.
    QTest::newRow("SPXY without y") << 1 << false << "SPXY" << "Euclidean" << false;
    QTest::newRow("Random") << 2 << false << "Random" << "Euclidean" << true;
    QTest::newRow("Kowalski with P 0") << 2 << true << "KS" << "Kowalski" << false;
}

void TestStepsEarly::partitionFunctions()
{
    QFETCH(int, pattern);
    QFETCH(bool, withY);
    QFETCH(QString, function);
    QFETCH(QString, distance);
    QFETCH(bool, succeeds);
    Project p(smallMatrix(5, withY), pattern, pattern == 1 ? 0x20e000 : 0x20a000);
    Pattern_SamplePartition* step3 = p.upToPartition();
    QVERIFY(step3);
    Qtitan::RibbonBar bar;
    MW_SamplePartition page(bar.addPage(QStringLiteral("Plot")), step3);
    page.functionCombo()->setCurrentText(function);
    page.distanceCombo()->setCurrentText(distance);
    // setCurrentText on a combo box that is not editable ignores a text it does not have. This
    // check stops a misspelt function name from silently testing the default one.
    QCOMPARE(page.functionCombo()->currentText(), function);
    page.calibrationSpin()->setValue(3);
    // P is 0 in each data row, but only the Kowalski row is expected to fail on it; the other
    // distances have to run regardless.
    page.pValueSpin()->setValue(0);   // no Kowalski (Minkowski) distance of order 0
    ModalDriver driver;
    QString title, text;
    // A message is expected only on failure. In the other rows no answer is queued, and waitFor
    // has to find the driver already done.
    if (!succeeds)
        driver.thenMessage(&title, &text);
    page.partitionButton()->click();
    waitFor(driver);
    // Next becomes available after a failed calculation too. The empty selection is held back
    // later by the count check, as nextStepChecksTheCounts shows for too few samples.
    QVERIFY(page.nextButton()->isEnabled());
    if (succeeds) {
        QCOMPARE(step3->getselectedRowsGuid().size(), 3);
        // The list and the set both having three entries means that no sample was chosen twice.
        QVERIFY(asSet(step3->getselectedRowsGuid()).size() == 3);
        QVERIFY(asSet(p.data->getRowGUIDs()).contains(asSet(step3->getselectedRowsGuid())));
    } else {
        QCOMPARE(title, QStringLiteral("Information"));
        QCOMPARE(text, QStringLiteral("Calculation Failed"));
        QVERIFY(step3->getselectedRowsGuid().isEmpty());
    }
}

void TestStepsEarly::partitionWidgetsFollowTheFunction()
{
    Project p(smallMatrix(6));
    Qtitan::RibbonBar bar;
    MW_SamplePartition page(bar.addPage(QStringLiteral("Plot")), p.upToPartition());
    QStringList functions, distances;
    for (int i = 0; i < page.functionCombo()->count(); ++i)
        functions << QStringLiteral("%1=%2").arg(page.functionCombo()->itemText(i)).arg(page.functionCombo()->itemData(i).toInt());
    // The number stored with each entry is not its position: SPXY is third but carries 2, and
    // Random is last but carries 0. Code must read itemData, not the index; the same holds for the
    // distances, where entry 3 carries 5.
    QCOMPARE(functions, (QStringList{"KS=1", "KS (PCA-Score)=3", "SPXY=2", "Random=0"}));
    QCOMPARE(page.distanceCombo()->count(), 14);
    QCOMPARE(page.distanceCombo()->itemData(3).toInt(), 5);
    QCOMPARE(page.pValueSpin()->minimum(), -100);
    QCOMPARE(page.pValueSpin()->value(), 1);

    // The page is never shown in this test, so isVisible would be false for each widget. isHidden
    // reports only whether the widget itself was hidden.
    QVERIFY(!page.distanceCombo()->isHidden());
    QVERIFY(page.pValueSpin()->isHidden());
    page.distanceCombo()->setCurrentText(QStringLiteral("Kowalski"));
    QVERIFY(!page.pValueSpin()->isHidden());
    page.functionCombo()->setCurrentText(QStringLiteral("Random"));
    QVERIFY(page.distanceCombo()->isHidden());
    QVERIFY(page.pValueSpin()->isHidden());
    page.functionCombo()->setCurrentText(QStringLiteral("SPXY"));
    QVERIFY(!page.distanceCombo()->isHidden());
    // The distance is still Kowalski from before the switch to Random, so the P value returns
    // together with the distance box.
    QVERIFY(!page.pValueSpin()->isHidden());
}

// The random order is seeded with the time in seconds.
void TestStepsEarly::randomFollowsTheClock()
{
    Project p;
    Qtitan::RibbonBar bar;
    MW_SamplePartition page(bar.addPage(QStringLiteral("Plot")), p.upToPartition());
    arma::Col<unsigned int> a, b;
    // Two calls give the same samples only if they fall in the same second. If the clock ticks
    // between them the pair is drawn again, at most three times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        // The first argument is the function's number from the combo box, 0 for Random; the second
        // is the number of samples to choose.
        a = page.selection(0, 30);
        b = page.selection(0, 30);
        if (std::time(nullptr) == before)
            break;
    }
    QCOMPARE(a.n_elem, arma::uword(30));
    QVERIFY(arma::all(a == b));
    // The indices come back in ascending order, so the result tells which samples were chosen, not
    // the order in which they were drawn.
    QVERIFY(a.is_sorted());
    // 1100 ms is longer than a second, so the clock in whole seconds must have moved on and the
    // seed differs. With about 1.2e17 ways to choose 30 of 60 samples, drawing the same set again
    // is practically impossible.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    QVERIFY(arma::any(page.selection(0, 30) != a));
}

// Next Step judges the recorded selection: at least two samples on each side.
void TestStepsEarly::nextStepChecksTheCounts()
{
    Project p(smallMatrix(6));
    Pattern_SamplePartition* step3 = p.upToPartition();
    Qtitan::RibbonBar bar;
    MW_SamplePartition page(bar.addPage(QStringLiteral("Plot")), step3);
    QSignalSpy next(&page, &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
    const QStringList rows = p.data->getRowGUIDs();
    struct Case { QStringList selection; QString warning; };
    // The six samples are split 1 + 5, 5 + 1 and 2 + 4: one side too small, then the other, then
    // the smallest calibration set that passes.
    const Case cases[] = {
        {{rows[0]}, QStringLiteral("Calibration sample number must more than two.")},
        {rows.mid(0, 5), QStringLiteral("Validation sample number must more than two.")},
        {rows.mid(0, 2), QString()},
    };
    for (const Case& c : cases) {
        QStringList s = c.selection;
        // The selection is recorded without the partition button, so the spinners still show their
        // own numbers and only the recorded list can decide the outcome.
        step3->changedSamplePartition(s);
        ModalDriver driver;
        QString title, text;
        if (!c.warning.isEmpty())
            driver.thenMessage(&title, &text);
        page.slot_NextPageBtn_clicked();
        waitFor(driver);
        QCOMPARE(text, c.warning);
        // The spy lives through all the cases, so the accepted case has to come last; before it
        // the count must stay 0.
        QCOMPARE(next.size(), c.warning.isEmpty() ? 1 : 0);
    }
    QCOMPARE(next.first().first().toInt(), 4);
    auto* cal = qobject_cast<NodeMatrixSubSet*>(step3->FindNodeInWholeTree(step3->get_CalibrationMatrix_guid()));
    auto* val = qobject_cast<NodeMatrixSubSet*>(step3->FindNodeInWholeTree(step3->get_ValidationMatrix_guid()));
    // Compared as lists, not sets: both outputs must keep the row order of the matrix.
    QCOMPARE(cal->getRowGUIDs(), rows.mid(0, 2));
    QCOMPARE(val->getRowGUIDs(), rows.mid(2));
}

void TestStepsEarly::baseOperations()
{
    // activeRibPage: null, a page outside any bar, a page of a bar.
    Qtitan::RibbonBar bar;
    bar.addPage(QStringLiteral("Home"));
    Qtitan::RibbonPage* plotPage = bar.addPage(QStringLiteral("Plot"));
    bar.setCurrentPage(0);
    activeRibPage(nullptr);
    Qtitan::RibbonPage loose;
    // A ribbon page that belongs to no bar must be accepted and must leave the current page of the
    // other bar alone, just like null.
    activeRibPage(&loose);
    QCOMPARE(bar.currentPageIndex(), 0);
    activeRibPage(plotPage);
    QCOMPARE(bar.currentPageIndex(), 1);

    // The marking group of a shown window is disabled only in a validation
    // or prediction project.
    MainWindowChild::setPlotGroupsVisible(nullptr, true);
    for (int pattern : {2, 3}) {
        Project p(smallMatrix(4), pattern);
        auto* step1 = p.step<Pattern_ImportData>(1);
        MW_ImportData page(plotPage, step1);
        QCOMPARE(page.isValidationPredictionProject(), pattern == 3);
        page.showPlotTools(true);
        QVERIFY(page.plotWindow()->markingGroup());
        QCOMPARE(page.plotWindow()->markingGroup()->isEnabled(), pattern != 3);
        QVERIFY(plotPage->isVisible() || !bar.isVisible());
        page.showPlotTools(false);
    }

    // The deletion question closed by its title bar answers no.
    MainWindowChild child(nullptr, nullptr);
    ModalDriver driver;
    // close() does what the title bar's button does, a way out that presses neither Yes nor Cancel
    // directly.
    driver.then([](QWidget* w) { w->close(); });
    QVERIFY(!child.confirmDeleteLaterSteps());
    waitFor(driver);
    QString title, text;
    driver.then(answerQuestion(QMessageBox::Yes, &title, &text));
    QVERIFY(child.confirmDeleteLaterSteps());
    QCOMPARE(child.pageTitle(), QStringLiteral("Untitled"));
}

void TestStepsEarly::patternChooser_data()
{
    QTest::addColumn<QVector<int>>("checked");
    QTest::addColumn<int>("pattern");
    // The expected pattern is the lowest checked position plus one, and 6 when nothing is checked,
    // so an empty choice and the sixth button alone give the same result.
    QTest::newRow("none") << QVector<int>{} << 6;
    QTest::newRow("only the sixth") << QVector<int>{5} << 6;
    QTest::newRow("third") << QVector<int>{2} << 3;
    // Checked in the order 3, then 1, to show that the position counts and not the order: the
    // result is 1 + 1 = 2.
    QTest::newRow("second and fourth") << QVector<int>{3, 1} << 2;
    // Position 5 is checked last, yet 5 is expected. This holds only if both buttons can be
    // checked at the same time and the lower one wins.
    QTest::newRow("fifth and sixth") << QVector<int>{4, 5} << 5;
}

void TestStepsEarly::patternChooser()
{
    QFETCH(QVector<int>, checked);
    QFETCH(int, pattern);
    PatternSelectDlg dlg;
    for (int i : checked)
        dlg.button(i)->setChecked(true);
    // The pattern is worked out in this call from the state of the buttons, so it must come after
    // the checking and before pattern() is read.
    dlg.PatternSelectIsChecked();
    QCOMPARE(dlg.pattern(), pattern);
}

// Creates the application object that the widgets need and runs the slots. The moc file is
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestStepsEarly)
#include "test_steps_early.moc"
