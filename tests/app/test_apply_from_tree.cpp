// Models applied to other samples as a user applies them from the main
// window, in English and in Chinese: a PLS model set up from the tree's
// Modeling menu with a validation set chosen in its dialog (the same
// figures as the model validated from its node's menu afterwards); stored
// MLR, KNN, PCA and K-means models validated or predicted from their nodes'
// menus (an HCA model refused there with its reason); a batch of a
// pretreatment and a model applied with a validation and a prediction set;
// models built on pretreated data through each launcher keep the methods
// that made their data, and treat raw samples with them.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

#include "support/BoxCatcher.h"
#include "support/DialogWatch.h"
#include "support/RunnerWatch.h"
#include "support/TestFixtures.h"
#include "support/Tolerance.h"
#include "app/MainWindowNew.h"
#include "app/ModelApplyLaunchers.h"
#include "app/StartUp.h"
#include "base/WindowFactory.h"
#include "base/MdiChild.h"
#include "batch/batchDlg.h"
#include "modeling/ModelBaseDialog.h"
#include "modeling/ModelDlg_PLS.h"
#include "modeling/ModelModifyDialog.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelClustering.h"
#include "nodes/models/NodeModelMLR.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "params/MethodRegistry.h"
#include "predict/predictBaseDlg.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

using TestFixtures::rowsOf;

QVector<int> range(int first, int last)
{
    QVector<int> v;
    for (int i = first; i <= last; ++i)
        v << i;
    return v;
}

// Every 20th gasoline wavelength and, beside octane, a class column
// (octane above its median or not).
NodeMatrix* narrow(const NodeMatrix& all, const QString& name)
{
    const arma::mat& X = *all.getMat();
    const arma::uvec cols = arma::regspace<arma::uvec>(0, 20, X.n_cols - 1);
    const arma::vec octane = all.getY()->col(0);
    const arma::vec cls = arma::conv_to<arma::vec>::from(octane > arma::median(octane)) + 1.0;
    auto* m = new NodeMatrix(name);
    if (!m->resetData(name, X.cols(cols), {}, {}, {}, {}, {}, arma::join_rows(octane, cls),
                      {QStringLiteral("octane"), QStringLiteral("class")}, arma::mat(), {}, nullptr, false)) {
        delete m;
        return nullptr;
    }
    return m;
}

NodeBase* fit(NodeMatrix* x, NodeCommandModel* command, const QStringList& yNames)
{
    NodeBatchTreatment batch;
    batch.PushBackChildNode(command);
    NodeBase* out = nullptr;
    if (batch.Apply2Matrix(out, x, false, nullptr, nullptr, nullptr, nullptr, yNames, KVB_OrvaneDLL_Control_Data())
        != 0) {
        delete out;
        return nullptr;
    }
    return out;
}

NodeMatrix* tagged(const NodeBase* node, int folder, const QString& tag)
{
    const NodeBase* f = folder == 0x100 ? node->GetSubNodeByTag(0x100, QStringLiteral("Overview"), false)
                                        : const_cast<NodeBase*>(node)->GetSubNode(folder, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(0x207, tag, false)) : nullptr;
}

QList<NodeNewSampleResult*> newSampleChildren(const NodeBase* node)
{
    QList<NodeNewSampleResult*> out;
    for (NodeBase* c : node->GetChildren())
        if (auto* r = qobject_cast<NodeNewSampleResult*>(c))
            out << r;
    return out;
}

QMenu* subMenu(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == text)
            return a->menu();
    return nullptr;
}

// The gasoline spectra treated by MSC, Savitzky-Golay smoothing and a
// Savitzky-Golay first derivative by a batch run, which records those
// methods (as fitted) in a batch under the new matrix.
NodeMatrix* pretreated(NodeMatrix& raw)
{
    NodeBatchTreatment chain(QStringLiteral("Pretreatment Batch"));
    auto* msc = new NodeCommandPretreatMSC(&chain);
    auto* smooth = new NodeCommandPretreatSmoothingSG(&chain);
    auto* derivative = new NodeCommandPretreatDerivativeSG(&chain);
    if (!msc->setParm(CDataPretreat::MSCFull) || !smooth->setParm(3, 3, 2) || !derivative->setParm(3, 3, 2, 1))
        return nullptr;
    NodeBase* out = nullptr;
    if (chain.Apply2Matrix(out, &raw, false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                           KVB_OrvaneDLL_Control_Data()) != 0) {
        delete out;
        return nullptr;
    }
    auto* m = qobject_cast<NodeMatrix*>(out);
    NodeBase* record = m ? m->GetSubNode(NodeType::BatchTreatment, false) : nullptr;
    if (!record || record->GetChildren().size() != 3) {
        delete out;
        return nullptr;
    }
    m->SetName(QStringLiteral("Pretreated Calibration Set"));
    return m;
}

