// The pretreatment step on gasoline: composing and computing a chain (the
// output equals the library's own computation and carries its chain),
// recomputing that fails or is refused keeps the previous output, skipping,
// the search engine (recommendation and optimisation judged by the
// project's PLS model, never worse than the start, cancel also while
// paused), the PCA and validation-project locks, the Normalize/SNV rule and
// the default-parameter dialog.
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "support/ModalDriver.h"
#include "support/RunDisturbance.h"
#include "support/TestFixtures.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/pretreat/Normalization.h"
#include "algorithms/pretreat/Smoothing.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/commands/PretreatCommandTypes.h"
#include "nodes/core/Msg.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/StepSearch.h"
#include "workflow/MW_Pretreat.h"
#include "workflow/PretreatDefaultParametersSettingDlg.h"

#include "support/MethodFamilies.h"

using namespace KVB::Interfaces;

namespace {

const QString kSNV = QStringLiteral("SNV");
const QString kSGDerivative = QStringLiteral("Savitzky-Golay Derivative");
const QString kMSC = QStringLiteral("MSC");

// A project of one model kind with gasoline under its root, the first 40
// samples as the calibration set, and the pretreatment step on it.
struct PretreatProject
{
    NodeProject project;
    Pattern_NodeProjectInfo* info = nullptr;
    NodeMatrix* gasoline = nullptr;
    Pattern_Pretreat* step = nullptr;

    explicit PretreatProject(int modelKind = NodeType::ModelPLS, int pattern = 2)
    {
        info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), pattern, modelKind, &project);
        gasoline = TestFixtures::loadGasoline(&project);
        QVector<int> rows;
        for (int i = 0; i < 40; ++i)
            rows << i;
        auto* calibration = new NodeMatrixRowSet(QStringLiteral("Calibration"), gasoline, rows, gasoline);
        step = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
        step->get_CalibrationMatrixRowSet_FromProjectTree(calibration->GetGUID());
        step->InitPretreatDefaultParameters();
        info->setCurrentStep(4);
    }

    NodeMatrix* output() const { return qobject_cast<NodeMatrix*>(step->getPretreatedMatrix()); }
    // The calibration rows' values.
    arma::mat calibrationX() const { return gasoline->getMat()->rows(0, 39); }
    arma::mat calibrationY() const { return gasoline->getY()->rows(0, 39); }
    NodeCommand* available(const QString& name) const
    {
        for (NodeBase* c : step->getAvailableMethods()->GetChildren())
            if (c->GetName() == name)
                return qobject_cast<NodeCommand*>(c);
        return nullptr;
    }
    QStringList chainNames(NodeBase* set) const
    {
        QStringList out;
        for (NodeBase* c : set->GetChildren())
            out << c->GetName();
        return out;
    }
};

// Selects the available entry called name only.
void selectAvailable(MW_Pretreat& page, const QStringList& names)
{
    page.availableList()->clearSelection();
    for (const QString& name : names) {
        const QList<QListWidgetItem*> found = page.availableList()->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        found.first()->setSelected(true);
    }
}

void addToChain(MW_Pretreat& page, const QString& name)
{
    selectAvailable(page, {name});
    page.slot_isDisableAddBtn();   // what a click on the entry does
    QVERIFY(page.button(QStringLiteral("Add"))->isEnabled());
    QTest::mouseClick(page.button(QStringLiteral("Add")), Qt::LeftButton);
}

// SNV, then the SG derivative of the default parameters, on the calibration
// rows, straight through the library.
arma::mat librarySnvThenSG(const arma::mat& X, const NodeCommand* sg)
{
    arma::mat snv, out;
    if (KVB::CDataPretreat::SNV(X, snv) != KVB::ResultOk)
        return {};
    KVB::CDataPretreat::SavitzkyGolayParameters p;
    p.leftWindow = int(sg->parmValue(QStringLiteral("LeftWnd")));
    p.rightWindow = int(sg->parmValue(QStringLiteral("RightWnd")));
    p.polynomialOrder = int(sg->parmValue(QStringLiteral("PolyOrder")));
    p.derivativeOrder = int(sg->parmValue(QStringLiteral("DerivOrder")));
    if (KVB::CDataPretreat::SavitzkyGolay(snv, p, out) != KVB::ResultOk)
        return {};
    return out;
}

