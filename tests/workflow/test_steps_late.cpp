// The late workflow steps on gasoline: the modelling page (step 6), the
// validation page (step 7) and the new-sample validation and prediction pages
// (step 8), each built from a project whose earlier steps are set up directly
// (a calibration and a validation set, a matrix pretreated with SNV and a
// Savitzky-Golay derivative that carries the chain that made it).
#include <QtTest>

#include <QComboBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "support/BoxCatcher.h"
#include "support/RunnerWatch.h"
#include "batch/BatchRunnerBase.h"
#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "app/ProgramRegistries.h"
#include "base/MdiChild.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "tables/MdiChildMatrix.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Prediction4New.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "nodes/workflow/Pattern_Validation.h"
#include "nodes/workflow/Pattern_Validation4New.h"
#include "nodes/workflow/Pattern_VariableSelection.h"
#include "ribbon/RibbonStyle.h"
#include "workflow/MW_Modeling.h"
#include "workflow/MW_Prediction4New.h"
#include "workflow/MW_Validation.h"
#include "workflow/MW_Validation4New.h"
#include "workflow/tabs/ResultTabFactory.h"
#include "workflow/tabs/ResultTabWidgetBase.h"
#include "workflow/StepNodeFactory.h"

using namespace KVB::Interfaces;

namespace {

const QString kOctane = QStringLiteral("octane");

// SNV, then the first Savitzky-Golay derivative (window 7 + 1 + 7, order 2).
NodeBatchTreatment* pretreatChain(const QString& name = QStringLiteral("Pretreatment"))
{
    auto* batch = new NodeBatchTreatment(name);
    new NodeCommandPretreatSNV(batch);
    auto* sg = new NodeCommandPretreatDerivativeSG(batch);
    sg->setParm(7, 7, 2, 1);
    return batch;
}

NodeMatrix* tagged(NodeBase* node, int folder, const char* tag)
{
    NodeBase* f = folder == NodeType::FolderOverview
                      ? node->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false)
                      : node->GetSubNode(folder, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(NodeType::MatrixDataRef, QString::fromLatin1(tag), false))
             : nullptr;
}

// Equal values (to rounding), NaN where the other has NaN (statistics a
// kind of model leaves out).
bool sameMatrix(const NodeMatrix* a, const NodeMatrix* b)
{
    if (!a || !b || a->getMat()->n_elem == 0 || arma::size(*a->getMat()) != arma::size(*b->getMat()))
        return false;
    const arma::mat& x = *a->getMat();
    const arma::mat& y = *b->getMat();
    for (arma::uword i = 0; i < x.n_elem; ++i) {
        if (std::isnan(x(i)) || std::isnan(y(i))) {
            if (std::isnan(x(i)) != std::isnan(y(i)))
                return false;
        } else if (std::abs(x(i) - y(i)) > 1e-10 * std::max(1.0, std::abs(y(i)))) {
            return false;
        }
    }
    return true;
}

// A project as steps 1 to 4 leave it: gasoline at the root, every fourth
// sample in the validation set, the calibration set pretreated.
struct LateProject
{
    std::unique_ptr<NodeProject> root;
    Pattern_NodeProjectInfo* info = nullptr;
    NodeMatrix* raw = nullptr;
    NodeMatrixRowSet* calibration = nullptr;
    NodeMatrixRowSet* validation = nullptr;
    NodeMatrix* pretreated = nullptr;
    Pattern_SamplePartition* partition = nullptr;
    Pattern_Pretreat* pretreat = nullptr;