// The names of the methods a model keeps with its data.
QStringList dataMethods(NodeBase* model)
{
    NodeBase* folder = model->GetSubNode(NodeType::FolderData, false);
    NodeBase* data = folder && !folder->GetChildren().isEmpty() ? folder->GetChildren().first() : nullptr;
    NodeBase* batch = data ? data->GetSubNode(NodeType::BatchTreatment, false) : nullptr;
    QStringList names;
    for (NodeBase* c : batch ? batch->GetChildren() : QList<NodeBase*>())
        names << c->GetName();
    return names;
}

// The entries of the "Validation and Prediction" sub-menu, in order.
enum NewSampleEntry { RegressionValidation, ClassificationValidation, RegressionPrediction,
                      ClassificationPrediction, ExploratoryPrediction };

} // namespace

class TestApplyFromTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void setUpValidationAsFromTheMenu_data() { languages(); }
    void setUpValidationAsFromTheMenu();
    void storedModelsFromTheirMenus_data() { languages(); }
    void storedModelsFromTheirMenus();
    void batchWithBothSets_data() { languages(); }
    void batchWithBothSets();
    void modelsOnPretreatedDataKeepTheirMethods_data();
    void modelsOnPretreatedDataKeepTheirMethods();

private:
    void languages();
    // The language of the row, then the main window with the project: the
    // gasoline spectra with a calibration and a validation row set, the new
    // samples, and the narrow set (21 wavelengths, octane and a class) with
    // its calibration rows and new samples.
    void open();
    // Left-clicks the node in the tree (the launchers then start from it)
    // and returns its context menu.
    std::unique_ptr<QMenu> menuOf(NodeBase* node);
    QModelIndex indexOf(NodeBase* node) const { return m_window->treeModel()->indexOfNode(node); }
    // Runs a "Validation and Prediction" entry of the model's menu on the
    // samples; the dialog is shown to inspect, then OK'ed. The new nodes
    // under the model.
    QList<NodeNewSampleResult*> applyFromMenu(NodeBase* model, NewSampleEntry entry, NodeBase* samples,
                                              BoxCatcher& boxes,
                                              const std::function<void(predictBaseDlg*)>& inspect = {});
    // The window each plot node of a validation or prediction opens in.
    void windowsOpen(const NodeNewSampleResult* node);

    QTemporaryDir m_settings;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    std::unique_ptr<MainWindowNew> m_window;
    NodeMatrix* m_gasoline = nullptr;
    NodeBase* m_calibration = nullptr;
    NodeBase* m_validation = nullptr;
    NodeMatrix* m_newSamples = nullptr;
    NodeMatrix* m_narrow = nullptr;
    NodeMatrix* m_narrowCal = nullptr;
    NodeMatrix* m_narrowNew = nullptr;
};

void TestApplyFromTree::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestApplyFromTree::cleanup()
{
    m_window.reset();
    for (auto& t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
}

void TestApplyFromTree::languages()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 0;
}