// The lowest RMSECV of the project's PLS command on X, by the library's
// model fit (not through the nodes).
double libraryRmsecv(const NodeCommandModel* pls, const arma::mat& X, const arma::mat& Y)
{
    KVB::LatentModelParameters p;
    p.kind = KVB::LatentModelKind::PLS;
    p.algorithm = pls->getAlgorithm();
    p.maxComponents = pls->getMaxPC();
    p.center = KVB::CDataPretreat::CenterMethod(pls->getCenterMethod());
    p.scale = KVB::CDataPretreat::ScaleMethod(pls->getScaleMethod());
    KVB::Gfun::makeCVindex(KVB::CV_Type(pls->getCVType()), pls->getFold(), pls->getStartIndex(), int(X.n_rows),
                           p.cvIndex);
    KVB::LatentModelResult r;
    if (KVB::Models::fitLatentModel(X, Y, p, r) != KVB::ResultOk)
        return arma::datum::nan;
    return r.rmsecv.min();
}

QPushButton* buttonWithText(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// With LUMETRIX_GRAB_DIR set, saves what w shows there as name.png.
void grabTo(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Runs the step's search as the page does: the step takes the copies the
// search reads, then runs alone in a batch.
int runStepSearch(PretreatProject& p, const KVB_OrvaneDLL_Control_Data& control)
{
    p.step->prepareSearch();
    NodeBase* parent = p.step->GetParent();
    NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    batch.PushBackChildNode(p.step);
    const int code = batch.doPSO(control);
    parent->PushBackChildNode(p.step);
    p.step->endSearch();
    return code;
}

} // namespace

class TestStepPretreat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerMethodFamilies(); }
    void computeSnvThenSGOnGasoline();
    void failedOrRefusedRecomputeKeepsOutput();
    void skipMakesCalibrationTheOutput();
    void rebuiltPageReplacesItsPlotNode();
    void chainEditingRules();
    void normalizeAndSnvAreExclusive();
    void recommendIsNoWorseThanTheStart();
    void optimizeIsNoWorseThanTheStart();
    void cancelDuringSearchKeepsTheStep();
    void searchReadsTheCopiesTakenBeforeIt();
    void runsWithThePlotWindowOpen();
    void searchesLeaveTheChainReadyToCompute();
    void pcaProjectHasNoSearch();
    void validationProjectStaysLocked();
    void defaultsDialogWritesOnApplyOnly();
    void modelParameterDialogOpensFromThePage();
    void defaultsDialogOfAnEmptySet();
};