    explicit LateProject(int pattern = Pattern_NodeProjectInfo::PatternRegression, int kind = NodeType::ModelPLS)
    {
        root.reset(new NodeProject(QStringLiteral("late")));
        info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), pattern, kind, root.get());
        raw = TestFixtures::loadGasoline(root.get());
        if (!raw)
            return;
        QVector<int> cal, val;
        for (int i = 0; i < 60; ++i)
            (i % 4 == 3 ? val : cal) << i;
        NodeBase* sets = raw->GetSubNode(NodeType::FolderRowSets, true);
        calibration = new NodeMatrixRowSet(QStringLiteral("Calibration"), raw, cal, sets);
        validation = new NodeMatrixRowSet(QStringLiteral("Validation"), raw, val, sets);

        std::unique_ptr<NodeBatchTreatment> chain(pretreatChain());
        std::unique_ptr<NodeMatrix> calData(calibration->Convert2Matrix());
        NodeBase* out = nullptr;
        if (chain->Apply2Matrix(out, calData.get(), true, nullptr, nullptr, nullptr, nullptr, {kOctane},
                                KVB_OrvaneDLL_Control_Data()) != 0)
            return;
        pretreated = qobject_cast<NodeMatrix*>(out);
        pretreated->SetName(QStringLiteral("Pretreated"));
        pretreated->PushBackChildNode(chain->Clone());
        root->PushBackChildNode(pretreated);

        partition = new Pattern_SamplePartition(QStringLiteral("Sample Partition"), info);
        partition->set_CalibrationMatrix_guid(calibration->GetGUID());
        partition->set_ValidationMatrix_guid(validation->GetGUID());
        pretreat = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
        pretreat->get_CalibrationMatrixRowSet_FromProjectTree(calibration->GetGUID());
        for (NodeBase* c : chain->GetChildren())
            pretreat->getUserSelectedBatch()->PushBackChildNode(c->Clone());
        pretreat->setPretreatedMatrixGUID(pretreated->GetGUID());
        info->setCurrentStep(5);
    }

    bool ok() const { return pretreated != nullptr; }

    // The step node as the main window makes it.
    template <class Step>
    Step* step(int n)
    {
        QString failure;
        NodeBase* node = StepNodeFactory::instance().create(n, info, &failure);
        if (!failure.isEmpty())
            qWarning("step %d: %s", n, qPrintable(failure));
        info->setCurrentStep(n);
        return qobject_cast<Step*>(node);
    }

    // A second matrix of new samples: the last ten of gasoline, with or
    // without their octane.
    NodeMatrix* addNewSamples(bool withY)
    {
        const arma::mat data = raw->getMat()->rows(50, 59);
        const arma::mat Y = withY ? arma::mat(raw->getY()->rows(50, 59)) : arma::mat(10, 0);
        const QVector<QString> titles = withY ? QVector<QString>{kOctane} : QVector<QString>();
        auto* samples = new NodeMatrix(QStringLiteral("new samples"), nullptr);
        if (!samples->resetData(QStringLiteral("new samples"), data, {}, {}, {}, {}, {}, Y, titles,
                                arma::mat(raw->getRowX()), {QStringLiteral("Wavelength (nm)")}, root.get(), false)) {
            delete samples;
            return nullptr;
        }
        info->setNewSampleMatrixGUID(samples->GetGUID());
        return samples;
    }
};

// The whole chain as a library user runs it: SNV, the derivative and the
// default PLS command on the calibration set in one batch.
std::unique_ptr<NodeModelX> directModel(NodeMatrixRowSet* calibration)
{
    std::unique_ptr<NodeBatchTreatment> batch(pretreatChain());
    batch->PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
    std::unique_ptr<NodeMatrix> data(calibration->Convert2Matrix());
    NodeBase* out = nullptr;
    if (batch->Apply2Matrix(out, data.get(), true, nullptr, nullptr, nullptr, nullptr, {kOctane},
                            KVB_OrvaneDLL_Control_Data()) != 0)
        return nullptr;
    return std::unique_ptr<NodeModelX>(qobject_cast<NodeModelX*>(out));
}

// With LUMETRIX_GRAB_DIR set, saves a picture of the page there.
void grabIfAsked(QWidget* page, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    page->resize(1280, 820);
    page->show();
    QTest::qWait(200);
    page->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    page->hide();
}

} // namespace

class TestStepsLate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void modelingInputs_data();
    void modelingInputs();
    void modelingBuildsOnceAndMatchesTheLibrary();
    void modelLookupIgnoresStepModels();
    void modelingIgnoresModelsOfOtherData();
    void validationOnTheValidationSet();
    void newSampleSteps_data();
    void newSampleSteps();
    void storedResultsAreLookedUpByGUID();
    void failuresAndCancels();
    void walkSaveAndReopen();

private:
    QTemporaryDir m_settings;
};

void TestStepsLate::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QApplication::setStyle(new Qtitan::RibbonStyle);
    registerProgramParts();
}