void TestApplyFromTree::open()
{
    QFETCH(int, language);
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("language"), language);
    for (const QString& file : StartUp::translationFiles(StartUp::readLanguage())) {
        auto translator = std::make_unique<QTranslator>();
        QVERIFY2(translator->load(QStringLiteral(LUMETRIX_QM_DIR) + file), qPrintable(file));
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
    m_window = std::make_unique<MainWindowNew>(QString());
    MainWindowNew& w = *m_window;
    w.treeModel()->beginResetModel();
    m_gasoline = TestFixtures::loadGasoline(w.project());
    QVERIFY(m_gasoline);
    NodeBase* sets = m_gasoline->GetSubNode(NodeType::FolderRowSets, true);
    m_calibration = new NodeMatrixRowSet(QStringLiteral("Calibration Set"), m_gasoline, range(0, 49), sets);
    m_validation = new NodeMatrixRowSet(QStringLiteral("Validation Set"), m_gasoline, range(50, 59), sets);
    m_newSamples = rowsOf(*m_gasoline, 40, 59, QStringLiteral("new samples"));
    m_newSamples->setY_Title(0, QStringLiteral("unknown"));
    w.project()->PushBackChildNode(m_newSamples);
    m_narrow = narrow(*m_gasoline, QStringLiteral("narrow"));
    QVERIFY(m_narrow);
    w.project()->PushBackChildNode(m_narrow);
    m_narrowCal = rowsOf(*m_narrow, 0, 44, QStringLiteral("narrow calibration"));
    m_narrowNew = rowsOf(*m_narrow, 45, 59, QStringLiteral("narrow new samples"));
    w.project()->PushBackChildNode(m_narrowCal);
    w.project()->PushBackChildNode(m_narrowNew);
    w.treeModel()->endResetModel();
    w.enableProjectActions(true);
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
}

std::unique_ptr<QMenu> TestApplyFromTree::menuOf(NodeBase* node)
{
    ProjectTreeView* view = m_window->projectPane()->treeView();
    view->setCurrentIndex(indexOf(node));
    emit view->signal_leftMouseClicked();
    return std::unique_ptr<QMenu>(view->createContextMenu(node));
}

QList<NodeNewSampleResult*> TestApplyFromTree::applyFromMenu(NodeBase* model, NewSampleEntry entry, NodeBase* samples,
                                                             BoxCatcher& boxes,
                                                             const std::function<void(predictBaseDlg*)>& inspect)
{
    Q_UNUSED(boxes);
    const QList<NodeNewSampleResult*> before = newSampleChildren(model);
    std::unique_ptr<QMenu> menu = menuOf(model);
    QMenu* sub = subMenu(menu.get(), ModelApplyLaunchers::newSampleTitle());
    if (!sub || sub->actions().size() != 5 || !sub->actions().at(entry)->isEnabled())
        return {};
    DialogWatch<predictBaseDlg> watch([&](predictBaseDlg* d) {
        // The dialog starts with the model listed.
        if (d->modelList()->count() != 1) {
            d->reject();
            return;
        }
        d->treeView()->setCurrentIndex(indexOf(samples));
        d->dataAddButton()->click();
        if (inspect)
            inspect(d);
        d->okButton()->click();
    });
    sub->actions().at(entry)->trigger();
    if (!watch.seen())
        return {};
    QList<NodeNewSampleResult*> made;
    for (NodeNewSampleResult* r : newSampleChildren(model))
        if (!before.contains(r))
            made << r;
    return made;
}

void TestApplyFromTree::windowsOpen(const NodeNewSampleResult* node)
{
    const NodeBase* plots = const_cast<NodeNewSampleResult*>(node)->GetSubNode(NodeType::FolderPlots, false);
    QVERIFY(plots);
    for (NodeBase* p : plots->GetChildren()) {
        std::unique_ptr<MdiChild> window(WindowFactory::instance().create(p));
        QVERIFY2(window, qPrintable(p->GetName()));
        window->resize(600, 400);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), kPatientMs));
    }
}