void TestStepPretreat::computeSnvThenSGOnGasoline()
{
    PretreatProject p;
    QVERIFY(p.gasoline);
    MW_Pretreat page(nullptr, p.step);
    page.resize(1200, 800);
    page.show();
    QVERIFY(!page.button(QStringLiteral("Next Step"))->isEnabled());
    addToChain(page, kSNV);
    addToChain(page, kSGDerivative);
    QCOMPARE(p.chainNames(p.step->getUserSelectedBatch()), (QStringList{kSNV, kSGDerivative}));
    QVERIFY(page.parameterPanel());
    QVERIFY(p.step->isSettingChanged());

    QTest::mouseClick(page.button(QStringLiteral("Compute Pretreat")), Qt::LeftButton);
    NodeMatrix* out = p.output();
    QVERIFY(out);
    QCOMPARE(out->GetParent(), &p.project);
    QVERIFY(!p.step->isSettingChanged());
    const arma::mat expected = librarySnvThenSG(p.calibrationX(), p.available(kSGDerivative));
    QCOMPARE(out->getMat()->n_rows, arma::uword(40));
    QVERIFY(arma::approx_equal(*out->getMat(), expected, "absdiff", 1e-12));
    QVERIFY(arma::approx_equal(*out->getY(), p.calibrationY(), "absdiff", 0.0));

    // Named for what it holds, apart from the set it came from.
    QCOMPARE(out->GetName(), QStringLiteral("Pretreated Calibration"));
    // The matrix carries the chain that made it.
    auto* made = qobject_cast<NodeBatchTreatment*>(out->GetSubNode(NodeType::BatchTreatment, false));
    QVERIFY(made);
    QCOMPARE(p.chainNames(made), (QStringList{kSNV, kSGDerivative}));

    // What the user sees: the result tab and Next Step.
    QCOMPARE(page.tabs()->count(), 2);
    QCOMPARE(page.tabs()->tabText(1), QStringLiteral("Result Plot"));
    QVERIFY(page.resultPlot());
    QVERIFY(page.button(QStringLiteral("Next Step"))->isEnabled());
    grabTo(&page, QStringLiteral("pretreat_result"));
    page.tabs()->setCurrentIndex(0);
    page.chosenList()->setCurrentRow(1);
    grabTo(&page, QStringLiteral("pretreat_chain"));
    QSignalSpy next(&page, &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
    QTest::mouseClick(page.button(QStringLiteral("Next Step")), Qt::LeftButton);
    QCOMPARE(next.value(0).value(0).toInt(), 5);
}

void TestStepPretreat::failedOrRefusedRecomputeKeepsOutput()
{
    PretreatProject p;
    MW_Pretreat page(nullptr, p.step);
    addToChain(page, kSNV);
    QTest::mouseClick(page.button(QStringLiteral("Compute Pretreat")), Qt::LeftButton);
    NodeMatrix* first = p.output();
    QVERIFY(first);
    const QString guid = first->GetGUID();
    const arma::mat values = *first->getMat();
    // A later step exists.
    p.info->setCurrentStep(5);

    // Cancel on the question: nothing changes.
    {
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Do you want to delete subsequent steps and recalculate?"));
            box->button(QMessageBox::Cancel)->click();
        });
        QSignalSpy dropped(&page, &MainWindowChild::signal_disable_StepButton);
        QTest::mouseClick(page.button(QStringLiteral("Compute Pretreat")), Qt::LeftButton);
        QVERIFY(driver.done());
        QCOMPARE(dropped.count(), 0);
        QCOMPARE(p.step->getPretreatedMatrixGUID(), guid);
    }

    // Yes, but the chain fails on these data (a window wider than the
    // spectra): the previous output and the later steps stay.
    addToChain(page, kSGDerivative);
    NodeCommand* sg = qobject_cast<NodeCommand*>(p.step->getUserSelectedBatch()->GetChildren().last());
    QVERIFY(sg->setParmValue(QStringLiteral("LeftWnd"), 300).isEmpty());
    QVERIFY(sg->setParmValue(QStringLiteral("RightWnd"), 300).isEmpty());
    {
        ModalDriver driver;
        driver.then([](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->button(QMessageBox::Yes)->click();
        });
        QSignalSpy dropped(&page, &MainWindowChild::signal_disable_StepButton);
        QTest::mouseClick(page.button(QStringLiteral("Compute Pretreat")), Qt::LeftButton);
        QCOMPARE(dropped.count(), 0);
    }
    QCOMPARE(p.step->getPretreatedMatrixGUID(), guid);
    QVERIFY(p.output() == first);
    QVERIFY(arma::approx_equal(*first->getMat(), values, "absdiff", 0.0));
    QCOMPARE(page.tabs()->count(), 2);
}

void TestStepPretreat::skipMakesCalibrationTheOutput()
{
    PretreatProject p;
    MW_Pretreat page(nullptr, p.step);
    QSignalSpy next(&page, &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
    QTest::mouseClick(page.button(QStringLiteral("Skip Pretreat")), Qt::LeftButton);
    NodeMatrix* out = p.output();
    QVERIFY(out);
    QVERIFY(arma::approx_equal(*out->getMat(), p.calibrationX(), "absdiff", 0.0));
    QVERIFY(!out->GetSubNode(NodeType::BatchTreatment, false));
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.value(0).value(0).toInt(), 5);
}

void TestStepPretreat::rebuiltPageReplacesItsPlotNode()
{
    PretreatProject p;
    {
        MW_Pretreat page(nullptr, p.step);
        QTest::mouseClick(page.button(QStringLiteral("Skip Pretreat")), Qt::LeftButton);
    }
    NodeBase* folder = p.output()->GetSubNode(NodeType::FolderPlots, false);
    QVERIFY(folder);
    QCOMPARE(folder->GetChildren().size(), 1);
    MW_Pretreat again(nullptr, p.step);
    QCOMPARE(folder->GetChildren().size(), 1);
    QCOMPARE(again.tabs()->count(), 2);
    QVERIFY(!again.button(QStringLiteral("Next Step"))->isEnabled());
}