// Step 6 models the variable-selected matrix of step 5; without a selection
// there, or without step 5, the pretreated matrix of step 4. Its batch
// holds one command of the project's model kind.
void TestStepsLate::modelingInputs_data()
{
    QTest::addColumn<int>("step5");   // 0 none, 1 without a selection, 2 with one
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::newRow("no step 5, PLS") << 0 << NodeType::ModelPLS << NodeType::CommandModelPLS;
    QTest::newRow("step 5 without selection, PCA") << 1 << NodeType::ModelPCA << NodeType::CommandModelPCA;
    QTest::newRow("selection, PLS-DA") << 2 << NodeType::ModelPLSDA << NodeType::CommandModelPLSDA;
    QTest::newRow("selection, SVR") << 2 << NodeType::ModelSVR << NodeType::CommandModelSVR;
}

void TestStepsLate::modelingInputs()
{
    QFETCH(int, step5);
    QFETCH(int, kind);
    QFETCH(int, command);
    LateProject p(Pattern_NodeProjectInfo::PatternRegression, kind);
    QVERIFY(p.ok());
    NodeBase* expected = p.pretreated;
    if (step5) {
        auto* vs = new Pattern_VariableSelection(QStringLiteral("Variable Selection"), p.info);
        vs->get_PretreatedMatrix_FromProjectTree(p.pretreated->GetGUID());
        if (step5 == 2) {
            auto* selected = qobject_cast<NodeMatrix*>(p.pretreated->Clone());
            p.root->PushBackChildNode(selected);
            vs->setVarSelectedMatrixGUID(selected->GetGUID());
            expected = selected;
        }
    }
    auto* modeling = p.step<Pattern_Modeling>(6);
    QVERIFY(modeling);
    QCOMPARE(modeling->getInputMatrix(), expected);
    QCOMPARE(modeling->getBatch()->GetChildren().size(), 1);
    QCOMPARE(modeling->getBatch()->GetChildren().first()->GetNodeType(), command);

    // A selection that names nothing refuses the step and leaves no node.
    if (step5 == 2) {
        modeling->GetParent()->RemoveChildNode(modeling);
        qobject_cast<Pattern_VariableSelection*>(p.info->GetSubNode(NodeType::StepVariableSelection, false))
            ->setVarSelectedMatrixGUID(QStringLiteral("{gone}"));
        QString failure;
        QVERIFY(!StepNodeFactory::instance().create(6, p.info, &failure));
        QVERIFY(failure.contains(QStringLiteral("get_VarSelectedMatrix_FromProjectTree({gone}) = NULL")));
        QVERIFY(!p.info->GetSubNode(NodeType::StepModeling, false));
    }
}

// The page builds the PLS model once, at the end of the root, with the
// cross-validated errors of the same chain run directly; created again it
// runs nothing.
void TestStepsLate::modelingBuildsOnceAndMatchesTheLibrary()
{
    LateProject p;
    QVERIFY(p.ok());
    auto* step = p.step<Pattern_Modeling>(6);
    QVERIFY(step);
    RunnerWatch watch;
    auto page = std::make_unique<MW_Modeling>(nullptr, step);
    QCOMPARE(watch.models, 1);
    NodeModelX* model = page->model();
    QVERIFY(model);
    QCOMPARE(model->GetNodeType(), NodeType::ModelPLS);
    QCOMPARE(p.root->GetChildren().last(), model);
    QCOMPARE(step->getModelGUID(), model->GetGUID());

    std::unique_ptr<NodeModelX> direct = directModel(p.calibration);
    QVERIFY(direct);
    QVERIFY(sameMatrix(tagged(model, NodeType::FolderOverview, "Prediction Diagnostics"),
                       tagged(direct.get(), NodeType::FolderOverview, "Prediction Diagnostics")));

    // The model's tabs: scores, predicted versus reference, diagnostics and
    // the further results, the first of them shown at once.
    QVERIFY(page->resultTabs());
    QTabWidget* tabs = page->resultTabs()->tabWidget();
    QCOMPARE(tabs->count(), 4);
    QVERIFY(qobject_cast<MdiChildMatrixPlot*>(tabs->widget(0)));
    QVERIFY(qobject_cast<MdiChildMatrixPlot*>(tabs->widget(1)));
    QVERIFY(qobject_cast<MdiChildMatrix*>(tabs->widget(2)));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Other Results"));
    QVERIFY(page->resultTabs()->resultChooser()->count() > 60);
    QVERIFY(page->resultTabs()->resultWindow());
    grabIfAsked(page.get(), QStringLiteral("step6_modeling"));

    // Buttons: Pre Step asks for step 5, Next Step for step 7.
    QSignalSpy asked(page.get(), &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
    page->findChild<QPushButton*>(QStringLiteral("previousStep"))->click();
    page->findChild<QPushButton*>(QStringLiteral("nextStep"))->click();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).at(0).toInt(), 5);
    QCOMPARE(asked.at(1).at(0).toInt(), 7);

    page.reset();
    const int children = p.root->GetChildren().size();
    MW_Modeling again(nullptr, step);
    QCOMPARE(watch.models, 1);
    QCOMPARE(again.model(), model);
    QCOMPARE(p.root->GetChildren().size(), children);
}