// PLS from the tree's Modeling menu on the calibration rows, the
// validation rows chosen in the dialog's "Validation Set" tab: the model
// arrives with its validation, whose figures are those of the same model
// validated from its node's menu.
void TestApplyFromTree::setUpValidationAsFromTheMenu()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    QFETCH(int, language);
    int pls = -1;
    const QList<const MethodRegistry::Entry*> launchers = MethodRegistry::instance().launchers(MethodRegistry::Model);
    for (int i = 0; i < launchers.size(); ++i)
        if (launchers.at(i)->type == NodeType::CommandModelPLS)
            pls = i;
    QVERIFY(pls >= 0 && pls < w.modelingActions().size());
    menuOf(m_calibration);   // the launcher starts from the tree's node
    bool validationListed = false;
    DialogWatch<ModelBaseDialog> watch([&](ModelBaseDialog* d) {
        d->tabWidget()->setCurrentIndex(d->tabWidget()->count() - 2);   // "Validation Set"
        d->treeView(ModelBaseDialog::ValidationPanel)->setCurrentIndex(indexOf(m_validation));
        d->addButton(ModelBaseDialog::ValidationPanel)->click();
        // listed as the tree shows it (in Chinese, the set's shown name)
        const QListWidget* listed = d->listWidget(ModelBaseDialog::ValidationPanel);
        validationListed = listed->count() == 1 && d->listWidget(ModelBaseDialog::TrainingPanel)->count() == 1
                           && listed->item(0)->text()
                                  == d->treeView(ModelBaseDialog::ValidationPanel)->currentIndex().data().toString();
        d->okButton()->click();
    });
    RunnerWatch runner;
    BoxCatcher boxes;
    const int before = w.project()->GetChildren().size();
    w.modelingActions().at(pls)->trigger();
    QVERIFY(watch.seen());
    QVERIFY(validationListed);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1String(" | "))));
    QCOMPARE(runner.models, 1);
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    NodeBase* model = w.project()->GetChildren().last();
    QCOMPARE(model->GetNodeType(), NodeType::ModelPLS);
    const QList<NodeNewSampleResult*> fromSetUp = newSampleChildren(model);
    QCOMPARE(fromSetUp.size(), 1);
    QVERIFY(fromSetUp.first()->isValidation());
    QVERIFY(fromSetUp.first()->GetName().startsWith(QStringLiteral("Validation")));
    // Its name is shown in the interface's language.
    const QString shown = w.treeModel()->data(indexOf(fromSetUp.first()), Qt::DisplayRole).toString();
    QCOMPARE(shown, NodeText::shown(fromSetUp.first()->GetName()));
    if (language == 0)
        QVERIFY2(!shown.startsWith(QStringLiteral("Validation")), qPrintable(shown));

    // The same model validated from its node's menu with the same samples.
    const QList<NodeNewSampleResult*> fromMenu = applyFromMenu(model, RegressionValidation, m_validation, boxes);
    QCOMPARE(fromMenu.size(), 1);
    QVERIFY(fromMenu.first()->isValidation());
    QVERIFY(fromMenu.first()->GetName() != fromSetUp.first()->GetName());
    const NodeMatrix* a = tagged(fromSetUp.first(), 0x100, QStringLiteral("Prediction Diagnostics"));
    const NodeMatrix* b = tagged(fromMenu.first(), 0x100, QStringLiteral("Prediction Diagnostics"));
    QVERIFY(a && b);
    QVERIFY(TestSupport::equalOrBothNaN(*a->getMat(), *b->getMat()));
    const double rmsep = a->getMat()->at(0, 0);
    QVERIFY2(rmsep > 0.0 && std::isfinite(rmsep), qPrintable(QString::number(rmsep)));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1String(" | "))));
    windowsOpen(fromSetUp.first());
}