void TestStepPretreat::chainEditingRules()
{
    PretreatProject p;
    MW_Pretreat page(nullptr, p.step);
    QPushButton* add = page.button(QStringLiteral("Add"));
    QPushButton* up = page.button(QStringLiteral("Move up"));
    QPushButton* down = page.button(QStringLiteral("Move down"));
    addToChain(page, kSNV);
    // A method already in the chain cannot be added again.
    selectAvailable(page, {kSNV});
    page.slot_isDisableAddBtn();
    QVERIFY(!add->isEnabled());
    // One entry selected: no recommendation.
    QVERIFY(!page.button(QStringLiteral("Recommend Method"))->isEnabled());
    addToChain(page, kSGDerivative);
    addToChain(page, kMSC);
    // The last row is current: up only.
    QVERIFY(up->isEnabled());
    QVERIFY(!down->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(p.chainNames(p.step->getUserSelectedBatch()), (QStringList{kSNV, kMSC, kSGDerivative}));
    page.chosenList()->setCurrentRow(0);
    QVERIFY(!up->isEnabled());
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(p.chainNames(p.step->getUserSelectedBatch()), (QStringList{kMSC, kSNV, kSGDerivative}));
    QTest::mouseClick(page.button(QStringLiteral("Remove")), Qt::LeftButton);
    QCOMPARE(p.chainNames(p.step->getUserSelectedBatch()), (QStringList{kMSC, kSGDerivative}));
    QCOMPARE(page.chosenList()->count(), 2);
}

void TestStepPretreat::normalizeAndSnvAreExclusive()
{
    PretreatProject p;
    MW_Pretreat page(nullptr, p.step);
    const QString normalize = p.step->getAvailableMethods()->GetChildren().at(2)->GetName();
    QString title, text;
    ModalDriver driver;
    driver.thenMessage(&title, &text);
    selectAvailable(page, {normalize, kSNV});
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning"));
    QCOMPARE(text, QStringLiteral("Normalization and standard normal variables can only choose one at most"));
    QCOMPARE(page.availableList()->selectedItems().size(), 1);
    QCOMPARE(page.availableList()->selectedItems().first()->text(), normalize);
    // One after the other into the chain is allowed.
    addToChain(page, normalize);
    addToChain(page, kSNV);
    QCOMPARE(page.chosenList()->count(), 2);
}

void TestStepPretreat::recommendIsNoWorseThanTheStart()
{
    PretreatProject p;
    NodeCommandModel* pls = StepSearch::projectModelCommand(p.info, true);
    QVERIFY(pls);
    // Start from MSC alone; candidates SNV, MSC and the SG derivative.
    p.step->getUserSelectedBatch()->PushBackChildNode(p.available(kMSC)->Clone());
    p.step->setSearchMode(Pattern_Pretreat::RecommendMethods);
    p.step->setSearchCandidates({kSNV, kMSC, kSGDerivative});
    KVB_OrvaneDLL_Control_Data control;
    int reports = 0;
    connect(p.step, &NodeBase::reportMsg2, this, [&reports] { ++reports; }, Qt::DirectConnection);
    QCOMPARE(runStepSearch(p, control), 0);
    QVERIFY(reports >= 7);
    const QStringList best = p.chainNames(p.step->getRecommendedMethods());
    QVERIFY(!best.isEmpty());

    // Judged again through the library alone.
    arma::mat msc, snv;
    {
        std::unique_ptr<NodeMatrix> m(new NodeMatrix(QStringLiteral("m"), p.calibrationX(), false, false));
        QVERIFY(p.available(kMSC)->Apply2Matrix(m.get(), {}, true, control) == 0);
        msc = *m->getMat();
    }
    const double start = libraryRmsecv(pls, msc, p.calibrationY());
    arma::mat X = p.calibrationX();
    for (const QString& name : best) {
        std::unique_ptr<NodeMatrix> m(new NodeMatrix(QStringLiteral("m"), X, false, false));
        QVERIFY(p.available(name)->Apply2Matrix(m.get(), {}, true, control) == 0);
        X = *m->getMat();
    }
    const double found = libraryRmsecv(pls, X, p.calibrationY());
    QVERIFY(std::isfinite(start) && std::isfinite(found));
    QVERIFY2(found <= start * (1 + 1e-12), qPrintable(QStringLiteral("%1 > %2").arg(found).arg(start)));

    // Recover makes it the chain.
    QVERIFY(p.step->RecoverMethod());
    QCOMPARE(p.chainNames(p.step->getUserSelectedBatch()), best);
}

void TestStepPretreat::optimizeIsNoWorseThanTheStart()
{
    PretreatProject p;
    NodeCommandModel* pls = StepSearch::projectModelCommand(p.info, true);
    p.step->getUserSelectedBatch()->PushBackChildNode(p.available(kSNV)->Clone());
    p.step->getUserSelectedBatch()->PushBackChildNode(p.available(kSGDerivative)->Clone());
    p.step->setSearchMode(Pattern_Pretreat::OptimizeParameters);
    KVB_OrvaneDLL_Control_Data control;
    QStringList progress;
    const QMetaObject::Connection listening = QObject::connect(
        p.step, &NodeBase::reportMsg2, p.step,
        [&](const KVB_OrvaneDLL_CallBackFun_Data* d) { progress << QString::fromStdString(d->message); },
        Qt::DirectConnection);
    QCOMPARE(runStepSearch(p, control), 0);
    QObject::disconnect(listening);
    auto* best = qobject_cast<NodeCommand*>(
        p.step->getOptimizedParameters()->GetSubNode(NodeType::CommandPretreatDerivativeSG, false));
    QVERIFY(best);
    // The symmetric window of the start stays symmetric, so of odd width.
    QCOMPARE(best->parmValue(QStringLiteral("LeftWnd")), best->parmValue(QStringLiteral("RightWnd")));
    // Each judged point is named with its parameters and what its number is.
    QVERIFY(!progress.filter(QStringLiteral("cross-validated error")).isEmpty());
    for (const QString& line : progress)
        QVERIFY2(line.contains(QStringLiteral("LeftWnd = RightWnd = ")) && line.contains(QStringLiteral("PolyOrder = ")),
                 qPrintable(line));
    const double start = libraryRmsecv(pls, librarySnvThenSG(p.calibrationX(), p.available(kSGDerivative)),
                                       p.calibrationY());
    const double found = libraryRmsecv(pls, librarySnvThenSG(p.calibrationX(), best), p.calibrationY());
    QVERIFY(std::isfinite(start) && std::isfinite(found));
    QVERIFY2(found <= start * (1 + 1e-12), qPrintable(QStringLiteral("%1 > %2").arg(found).arg(start)));
    // The derivative stays a first derivative.
    QCOMPARE(best->parmValue(QStringLiteral("DerivOrder")), 1.0);

    // Recover writes the optimised parameters into the chain.
    QVERIFY(p.step->RecoverParameter());
    auto* chainSG = qobject_cast<NodeCommand*>(p.step->getUserSelectedBatch()->GetChildren().last());
    for (const QString& key : {QStringLiteral("LeftWnd"), QStringLiteral("RightWnd"), QStringLiteral("PolyOrder")})
        QCOMPARE(chainSG->parmValue(key), best->parmValue(key));
}

void TestStepPretreat::cancelDuringSearchKeepsTheStep()
{
    PretreatProject p;
    StepSearch::projectModelCommand(p.info, true);
    p.step->getUserSelectedBatch()->PushBackChildNode(p.available(kSNV)->Clone());
    p.step->getRecommendedMethods()->PushBackChildNode(p.available(kMSC)->Clone());
    p.step->setSearchMode(Pattern_Pretreat::RecommendMethods);
    p.step->setSearchCandidates({kSNV, kMSC, kSGDerivative});
    // At the second report the run is paused, and cancelled while paused.
    KVB_OrvaneDLL_Control_Data control;
    std::thread canceller;
    int reports = 0;
    connect(p.step, &NodeBase::reportMsg2, this, [&] {
        if (++reports == 2) {
            control.setPause(true);
            canceller = std::thread([&control] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                control.setCancel(true);
            });
        }
    }, Qt::DirectConnection);
    const int code = runStepSearch(p, control);
    if (canceller.joinable())
        canceller.join();
    QVERIFY(code != 0);
    QCOMPARE(reports, 2);
    QCOMPARE(p.chainNames(p.step->getRecommendedMethods()), QStringList{kMSC});
    QCOMPARE(p.chainNames(p.step->getUserSelectedBatch()), QStringList{kSNV});
}