// The PCA models of steps 2 and 3 live under their step nodes: a PCA
// project's step 6 never takes them for its model. A PCA model shows no
// result windows.
void TestStepsLate::modelLookupIgnoresStepModels()
{
    LateProject p(Pattern_NodeProjectInfo::PatternRegression, NodeType::ModelPCA);
    QVERIFY(p.ok());
    {
        NodeBatchTreatment batch;
        batch.PushBackChildNode(NodeCommandModelPCA::createDefaultNode(nullptr));
        NodeBase* out = nullptr;
        QCOMPARE(batch.Apply2Matrix(out, p.pretreated, true, nullptr, nullptr, nullptr, nullptr, {},
                                    KVB_OrvaneDLL_Control_Data()),
                 0);
        QCOMPARE(out->GetNodeType(), NodeType::ModelPCA);
        p.partition->PushBackChildNode(out);
    }
    auto* step = p.step<Pattern_Modeling>(6);
    RunnerWatch watch;
    MW_Modeling page(nullptr, step);
    QCOMPARE(watch.models, 1);
    QVERIFY(page.model());
    QCOMPARE(page.model()->GetParent(), p.root.get());
    QVERIFY(!page.resultTabs());
}

// A PLS built from the tree's menu on the raw matrix is not the workflow's
// model: step 6 builds its own on the pretreated data, and step 7 validates
// that one, with the errors of the chain run directly. A step that names no
// model (an earlier file) finds its own again, never the other.
void TestStepsLate::modelingIgnoresModelsOfOtherData()
{
    LateProject p;
    QVERIFY(p.ok());
    NodeBase* treeBuilt = nullptr;
    {
        NodeBatchTreatment batch;
        batch.PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
        QCOMPARE(batch.Apply2Matrix(treeBuilt, p.raw, true, nullptr, nullptr, nullptr, nullptr, {kOctane},
                                    KVB_OrvaneDLL_Control_Data()),
                 0);
        QCOMPARE(treeBuilt->GetNodeType(), NodeType::ModelPLS);
        p.root->PushBackChildNode(treeBuilt);
    }
    auto* step = p.step<Pattern_Modeling>(6);
    RunnerWatch watch;
    auto modeling = std::make_unique<MW_Modeling>(nullptr, step);
    QCOMPARE(watch.models, 1);
    NodeModelX* model = modeling->model();
    QVERIFY(model && model != treeBuilt);
    QCOMPARE(step->getModelGUID(), model->GetGUID());
    // Named for its method and its data, unlike the other model of the method.
    QCOMPARE(model->GetName(), QStringLiteral("%1 (Pretreated)").arg(treeBuilt->GetName()));

    MW_Validation validation(nullptr, p.step<Pattern_Validation>(7));
    QVERIFY(validation.validation());
    std::unique_ptr<NodeModelX> direct = directModel(p.calibration);
    std::unique_ptr<NodeBatchTreatment> chain(pretreatChain());
    std::unique_ptr<NodeMatrix> samples(p.validation->Convert2Matrix());
    NodeBatchTreatment4NewSample runner;
    NodeBase* out = nullptr;
    QCOMPARE(runner.Apply2Matrix(direct.get(), chain.get(), out, samples.get(), true, {kOctane},
                                 KVB_OrvaneDLL_Control_Data()),
             0);
    std::unique_ptr<NodeBase> expected(out);
    QVERIFY(sameMatrix(tagged(validation.validation(), NodeType::FolderOverview, "Prediction Diagnostics"),
                       tagged(expected.get(), NodeType::FolderOverview, "Prediction Diagnostics")));

    modeling.reset();
    step->setModelGUID(QString());
    MW_Modeling again(nullptr, step);
    QCOMPARE(watch.models, 1);
    QCOMPARE(again.model(), model);
}