// Stored models from their nodes' menus: an MLR model predicts new
// samples, a KNN model is validated with their classes, PCA and K-means
// models are applied to them; an HCA model is refused with its reason.
void TestApplyFromTree::storedModelsFromTheirMenus()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    QFETCH(int, language);
    auto* mlrCmd = new NodeCommandModelMLR;
    QVERIFY(mlrCmd->setParm(true, CV_Blocks, CV_Y_Original, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                            CDataPretreat::ScaleNone));
    NodeBase* mlr = fit(m_narrowCal, mlrCmd, {QStringLiteral("octane")});
    NodeBase* knn = fit(m_narrowCal, NodeCommandModelKNN::createDefaultNode(nullptr), {QStringLiteral("class")});
    NodeBase* pca = fit(m_narrowCal, NodeCommandModelPCA::createDefaultNode(nullptr), {});
    NodeBase* kmeans = fit(m_narrowCal, NodeCommandModelKMeans::createDefaultNode(nullptr), {});
    NodeBase* hca = fit(m_narrowCal, NodeCommandModelHCA::createDefaultNode(nullptr), {});
    QVERIFY(mlr && knn && pca && kmeans && hca);
    w.treeModel()->beginResetModel();
    for (NodeBase* m : {mlr, knn, pca, kmeans, hca})
        w.project()->PushBackChildNode(m);
    w.treeModel()->endResetModel();

    RunnerWatch runner;
    BoxCatcher boxes;
    const QList<NodeNewSampleResult*> mlrMade = applyFromMenu(mlr, RegressionPrediction, m_narrowNew, boxes);
    QCOMPARE(mlrMade.size(), 1);
    QCOMPARE(mlrMade.first()->GetNodeType(), 0x317000);
    arma::mat expected;
    QString message;
    QCOMPARE(static_cast<NodeModelMLR*>(mlr)->predictMlr(*m_narrowNew->getMat(), expected, message), 0);
    QVERIFY(TestSupport::nearScaled(*tagged(mlrMade.first(), 0x105, QStringLiteral("Y Predicted"))->getMat(),
                                    expected, 1e-10));
    windowsOpen(mlrMade.first());

    const QList<NodeNewSampleResult*> knnMade = applyFromMenu(knn, ClassificationValidation, m_narrowNew, boxes);
    QCOMPARE(knnMade.size(), 1);
    QVERIFY(knnMade.first()->isValidation());
    QCOMPARE(knnMade.first()->GetNodeType(), 0x31a000);
    arma::vec classes;
    QCOMPARE(static_cast<NodeModelKNN*>(knn)->predictClasses(*m_narrowNew->getMat(), 0, classes, message), 0);
    QVERIFY(TestSupport::equalValues(*tagged(knnMade.first(), 0x105, QStringLiteral("Y Predicted"))->getMat(),
                                     arma::mat(classes)));
    QVERIFY(tagged(knnMade.first(), 0x105, QStringLiteral("Errors")));
    windowsOpen(knnMade.first());

    const QList<NodeNewSampleResult*> pcaMade = applyFromMenu(pca, ExploratoryPrediction, m_narrowNew, boxes);
    QCOMPARE(pcaMade.size(), 1);
    QCOMPARE(pcaMade.first()->GetNodeType(), 0x31b000);
    QCOMPARE(int(tagged(pcaMade.first(), 0x105, QStringLiteral("X Scores"))->getMat()->n_rows), 15);
    windowsOpen(pcaMade.first());

    const QList<NodeNewSampleResult*> kmeansMade = applyFromMenu(kmeans, ExploratoryPrediction, m_narrowNew, boxes);
    QCOMPARE(kmeansMade.size(), 1);
    QCOMPARE(kmeansMade.first()->GetNodeType(), 0x31d000);
    const arma::mat clusters = *tagged(kmeansMade.first(), 0x105, QStringLiteral("Cluster"))->getMat();
    QVERIFY(clusters.min() >= 1.0 && clusters.max() <= double(static_cast<NodeModelKMeans*>(kmeans)->kept(
                                                               QStringLiteral("Centroids")).n_rows));
    QCOMPARE(runner.applications, 4);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1String(" | "))));

    // HCA: listed, and refused with the reason before anything runs.
    QVERIFY(applyFromMenu(hca, ExploratoryPrediction, m_narrowNew, boxes).isEmpty());
    QCOMPARE(runner.applications, 4);
    QCOMPARE(boxes.texts, QStringList{language == 0 ? QStringLiteral("计算失败") : QStringLiteral("Calculation Failed")});
    QCOMPARE(boxes.informative.size(), 1);
    QCOMPARE(boxes.informative.first(), NewSampleResults::refusal(qobject_cast<NodeModelX*>(hca)));
    QVERIFY2(boxes.informative.first().contains(language == 0 ? QStringLiteral("层次聚类")
                                                               : QStringLiteral("hierarchical clustering")),
             qPrintable(boxes.informative.first()));
    QVERIFY(newSampleChildren(hca).isEmpty());
}