// The search reads what prepareSearch copied: the project changing after
// it (the chain, the model command, the calibration set itself) changes
// nothing of the run. Without those copies it refuses, saying why.
void TestStepPretreat::searchReadsTheCopiesTakenBeforeIt()
{
    PretreatProject p;
    NodeCommandModel* pls = StepSearch::projectModelCommand(p.info, true);
    p.step->getUserSelectedBatch()->PushBackChildNode(p.available(kSNV)->Clone());
    p.step->getUserSelectedBatch()->PushBackChildNode(p.available(kSGDerivative)->Clone());
    p.step->setSearchMode(Pattern_Pretreat::OptimizeParameters);
    p.step->prepareSearch();
    const ModelParms asCopied = pls->parms();
    ModelParms fewer = asCopied;
    fewer.maxPC = 1;
    QVERIFY(pls->setParms(fewer));
    p.step->getUserSelectedBatch()->RemoveAllChildren();
    p.gasoline->RemoveChildNode(p.step->getCalibrationMatrixRowSet());
    QVERIFY(!p.step->getCalibrationMatrixRowSet());

    NodeBase* parent = p.step->GetParent();
    NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    batch.PushBackChildNode(p.step);
    QStringList said;
    connect(&batch, &NodeBase::reportMsg, this, [&said](QSharedPointer<Msg> m) { said << m->text(); },
            Qt::DirectConnection);
    KVB_OrvaneDLL_Control_Data control;
    QCOMPARE(batch.doPSO(control), 0);
    auto* best = qobject_cast<NodeCommand*>(
        p.step->getOptimizedParameters()->GetSubNode(NodeType::CommandPretreatDerivativeSG, false));
    QVERIFY(best);
    // Judged by the model as it was copied: the error the search tells is
    // the library's with the components the command had then.
    const QRegularExpression told(QStringLiteral("cross-validated error ([-+.0-9eE]+)\\)"));
    const QRegularExpressionMatch m = told.match(said.value(said.size() - 1));
    QVERIFY2(m.hasMatch(), qPrintable(said.join(QLatin1Char('|'))));
    const double error = m.captured(1).toDouble();
    QVERIFY(pls->setParms(asCopied));
    const double expected = libraryRmsecv(pls, librarySnvThenSG(p.calibrationX(), best), p.calibrationY());
    QVERIFY2(std::abs(error - expected) <= 1e-5 * expected, qPrintable(QStringLiteral("%1 %2").arg(error).arg(expected)));
    QVERIFY(pls->setParms(fewer));
    QVERIFY(libraryRmsecv(pls, librarySnvThenSG(p.calibrationX(), best), p.calibrationY()) > expected * 1.01);

    // Without the copies: refused, saying why.
    p.step->endSearch();
    said.clear();
    QCOMPARE(batch.doPSO(control), -1);
    QCOMPARE(said, QStringList{QStringLiteral("The search has no copy of the data to work on.")});
    parent->PushBackChildNode(p.step);
}