// Step 7 applies the model after the chain that made its data to the
// validation set: the errors of a direct prediction; created again it runs
// nothing. Its Next Step is hidden.
void TestStepsLate::validationOnTheValidationSet()
{
    LateProject p;
    QVERIFY(p.ok());
    RunnerWatch watch;
    MW_Modeling modeling(nullptr, p.step<Pattern_Modeling>(6));
    QVERIFY(modeling.model());
    auto* step = p.step<Pattern_Validation>(7);
    QVERIFY(step);
    QCOMPARE(step->getModel(), modeling.model());
    QCOMPARE(step->getInputData(), p.validation);
    QCOMPARE(step->getBatch()->GetChildren().size(), 2);

    auto page = std::make_unique<MW_Validation>(nullptr, step);
    QCOMPARE(watch.applications, 1);
    NodeBase* validation = page->validation();
    QVERIFY(qobject_cast<NodeValidation*>(validation));
    QCOMPARE(validation->GetNodeType(), NodeType::ValidationPLS);
    QCOMPARE(p.root->GetChildren().last(), validation);
    QCOMPARE(step->getResultGUID(), validation->GetGUID());
    QCOMPARE(int(tagged(validation, NodeType::FolderResults, "Y Predicted")->getMat()->n_rows), 15);
    QVERIFY(page->resultTabs() && page->resultTabs()->tabWidget()->count() > 0);
    QVERIFY(page->findChild<QPushButton*>(QStringLiteral("nextStep"))->isHidden());
    grabIfAsked(page.get(), QStringLiteral("step7_validation"));

    // The same prediction through the library.
    std::unique_ptr<NodeModelX> direct = directModel(p.calibration);
    std::unique_ptr<NodeBatchTreatment> chain(pretreatChain());
    std::unique_ptr<NodeMatrix> samples(p.validation->Convert2Matrix());
    NodeBatchTreatment4NewSample runner;
    NodeBase* out = nullptr;
    QCOMPARE(runner.Apply2Matrix(direct.get(), chain.get(), out, samples.get(), true, {kOctane},
                                 KVB_OrvaneDLL_Control_Data()),
             0);
    std::unique_ptr<NodeBase> expected(out);
    QVERIFY(sameMatrix(tagged(validation, NodeType::FolderOverview, "Prediction Diagnostics"),
                       tagged(expected.get(), NodeType::FolderOverview, "Prediction Diagnostics")));

    page.reset();
    MW_Validation again(nullptr, step);
    QCOMPARE(watch.applications, 1);
    QCOMPARE(again.validation(), validation);
}

// Step 8 of a validation and of a prediction project: one run, the result at
// the end of the root; created again it runs nothing; Next Step asks for
// nothing.
void TestStepsLate::newSampleSteps_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("resultType");
    QTest::newRow("validation") << int(Pattern_NodeProjectInfo::PatternValidationRegression)
                                << NodeType::ValidationPLS;
    QTest::newRow("prediction") << int(Pattern_NodeProjectInfo::PatternPredictionRegression)
                                << NodeType::PredictionPLS;
}