// Apply Batch with a batch of SNV and PLS, trained on the calibration rows,
// the validation rows as its validation set and the new samples as its
// prediction set: the model arrives with a validation and a prediction.
void TestApplyFromTree::batchWithBothSets()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    NodeBase* folder = w.project()->GetSubNode(NodeType::FolderBatches, true);
    auto* batch = new NodeBatchTreatment(QStringLiteral("SNV and PLS"));
    new NodeCommandPretreatSNV(batch);
    batch->PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
    w.treeModel()->beginResetModel();
    folder->PushBackChildNode(batch);
    w.treeModel()->endResetModel();

    bool groupsShown = false;
    DialogWatch<batchDlg> watch([&](batchDlg* d) {
        d->projectView()->setCurrentIndex(indexOf(m_calibration));
        d->slotTrainListAddItem();
        d->yCombo()->setCurrentText(QStringLiteral("octane"));
        d->projectView()->setCurrentIndex(indexOf(m_validation));
        d->slotValidateListAddItem();
        d->projectView()->setCurrentIndex(indexOf(m_newSamples));
        d->slotPredictionListAddItem();
        groupsShown = d->validationList()->isVisible() && d->predictionList()->isVisible()
                      && d->validationList()->count() == 1 && d->predictionList()->count() == 1;
        d->okButton()->click();
    });
    RunnerWatch runner;
    BoxCatcher boxes;
    const int before = w.project()->GetChildren().size();
    w.slot_applyBatch(batch);
    QVERIFY(watch.seen());
    QVERIFY(groupsShown);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1String(" | "))));
    QCOMPARE(runner.models, 1);
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    NodeBase* model = w.project()->GetChildren().last();
    QCOMPARE(model->GetNodeType(), NodeType::ModelPLS);
    const QList<NodeNewSampleResult*> made = newSampleChildren(model);
    QCOMPARE(made.size(), 2);
    QVERIFY(made.at(0)->isValidation() && !made.at(1)->isValidation());
    QCOMPARE(int(tagged(made.at(0), 0x105, QStringLiteral("Y Predicted"))->getMat()->n_rows), 10);
    QCOMPARE(int(tagged(made.at(1), 0x105, QStringLiteral("Y Predicted"))->getMat()->n_rows), 20);
    // The SNV of the batch went first: its copy is the validation's batch of
    // the methods applied (the model stands for its command).
    const NodeBase* applied = const_cast<NodeNewSampleResult*>(made.at(0))->GetSubNode(NodeType::BatchTreatment, false);
    QVERIFY(applied && applied->GetChildren().size() == 1);
    QCOMPARE(applied->GetChildren().first()->GetNodeType(), NodeType::CommandPretreatSNV);
    windowsOpen(made.at(1));
}

void TestApplyFromTree::modelsOnPretreatedDataKeepTheirMethods_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
}