// Optimize Parameter and Compute Pretreat with a plot window of the data
// open, the GUI thread doing meanwhile what the window's queued slots do and
// what that sets off (the data's views rebuilding and reading the
// calibration set). Each run keeps to copies taken before it; what the
// chain's MSC fitted in the run comes back to the chain and to the batch
// the output keeps.
void TestStepPretreat::runsWithThePlotWindowOpen()
{
    PretreatProject p;
    StepSearch::projectModelCommand(p.info, true);
    auto* spectra = new NodeMatrixRowSetPlot(QStringLiteral("Spectra"), PlotRowFirst, PlotLine, p.gasoline,
                                             p.gasoline->getRowGUIDs(),
                                             p.gasoline->GetSubNode(NodeType::FolderPlots, true));
    MdiChildMatrixPlot window(spectra);
    window.show();
    MW_Pretreat page(nullptr, p.step);
    page.resize(1200, 800);
    page.show();
    addToChain(page, kMSC);
    addToChain(page, kSGDerivative);
    RunDisturbance gui;
    gui.watch(&p.project);
    auto* calibration = qobject_cast<NodeMatrixSubSet*>(p.step->getCalibrationMatrixRowSet());
    gui.extra = [&p, calibration] {
        emit p.gasoline->updataModel(p.gasoline);
        QVERIFY(calibration->getMatRowNum() == 40);
    };

    QTest::mouseClick(page.button(QStringLiteral("Optimize Parameter")), Qt::LeftButton);
    QVERIFY(p.step->getOptimizedParameters()->GetSubNode(NodeType::CommandPretreatDerivativeSG, false));
    QVERIFY(page.button(QStringLiteral("Recover Parameter"))->isEnabled());
    QTest::mouseClick(page.button(QStringLiteral("Compute Pretreat")), Qt::LeftButton);
    NodeMatrix* out = p.output();
    QVERIFY(out);
    QCOMPARE(gui.runs, 2);
    QVERIFY(gui.pokes > 0);
    QCOMPARE(gui.offThread.load(), 0);

    // MSC's reference spectrum: in the chain and in the output's batch.
    auto* chainMsc = qobject_cast<NodeCommandPretreat*>(p.step->getUserSelectedBatch()->GetChildren().value(0));
    QVERIFY(chainMsc && chainMsc->hasFitted());
    auto* made = out->GetSubNode(NodeType::BatchTreatment, false);
    QVERIFY(made);
    auto* keptMsc = qobject_cast<NodeCommandPretreat*>(made->GetChildren().value(0));
    QVERIFY(keptMsc && keptMsc->hasFitted());
    // The batch treats the calibration rows as new samples the same way.
    std::unique_ptr<NodeMatrix> again(new NodeMatrix(QStringLiteral("again"), p.calibrationX(), false, false));
    KVB_OrvaneDLL_Control_Data control;
    for (NodeBase* c : made->GetChildren())
        QCOMPARE(qobject_cast<NodeCommandPretreat*>(c)->applyFitted(again.get(), {}, control), 0);
    QVERIFY(arma::approx_equal(*again->getMat(), *out->getMat(), "absdiff", 1e-10));
}