void TestStepsLate::newSampleSteps()
{
    QFETCH(int, pattern);
    QFETCH(int, resultType);
    const bool validating = pattern == Pattern_NodeProjectInfo::PatternValidationRegression;
    LateProject p(pattern);
    QVERIFY(p.ok());
    RunnerWatch watch;
    MW_Modeling modeling(nullptr, p.step<Pattern_Modeling>(6));
    QVERIFY(modeling.model());
    NodeMatrix* samples = p.addNewSamples(validating);

    auto* step = p.step<Pattern_ModelApplyBase>(8);
    QVERIFY(step);
    QCOMPARE(step->GetNodeType(), validating ? NodeType::StepValidation4New : NodeType::StepPrediction4New);
    QCOMPARE(step->getInputData(), samples);

    std::unique_ptr<MainWindowChild> page;
    auto result = [&]() -> NodeBase* {
        if (validating)
            return static_cast<MW_Validation4New*>(page.get())->validation();
        return static_cast<MW_Prediction4New*>(page.get())->prediction();
    };
    auto make = [&] {
        if (validating)
            page.reset(new MW_Validation4New(nullptr, static_cast<Pattern_Validation4New*>(step)));
        else
            page.reset(new MW_Prediction4New(nullptr, static_cast<Pattern_Prediction4New*>(step)));
    };
    make();
    QCOMPARE(watch.applications, 1);
    NodeBase* made = result();
    QVERIFY(made);
    QCOMPARE(made->GetNodeType(), resultType);
    QCOMPARE(p.root->GetChildren().last(), made);
    QCOMPARE(step->getResultGUID(), made->GetGUID());
    QCOMPARE(int(tagged(made, NodeType::FolderResults, "Y Predicted")->getMat()->n_rows), 10);
    grabIfAsked(page.get(), validating ? QStringLiteral("step8_validation") : QStringLiteral("step8_prediction"));

    // A project opened for new samples shows the earlier steps read-only, and
    // this one's buttons disabled too; Next Step asks for no step 9.
    QVERIFY(!page->findChild<QPushButton*>(QStringLiteral("nextStep"))->isEnabled());
    QVERIFY(!page->findChild<QPushButton*>(QStringLiteral("previousStep"))->isEnabled());
    QSignalSpy asked(page.get(), &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
    QVERIFY(QMetaObject::invokeMethod(page.get(), "slot_NextPageBtn_clicked"));
    QCOMPARE(asked.size(), 0);
    QCOMPARE(p.info->getCurrentStep(), 8);

    page.reset();
    make();
    QCOMPARE(watch.applications, 1);
    QCOMPARE(result(), made);
}

// Step 7 and step 8 each find their own validation by its GUID. A file
// that recorded no GUID falls back to the root: step 7 to the first
// validation no other step made, step 8 to the last of at least two.
void TestStepsLate::storedResultsAreLookedUpByGUID()
{
    LateProject p(Pattern_NodeProjectInfo::PatternValidationRegression);
    QVERIFY(p.ok());
    RunnerWatch watch;
    MW_Modeling modeling(nullptr, p.step<Pattern_Modeling>(6));
    p.addNewSamples(true);

    // Step 8 before step 7: step 7 must not take step 8's validation.
    auto* step8 = p.step<Pattern_Validation4New>(8);
    NodeBase* eighth = MW_Validation4New(nullptr, step8).validation();
    QVERIFY(eighth);
    auto* step7 = p.step<Pattern_Validation>(7);
    NodeBase* seventh = MW_Validation(nullptr, step7).validation();
    QVERIFY(seventh && seventh != eighth);
    QCOMPARE(watch.applications, 2);
    QCOMPARE(MW_Validation(nullptr, step7).validation(), seventh);
    QCOMPARE(MW_Validation4New(nullptr, step8).validation(), eighth);
    QCOMPARE(watch.applications, 2);

    // Files that kept no result GUIDs: the order of the root decides.
    step7->setResultGUID(QString());
    step8->setResultGUID(QString());
    QCOMPARE(MW_Validation(nullptr, step7).validation(), eighth);
    QCOMPARE(MW_Validation4New(nullptr, step8).validation(), seventh);
    QCOMPARE(watch.applications, 2);
}

// A run that gives no model tells "Calculation Failed" with the reason and
// adds nothing; a cancelled run tells nothing and adds nothing; the step's model GUID stays.
void TestStepsLate::failuresAndCancels()
{
    for (bool cancel : {false, true}) {
        LateProject p;
        QVERIFY(p.ok());
        // Without y the PLS command cannot fit.
        const arma::mat X(p.pretreated->getRowX());
        QVERIFY(p.pretreated->resetData(QString(), arma::mat(*p.pretreated->getMat()), {}, {}, {}, {}, {},
                                        arma::mat(p.pretreated->getMat()->n_rows, 0), {}, X, {}, nullptr, false));
        auto* step = p.step<Pattern_Modeling>(6);
        step->setModelGUID(QStringLiteral("{earlier}"));
        const int children = p.root->GetChildren().size();
        RunnerWatch watch;
        watch.cancel = cancel;
        BoxCatcher boxes;
        MW_Modeling page(nullptr, step);
        QCOMPARE(watch.models, 1);
        QVERIFY(!page.model());
        QVERIFY(!page.resultTabs());
        QCOMPARE(p.root->GetChildren().size(), children);
        QCOMPARE(step->getModelGUID(), QStringLiteral("{earlier}"));
        QCOMPARE(boxes.texts, cancel ? QStringList() : QStringList{QStringLiteral("Calculation Failed")});
        // Under it, why the command refused (named by the command).
        if (!cancel)
            QVERIFY2(boxes.informative.first().startsWith(step->getBatch()->GetChildren().first()->GetName()
                                                          + QStringLiteral(": ")),
                     qPrintable(boxes.informative.first()));
    }

    // New samples that do not fit the model: the runner leaves it to the
    // page, which says so; nothing is added.
    {
        LateProject p(Pattern_NodeProjectInfo::PatternPredictionRegression);
        QVERIFY(p.ok());
        RunnerWatch watch;
        MW_Modeling modeling(nullptr, p.step<Pattern_Modeling>(6));
        QVERIFY(modeling.model());
        NodeMatrix* samples = p.addNewSamples(false);
        QVERIFY(samples->resetData(QString(), arma::mat(samples->getMat()->cols(0, 299)), {}, {}, {}, {}, {},
                                   arma::mat(10, 0), {}, arma::mat(samples->getRowX().cols(0, 299)), {}, nullptr,
                                   false));
        auto* step = p.step<Pattern_Prediction4New>(8);
        const int children = p.root->GetChildren().size();
        BoxCatcher boxes;
        MW_Prediction4New page(nullptr, step);
        QCOMPARE(watch.applications, 1);
        QVERIFY(!page.prediction());
        QCOMPARE(p.root->GetChildren().size(), children);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Data not Matched with the Model!")});
    }

    // A cancelled validation adds nothing either.
    LateProject p;
    QVERIFY(p.ok());
    RunnerWatch watch;
    MW_Modeling modeling(nullptr, p.step<Pattern_Modeling>(6));
    QVERIFY(modeling.model());
    auto* step = p.step<Pattern_Validation>(7);
    const int children = p.root->GetChildren().size();
    watch.cancel = true;
    MW_Validation page(nullptr, step);
    QVERIFY(!page.validation());
    QCOMPARE(p.root->GetChildren().size(), children);
    QVERIFY(step->getResultGUID().isEmpty());
}

// Through the main window: steps 6 and 7 from the step buttons and Next
// Step, then the project saved and opened again: every page back, with its
// result, and nothing computed again.
void TestStepsLate::walkSaveAndReopen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("late.nzk"));
    {
        LateProject p;
        QVERIFY(p.ok());
        QVERIFY(ProjectFile::save(p.root.get(), path).ok());
    }
    RunnerWatch watch;
    {
        MainWindowNew w(path);
        const int before = w.stepPages().size();
        QMetaObject::invokeMethod(&w, "slot_StepButtonGroup_onclicked", Q_ARG(int, 6));
        auto* modeling = qobject_cast<MW_Modeling*>(w.stepPages().value(before));
        QVERIFY(modeling && modeling->model());
        modeling->findChild<QPushButton*>(QStringLiteral("nextStep"))->click();
        auto* validation = qobject_cast<MW_Validation*>(w.stepPages().value(before + 1));
        QVERIFY(validation && validation->validation());
        QCOMPARE(w.centralTabs()->currentWidget(), validation);
        QCOMPARE(watch.runs(), 2);
        QVERIFY(ProjectFile::save(w.project(), path).ok());
    }
    MainWindowNew w(path);
    QCOMPARE(watch.runs(), 2);
    MW_Modeling* modeling = nullptr;
    MW_Validation* validation = nullptr;
    for (MainWindowChild* page : w.stepPages()) {
        if (auto* m = qobject_cast<MW_Modeling*>(page))
            modeling = m;
        if (auto* v = qobject_cast<MW_Validation*>(page))
            validation = v;
    }
    QVERIFY(modeling && modeling->model() && modeling->resultTabs());
    QVERIFY(validation && validation->validation() && validation->resultTabs());
    QCOMPARE(w.centralTabs()->currentWidget(), validation);
    auto* step = qobject_cast<Pattern_Modeling*>(modeling->stepNode());
    QCOMPARE(step->getModelGUID(), modeling->model()->GetGUID());
    // One model and one validation in the project.
    int models = 0, validations = 0;
    for (NodeBase* c : w.project()->GetChildren()) {
        models += qobject_cast<NodeModelX*>(c) ? 1 : 0;
        validations += qobject_cast<NodeValidation*>(c) ? 1 : 0;
    }
    QCOMPARE(models, 1);
    QCOMPARE(validations, 1);
}

QTEST_MAIN(TestStepsLate)
#include "test_steps_late.moc"