// A PLS model of the pretreated set made through every launcher that makes
// models from the tree's data (the set-up dialog of the Modeling menu, Apply
// Batch, model modification, the developer test action) keeps the three
// methods with its data, also once saved and read again. The prediction
// dialog lists them, ticked, and the raw spectra predicted through it give
// what the model gives the pretreated ones.
void TestApplyFromTree::modelsOnPretreatedDataKeepTheirMethods()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    NodeMatrix* treated = pretreated(*m_gasoline);
    QVERIFY(treated);
    const QStringList methods = {treated->GetSubNode(NodeType::BatchTreatment, false)->GetChildren().at(0)->GetName(),
                                 treated->GetSubNode(NodeType::BatchTreatment, false)->GetChildren().at(1)->GetName(),
                                 treated->GetSubNode(NodeType::BatchTreatment, false)->GetChildren().at(2)->GetName()};
    NodeBase* batches = w.project()->GetSubNode(NodeType::FolderBatches, true);
    auto* plsOnly = new NodeBatchTreatment(QStringLiteral("PLS alone"));
    plsOnly->PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(treated);
    batches->PushBackChildNode(plsOnly);
    w.treeModel()->endResetModel();

    RunnerWatch runner;
    BoxCatcher boxes;
    QList<NodeBase*> models;
    auto newModel = [&](const char* launcher) {
        NodeBase* last = w.project()->GetChildren().last();
        QVERIFY2(last->GetNodeType() == NodeType::ModelPLS && !models.contains(last), launcher);
        models << last;
    };

    // The set-up dialog of the Modeling menu, started from the tree's node.
    int pls = -1;
    const QList<const MethodRegistry::Entry*> launchers = MethodRegistry::instance().launchers(MethodRegistry::Model);
    for (int i = 0; i < launchers.size(); ++i)
        if (launchers.at(i)->type == NodeType::CommandModelPLS)
            pls = i;
    QVERIFY(pls >= 0 && pls < w.modelingActions().size());
    menuOf(treated);
    {
        DialogWatch<ModelBaseDialog> watch([](ModelBaseDialog* d) { d->okButton()->click(); });
        w.modelingActions().at(pls)->trigger();
        QVERIFY(watch.seen());
    }
    newModel("set-up dialog");

    // Apply Batch.
    {
        DialogWatch<batchDlg> watch([&](batchDlg* d) {
            d->projectView()->setCurrentIndex(indexOf(treated));
            d->slotTrainListAddItem();
            d->yCombo()->setCurrentText(QStringLiteral("octane"));
            d->okButton()->click();
        });
        w.slot_applyBatch(plsOnly);
        QVERIFY(watch.seen());
    }
    newModel("Apply Batch");

    // Model modification of the first model, on all its samples and variables.
    {
        std::unique_ptr<QMenu> menu = menuOf(models.first());
        QAction* modify = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == ProjectTreeView::tr("Modify Model"))
                modify = a;
        QVERIFY(modify && modify->isEnabled());
        DialogWatch<ModelModifyDialog> watch([](ModelModifyDialog* d) { d->okButton()->click(); });
        modify->trigger();
        QVERIFY(watch.seen());
    }
    newModel("model modification");

    // The developer test action, started from the tree's node.
    menuOf(treated);
    {
        DialogWatch<ModelDlg_PLS> watch([](ModelDlg_PLS* d) { d->okButton()->click(); });
        QVERIFY(QMetaObject::invokeMethod(&w, "test_Model_PLS"));
        QVERIFY(watch.seen());
    }
    newModel("developer test action");
    QCOMPARE(runner.models, 4);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1String(" | "))));

    for (NodeBase* model : models) {
        QCOMPARE(dataMethods(model), methods);
        QStringList listed;
        const QList<NodeNewSampleResult*> made =
            applyFromMenu(model, RegressionPrediction, m_gasoline, boxes, [&](predictBaseDlg* d) {
                for (QCheckBox* box : d->methodCheckBoxes())
                    listed << (box->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + box->text();
            });
        QCOMPARE(made.size(), 1);
        QCOMPARE(listed, QStringList({QStringLiteral("[x] ") + methods.at(0), QStringLiteral("[x] ") + methods.at(1),
                                      QStringLiteral("[x] ") + methods.at(2)}));
        // The model applied to the pretreated spectra with its own methods
        // alone.
        NodeBatchTreatment4NewSample direct;
        direct.setRequest(NewSampleRequest::Prediction);
        NodeBase* out = nullptr;
        QCOMPARE(direct.Apply2Matrix(qobject_cast<NodeModelX*>(model), nullptr, out, treated, true, {},
                                     KVB_OrvaneDLL_Control_Data()),
                 0);
        std::unique_ptr<NodeBase> onTreated(out);
        const arma::mat expected = *tagged(onTreated.get(), 0x105, QStringLiteral("Y Predicted"))->getMat();
        const arma::mat predicted = *tagged(made.first(), 0x105, QStringLiteral("Y Predicted"))->getMat();
        QVERIFY(TestSupport::nearScaled(predicted, expected, 1e-10));
        // Octane numbers, not what untreated spectra gave.
        QVERIFY2(predicted.min() > 80.0 && predicted.max() < 92.0, qPrintable(QString::number(predicted.min())));
    }
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1String(" | "))));

    // Saved and read again, the models still hold the methods.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pretreated.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(w.project(), file);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    ProjectFile::Result read;
    std::unique_ptr<NodeProject> reopened = ProjectFile::read(file, &read);
    QVERIFY2(reopened && read.leftOut.isEmpty(), qPrintable(read.message));
    int checked = 0;
    for (NodeBase* model : models) {
        NodeBase* again = reopened->FindNodeInWholeTree(model->GetGUID());
        QVERIFY(again);
        QCOMPARE(dataMethods(again), methods);
        ++checked;
    }
    QCOMPARE(checked, models.size());
}

QTEST_MAIN(TestApplyFromTree)
#include "test_apply_from_tree.moc"