// As a user goes: a chain of two, a recommendation among two candidates,
// an optimisation of what it found, and Compute Pretreat, each a click on
// the next button with nothing chosen in between. A search rewrites the
// chain: the panel that edited its old commands is gone (or rebuilt for
// the method still current), and the chain can be optimised or computed
// at once.
void TestStepPretreat::searchesLeaveTheChainReadyToCompute()
{
    PretreatProject p;
    StepSearch::projectModelCommand(p.info, true);
    MW_Pretreat page(nullptr, p.step);
    page.resize(1200, 800);
    page.show();
    addToChain(page, kMSC);
    addToChain(page, kSGDerivative);
    QVERIFY(page.parameterPanel());
    QPushButton* optimize = page.button(QStringLiteral("Optimize Parameter"));
    QPushButton* compute = page.button(QStringLiteral("Compute Pretreat"));

    const auto readyAfterSearch = [&](const char* what) {
        QVERIFY2(page.chosenList()->count() > 0, what);
        QVERIFY2(optimize->isEnabled(), what);
        QVERIFY2(compute->isEnabled(), what);
        // A panel only for the method that is current, of the new chain.
        QListWidgetItem* current = page.chosenList()->currentItem();
        QCOMPARE(page.parameterPanel() != nullptr, current != nullptr);
        QCOMPARE(p.chainNames(p.step->getUserSelectedBatch()).size(), page.chosenList()->count());
    };

    selectAvailable(page, {kSNV, kMSC});
    QVERIFY(page.button(QStringLiteral("Recommend Method"))->isEnabled());
    QTest::mouseClick(page.button(QStringLiteral("Recommend Method")), Qt::LeftButton);
    QVERIFY(page.button(QStringLiteral("Recover Method"))->isEnabled());
    readyAfterSearch("after Recommend Method");

    QTest::mouseClick(optimize, Qt::LeftButton);
    QVERIFY(page.button(QStringLiteral("Recover Parameter"))->isEnabled());
    readyAfterSearch("after Optimize Parameter");

    QTest::mouseClick(compute, Qt::LeftButton);
    QVERIFY(p.output());
    QVERIFY(page.button(QStringLiteral("Next Step"))->isEnabled());
}

void TestStepPretreat::pcaProjectHasNoSearch()
{
    PretreatProject p(NodeType::ModelPCA);
    MW_Pretreat page(nullptr, p.step);
    selectAvailable(page, {kSNV, kMSC});
    addToChain(page, kSNV);
    for (const QString& text : {QStringLiteral("Recommend Method"), QStringLiteral("Optimize Parameter")}) {
        QPushButton* b = page.button(text);
        QVERIFY2(!b->isEnabled(), qPrintable(text));
        QCOMPARE(b->toolTip(), QStringLiteral("A PCA model has no y to judge pretreatments by."));
    }
    // The node library refuses as well.
    p.step->setSearchMode(Pattern_Pretreat::OptimizeParameters);
    KVB_OrvaneDLL_Control_Data control;
    QCOMPARE(runStepSearch(p, control), -1);
    QVERIFY(page.button(QStringLiteral("Compute Pretreat"))->isEnabled());
}

void TestStepPretreat::validationProjectStaysLocked()
{
    PretreatProject p(NodeType::ModelPLS, 4);
    MW_Pretreat page(nullptr, p.step);
    selectAvailable(page, {kSNV, kMSC});
    selectAvailable(page, {kSNV});
    page.slot_isDisableAddBtn();
    for (QPushButton* b : page.findChildren<QPushButton*>()) {
        const bool open = b->text() == QStringLiteral("Default Parameter Set")
                          || b->text() == QStringLiteral("Model Parameter Set");
        QCOMPARE(b->isEnabled(), open);
    }
}

// "Model Parameter Set" opens the parameter dialog of the project's model
// kind on the project's model command (made of that kind when the project
// has none yet); cancelling it keeps the stored search results.
void TestStepPretreat::modelParameterDialogOpensFromThePage()
{
    PretreatProject p(NodeType::ModelPLS, 2);
    MW_Pretreat page(nullptr, p.step);
    QString opened;
    ModalDriver driver;
    driver.then([&opened](QWidget* w) {
        opened = QString::fromLatin1(w->metaObject()->className());
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
    });
    QTest::mouseClick(page.button(QStringLiteral("Model Parameter Set")), Qt::LeftButton);
    QVERIFY(driver.done());
    QCOMPARE(opened, QStringLiteral("ModelParameterDlg_PLS"));
    NodeCommandModel* command = StepSearch::projectModelCommand(p.info, false);
    QVERIFY(command);
    QCOMPARE(command->GetNodeType(), Pattern_Modeling::modelCommandType(NodeType::ModelPLS));
}

void TestStepPretreat::defaultsDialogWritesOnApplyOnly()
{
    PretreatProject p;
    NodeBatchTreatment* set = p.step->getAvailableMethods();
    const int methods = set->GetChildren().size();
    PretreatDefaultParametersSettingDlg dlg(set);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Pretreat Default Parameters Setting"));
    QCOMPARE(dlg.methodList()->count(), methods);
    QVERIFY(dlg.parameterPanel());
    dlg.methodList()->setCurrentRow(6);
    dlg.show();
    grabTo(&dlg, QStringLiteral("pretreat_defaults"));
    auto copyOf = [&](const QString& name) -> NodeCommand* {
        for (NodeBase* c : dlg.workingCopy()->GetChildren())
            if (c->GetName() == name)
                return qobject_cast<NodeCommand*>(c);
        return nullptr;
    };
    // Two methods edited, one Apply.
    QVERIFY(copyOf(kSGDerivative)->setParmValue(QStringLiteral("LeftWnd"), 11).isEmpty());
    QVERIFY(copyOf(QStringLiteral("Savitzky-Golay Smoothing"))->setParmValue(QStringLiteral("RightWnd"), 5).isEmpty());
    QTest::mouseClick(buttonWithText(&dlg, QStringLiteral("Apply")), Qt::LeftButton);
    QCOMPARE(p.available(kSGDerivative)->parmValue(QStringLiteral("LeftWnd")), 11.0);
    QCOMPARE(p.available(QStringLiteral("Savitzky-Golay Smoothing"))->parmValue(QStringLiteral("RightWnd")), 5.0);
    QCOMPARE(set->GetChildren().size(), methods);
    QVERIFY(p.step->getAvailableMethods() == set);

    // Later edits are lost with Cancel.
    QVERIFY(copyOf(kSGDerivative)->setParmValue(QStringLiteral("LeftWnd"), 3).isEmpty());
    QTest::mouseClick(buttonWithText(&dlg, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(p.available(kSGDerivative)->parmValue(QStringLiteral("LeftWnd")), 11.0);
}

void TestStepPretreat::defaultsDialogOfAnEmptySet()
{
    NodeBatchTreatment empty(QStringLiteral("none"));
    PretreatDefaultParametersSettingDlg dlg(&empty);
    QCOMPARE(dlg.methodList()->count(), 0);
    QVERIFY(!dlg.parameterPanel());
}

QTEST_MAIN(TestStepPretreat)
#include "test_step_pretreat.moc"
