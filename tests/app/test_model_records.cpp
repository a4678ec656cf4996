// What a model's data and a matrix's record of how it was made go through
// when the user changes a model or the record in the main window: Modify
// Model re-fits the model's chain (never its own methods twice), the tree's
// Delete of a record says what it means, and a model whose data were made
// by a step that cannot be repeated on other samples is made all the same
// when the prediction or validation set handed with it cannot take it.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>
#include <memory>

#include "support/BoxCatcher.h"
#include "support/BoxReply.h"
#include "support/DialogWatch.h"
#include "support/ModelUsers.h"
#include "support/Patience.h"
#include "support/TestFixtures.h"
#include "support/Tolerance.h"
#include "app/MainWindowNew.h"
#include "batch/batchDlg.h"
#include "modeling/ModelBaseDialog.h"
#include "modeling/ModelModifyDialog.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/matrix/Variables.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NewSampleMethods.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "params/MethodRegistry.h"
#include "pretreat/PretreatBaseDialog.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"

#include <QDialogButtonBox>

using namespace KVB;
using namespace KVB::Interfaces;
using namespace ModelUsers;

namespace {

QVector<int> range(int first, int last)
{
    QVector<int> v;
    for (int i = first; i <= last; ++i)
        v << i;
    return v;
}

QStringList namesOf(const NodeBase* batch)
{
    QStringList names;
    for (const NodeBase* m : batch ? batch->GetChildren() : QList<NodeBase*>())
        names << m->GetName();
    return names;
}

// The whole chain raw samples go through before the model.
QStringList chainOf(const NodeModelX* model)
{
    const NewSampleMethods methods(model, nullptr);
    return methods.valid() ? namesOf(&methods.chain()) : QStringList({QStringLiteral("invalid")});
}

// The model's prediction of raw samples, through the chain it keeps.
arma::mat predictRaw(const NodeModelX* model, const NodeMatrix& raw)
{
    NodeBatchTreatment4NewSample run;
    run.setRequest(NewSampleRequest::Prediction);
    NodeBase* out = nullptr;
    const int code = run.Apply2Matrix(model, nullptr, out, const_cast<NodeMatrix*>(&raw), true, {},
                                      KVB_OrvaneDLL_Control_Data());
    std::unique_ptr<NodeBase> result(out);
    return code == 0 ? predicted(result.get()) : arma::mat();
}

// The index of the catalogue's entry for a method of that type.
QModelIndex findNodeIndex(const QAbstractItemModel* model, int type, const QModelIndex& parent = QModelIndex())
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        const auto* node = static_cast<const NodeBase*>(i.internalPointer());
        if (node && node->GetNodeType() == type)
            return i;
        const QModelIndex below = findNodeIndex(model, type, i);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TestModelRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void modifyRefitsTheModelsOwnChain();
    void modifyOnASetOfTheCopy();
    void deletingARecordSaysWhatItMeans();
    void aSetTheDataCannotTakeLeavesTheModel_data();
    void aSetTheDataCannotTakeLeavesTheModel();

private:
    void open();
    NodeMatrixRowSet* rowSet(NodeMatrix* m, const QString& name, int first, int last);
    NodeBase* lastTopLevel() const { return m_window->project()->GetChildren().last(); }
    QModelIndex indexOf(NodeBase* node) const { return m_window->treeModel()->indexOfNode(node); }
    NodeBatchTreatment* derivativeAndPls();
    NodeModelX* applyBatch(NodeBatchTreatment* batch, NodeBase* data);
    // Modify Model from the model's menu: set runs on the dialog, which is
    // then OK'ed; the new model, or null; boxes the boxes' texts.
    NodeModelX* modify(NodeModelX* model, const std::function<void(ModelModifyDialog*)>& set, QStringList* boxes);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindowNew> m_window;
    NodeMatrix* m_gasoline = nullptr;
};

void TestModelRecords::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("language"), 1);
}

void TestModelRecords::cleanup()
{
    m_window.reset();
}

void TestModelRecords::open()
{
    m_window = std::make_unique<MainWindowNew>(QString());
    MainWindowNew& w = *m_window;
    w.treeModel()->beginResetModel();
    m_gasoline = TestFixtures::loadGasoline(w.project());
    w.treeModel()->endResetModel();
    QVERIFY(m_gasoline);
    w.projectInfo()->setProject_Pattern(Pattern_NodeProjectInfo::PatternRegression);
    w.projectInfo()->setModelingType(NodeType::ModelPLS);
    w.enableProjectActions(true);
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
}

NodeMatrixRowSet* TestModelRecords::rowSet(NodeMatrix* m, const QString& name, int first, int last)
{
    m_window->treeModel()->beginResetModel();
    auto* set = new NodeMatrixRowSet(name, m, range(first, last), m->GetSubNode(NodeType::FolderRowSets, true));
    m_window->treeModel()->endResetModel();
    return set;
}

// A Savitzky-Golay first derivative (the parameters its dialog offers) and
// PLS, in the project's batch folder.
NodeBatchTreatment* TestModelRecords::derivativeAndPls()
{
    auto* batch = new NodeBatchTreatment(QStringLiteral("derivative and PLS"));
    auto* derivative = new NodeCommandPretreatDerivativeSG(batch);
    derivative->copyParmsFrom(NodeCommandPretreatDerivativeSG::defaultRecord());
    batch->PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
    m_window->treeModel()->beginResetModel();
    m_window->project()->GetSubNode(NodeType::FolderBatches, true)->PushBackChildNode(batch);
    m_window->treeModel()->endResetModel();
    return batch;
}

NodeModelX* TestModelRecords::applyBatch(NodeBatchTreatment* batch, NodeBase* data)
{
    MainWindowNew& w = *m_window;
    DialogWatch<batchDlg> watch([&](batchDlg* d) {
        d->projectView()->setCurrentIndex(indexOf(data));
        d->slotTrainListAddItem();
        if (d->yCombo()->isEnabled())
            d->yCombo()->setCurrentText(QStringLiteral("octane"));
        d->okButton()->click();
    });
    const int before = w.project()->GetChildren().size();
    w.slot_applyBatch(batch);
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return qobject_cast<NodeModelX*>(lastTopLevel());
}

NodeModelX* TestModelRecords::modify(NodeModelX* model, const std::function<void(ModelModifyDialog*)>& set,
                                     QStringList* boxes)
{
    MainWindowNew& w = *m_window;
    std::unique_ptr<QMenu> menu = ModelUsers::menuOf(w, model);
    QAction* action = actionNamed(menu.get(), ProjectTreeView::tr("Modify Model"));
    if (!action || !action->isEnabled())
        return nullptr;
    BoxCatcher catcher;
    DialogWatch<ModelModifyDialog> watch([&](ModelModifyDialog* d) {
        if (set)
            set(d);
        d->okButton()->click();
        // A refused run leaves the dialog open.
        if (d->isVisible())
            d->close();
    });
    const int before = w.project()->GetChildren().size();
    action->trigger();
    *boxes = catcher.texts + catcher.informative;
    boxes->removeAll(QString());
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return qobject_cast<NodeModelX*>(lastTopLevel());
}

// ------------------------------------------------------------------- tests

// Apply Batch [SG derivative, PLS] on rows 1-50 gives M. Modify Model with
// the defaults (all of M's samples and variables) gives M again: the same
// data copy, the same chain, the same predictions of raw rows, also when
// the new model is modified in turn. A Modify on M's marked samples gives
// the model Apply Batch builds on those rows; on M's marked variables the
// model PLS builds on those variables of M's (treated) data. Taking M's own
// derivative off the methods cannot be done on M's treated data and is
// refused with the reason.
void TestModelRecords::modifyRefitsTheModelsOwnChain()
{
    open();
    if (QTest::currentTestFailed())
        return;
    NodeBatchTreatment* batch = derivativeAndPls();
    NodeModelX* m = applyBatch(batch, rowSet(m_gasoline, QStringLiteral("calibration"), 0, 49));
    QVERIFY(m);
    std::unique_ptr<NodeMatrix> rawNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    const arma::mat expected = predictRaw(m, *rawNew);
    QVERIFY(!expected.is_empty());
    QVERIFY2(expected.max() < 95.0 && expected.min() > 80.0, qPrintable(QString::number(expected.min())));
    const QStringList chain = chainOf(m);
    QCOMPARE(chain.size(), 1);

    QStringList boxes;
    NodeModelX* n = modify(m, nullptr, &boxes);
    QVERIFY2(n, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1String(" | "))));
    NodeModelX* again = modify(n, nullptr, &boxes);
    QVERIFY2(again, qPrintable(boxes.join(QLatin1String(" | "))));
    for (NodeModelX* refit : {n, again}) {
        QVERIFY(TestSupport::nearScaled(*refit->getTrainMatrix()->getMat(), *m->getTrainMatrix()->getMat(), 1e-12));
        QCOMPARE(chainOf(refit), chain);
        QCOMPARE(namesOf(refit->getBatch()), namesOf(m->getBatch()));
        QCOMPARE(namesOf(MakingMethods::of(refit->getTrainMatrix(), false).get()),
                 namesOf(MakingMethods::of(m->getTrainMatrix(), false).get()));
        QVERIFY(TestSupport::nearScaled(predictRaw(refit, *rawNew), expected, 1e-10));
    }

    // The marked samples: what Apply Batch makes of those rows.
    const QStringList samples = m->getAllSampleGUIDs();
    m->setMarked(samples.mid(0, 30), {});
    NodeModelX* fewer = modify(m, [](ModelModifyDialog* d) { d->sampleRadio(0)->setChecked(true); }, &boxes);
    QVERIFY2(fewer, qPrintable(boxes.join(QLatin1String(" | "))));
    QCOMPARE(fewer->getAllSampleGUIDs().size(), 30);
    QCOMPARE(chainOf(fewer), chain);
    NodeModelX* direct = applyBatch(batch, rowSet(m_gasoline, QStringLiteral("first 30"), 0, 29));
    QVERIFY(direct);
    QVERIFY(TestSupport::nearScaled(*fewer->getTrainMatrix()->getMat(), *direct->getTrainMatrix()->getMat(), 1e-12));
    QVERIFY(TestSupport::nearScaled(predictRaw(fewer, *rawNew), predictRaw(direct, *rawNew), 1e-10));

    // The marked variables: PLS on those variables of M's data.
    const QStringList variables = m->getAllVariableGUIDs();
    m->setMarked({}, variables.mid(100, 200));
    NodeModelX* narrower = modify(m, [](ModelModifyDialog* d) { d->variableRadio(0)->setChecked(true); }, &boxes);
    QVERIFY2(narrower, qPrintable(boxes.join(QLatin1String(" | "))));
    QCOMPARE(narrower->getAllVariableGUIDs(), variables.mid(100, 200));
    // M's derivative treated its copy whole before the marked variables
    // were cut from it: the new data record both, in that order.
    const QStringList narrowerChain = chainOf(narrower);
    QVERIFY2(narrowerChain.size() == 2 && narrowerChain.first() == chain.first()
                 && narrowerChain.last().startsWith(QStringLiteral("Variables (")),
             qPrintable(narrowerChain.join(QLatin1String(", "))));
    QVERIFY(namesOf(narrower->getBatch()).size() == 1);
    NodeMatrixSubSet cut(QString(), m->getTrainMatrix(), range(0, 49), range(100, 299));
    std::unique_ptr<NodeMatrix> data(cut.Convert2Matrix());
    QVERIFY(data);
    NodeBatchTreatment fit;
    for (NodeBase* c : narrower->getBatch()->GetChildren())
        if (NodeBatchTreatment::isModelCommandType(c->GetNodeType()))
            fit.PushBackChildNode(c->Clone());
    NodeBase* out = nullptr;
    QCOMPARE(fit.Apply2Matrix(out, data.get(), true, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                              KVB_OrvaneDLL_Control_Data()),
             0);
    std::unique_ptr<NodeBase> reference(out);
    // Raw rows derived over all variables, then cut, as M's data were.
    std::unique_ptr<NodeMatrix> derived(static_cast<NodeMatrix*>(rawNew->CloneForComputation()));
    std::unique_ptr<NodeBase> sg(m->getBatch()->GetChildren().first()->Clone());
    QCOMPARE(qobject_cast<NodeCommandPretreat*>(sg.get())->applyFitted(derived.get(), {}, KVB_OrvaneDLL_Control_Data()),
             0);
    NodeMatrixSubSet derivedCut(QString(), derived.get(), range(0, 9), range(100, 299));
    std::unique_ptr<NodeMatrix> treatedNew(derivedCut.Convert2Matrix());
    QVERIFY(TestSupport::nearScaled(predictRaw(narrower, *rawNew), appliedDirectly(reference.get(), *treatedNew), 1e-10));

    // M's data cannot be taken back to before M's derivative.
    const int models = m_window->project()->GetChildren().size();
    NodeModelX* refused = modify(m, [](ModelModifyDialog* d) {
        d->methodListView()->setCurrentIndex(d->methodListView()->model()->index(0, 0));
        d->methodRemoveButton()->click();
    }, &boxes);
    QVERIFY(!refused);
    QCOMPARE(m_window->project()->GetChildren().size(), models);
    QVERIFY2(boxes.join(QLatin1Char(' ')).contains(QStringLiteral("cannot be taken back")),
             qPrintable(boxes.join(QLatin1String(" | "))));
}

// Modify Model on the column set "cols 201-400" of a PLS model's copy of
// its data, with SNV added: the new model's data record the cut, so raw
// spectra of every column, of the project or imported again, are cut and
// treated as its data were, and it predicts what SNV and PLS fitted on
// those columns of the same rows directly predict.
void TestModelRecords::modifyOnASetOfTheCopy()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    auto* plsOnly = new NodeBatchTreatment(QStringLiteral("PLS"));
    plsOnly->PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
    w.treeModel()->beginResetModel();
    w.project()->GetSubNode(NodeType::FolderBatches, true)->PushBackChildNode(plsOnly);
    w.treeModel()->endResetModel();
    NodeModelX* m = applyBatch(plsOnly, rowSet(m_gasoline, QStringLiteral("calibration"), 0, 49));
    QVERIFY(m);
    w.treeModel()->beginResetModel();
    auto* set = new NodeMatrixColSet(QStringLiteral("cols 201-400"), m->getTrainMatrix(), range(200, 399),
                                     m->getTrainMatrix()->GetSubNode(NodeType::FolderColSets, true));
    w.treeModel()->endResetModel();

    QStringList boxes;
    NodeModelX* n = modify(m, [&](ModelModifyDialog* d) {
        d->dataSelectionBox()->setCurrentIndex(1);
        d->dataTree()->setCurrentIndex(w.treeModel()->indexOfNode(set));
        d->dataAddButton(0)->click();
        // SNV from the catalogue, which goes before the model.
        const QModelIndex snv = findNodeIndex(d->catalogueView()->model(), NodeType::CommandPretreatSNV);
        d->catalogueView()->setCurrentIndex(snv);
        d->methodAddButton()->click();
        d->yBox()->setCurrentText(QStringLiteral("octane"));
    }, &boxes);
    QVERIFY2(n, qPrintable(boxes.join(QLatin1String(" | "))));
    QCOMPARE(chainOf(n), QStringList({QStringLiteral("Variables (cols 201-400)"), QStringLiteral("SNV")}));
    QCOMPARE(n->getTrainMatrix()->getMatCol(), 200);

    // SNV and PLS fitted on those columns of the same rows directly.
    auto* snvPls = new NodeBatchTreatment(QStringLiteral("SNV and PLS"));
    snvPls->PushBackChildNode(n->getBatch()->GetChildren().first()->Clone());
    snvPls->PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
    std::unique_ptr<NodeMatrix> rows(TestFixtures::rowsOf(*m_gasoline, 0, 49));
    NodeMatrixSubSet cut(QString(), rows.get(), range(0, 49), range(200, 399));
    std::unique_ptr<NodeMatrix> data(cut.Convert2Matrix());
    QVERIFY(data);
    NodeBase* out = nullptr;
    QCOMPARE(snvPls->Apply2Matrix(out, data.get(), true, nullptr, nullptr, nullptr, nullptr,
                                  {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()),
             0);
    delete snvPls;
    std::unique_ptr<NodeBase> direct(out);
    std::unique_ptr<NodeMatrix> rawNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    std::unique_ptr<NodeMatrix> cutNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    QVERIFY(cutColumns(*cutNew, range(200, 399)));
    const arma::mat expected = predictRaw(qobject_cast<NodeModelX*>(direct.get()), *cutNew);
    QVERIFY(!expected.is_empty() && expected.min() > 80.0 && expected.max() < 95.0);
    QVERIFY(TestSupport::nearScaled(predictRaw(n, *rawNew), expected, 1e-8));
    // The same rows imported again (no GUID the project knows): by axis.
    NodeMatrix again(QStringLiteral("imported again"));
    QVERIFY(again.setMatData(*rawNew->getMat(), rawNew->getRowX(), {rawNew->getRowNames().value(0)}, {}));
    QVERIFY(TestSupport::nearScaled(predictRaw(n, again), expected, 1e-8));
}

// Delete on a pretreated matrix's "Pretreatment Batch" (and on one of its
// methods) asks with what it means; Cancel keeps it, OK deletes it. The
// record of a model's data says that the model itself is concerned.
void TestModelRecords::deletingARecordSaysWhatItMeans()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    // The tree's Savitzky-Golay dialog on gasoline.
    int at = -1;
    const QList<const MethodRegistry::Entry*> launchers = MethodRegistry::instance().launchers(MethodRegistry::Pretreat);
    for (int i = 0; i < launchers.size(); ++i)
        if (launchers.at(i)->type == NodeType::CommandPretreatDerivativeSG)
            at = i;
    QVERIFY(at >= 0 && at < w.pretreatActions().size());
    ModelUsers::menuOf(w, m_gasoline);
    {
        DialogWatch<PretreatBaseDialog> watch([](PretreatBaseDialog* d) {
            d->buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
        w.pretreatActions().at(at)->trigger();
        QVERIFY(watch.seen());
    }
    auto* treated = qobject_cast<NodeMatrix*>(lastTopLevel());
    QVERIFY(treated && treated != m_gasoline);
    NodeBase* record = treated->GetSubNode(NodeType::BatchTreatment, false);
    QVERIFY(record);
    const QString method = record->GetChildren().first()->GetName();

    auto askDelete = [&](NodeBase* node, QMessageBox::StandardButton answer) {
        std::unique_ptr<QMenu> menu = ModelUsers::menuOf(w, node);
        QAction* del = actionNamed(menu.get(), ProjectTreeView::tr("Delete"));
        BoxReply catcher(answer);
        if (del)
            del->trigger();
        return catcher.texts.join(QLatin1String(" | "));
    };
    // The method first, then the record.
    QString asked = askDelete(record->GetChildren().first(), QMessageBox::Cancel);
    QVERIFY2(asked.contains(QStringLiteral("models built on")) && asked.contains(method), qPrintable(asked));
    QCOMPARE(record->GetChildren().size(), 1);
    asked = askDelete(record, QMessageBox::Cancel);
    QVERIFY2(asked.contains(QStringLiteral("models built on")) && asked.contains(method)
                 && asked.contains(QStringLiteral("take new samples as they are")),
             qPrintable(asked));
    QVERIFY(treated->GetSubNode(NodeType::BatchTreatment, false));

    // A model's data: the model itself is named.
    NodeModelX* model = applyBatch(derivativeAndPls(), treated);
    QVERIFY(model);
    NodeBase* modelRecord = model->getTrainMatrix()->GetSubNode(NodeType::BatchTreatment, false);
    QVERIFY(modelRecord);
    asked = askDelete(modelRecord, QMessageBox::Cancel);
    QVERIFY2(asked.contains(model->GetName()), qPrintable(asked));

    // A plain node keeps the plain question.
    NodeBase* set = rowSet(m_gasoline, QStringLiteral("some rows"), 0, 4);
    asked = askDelete(set, QMessageBox::Cancel);
    QVERIFY2(asked.startsWith(ProjectTreeView::tr("Are You Sure to Delete Node ")), qPrintable(asked));

    // OK deletes the record: the data then count as raw.
    asked = askDelete(record, QMessageBox::Ok);
    QVERIFY2(!treated->GetSubNode(NodeType::BatchTreatment, false), qPrintable(asked));
    QVERIFY(MakingMethods::of(treated)->GetChildren().isEmpty());
}

void TestModelRecords::aSetTheDataCannotTakeLeavesTheModel_data()
{
    QTest::addColumn<bool>("validation");
    QTest::newRow("prediction set") << false;
    QTest::newRow("validation set") << true;
}

// Gasoline reduced by averaging pairs of samples: PLS from the tree's
// Modeling menu with raw gasoline rows as its prediction (validation) set.
// The model is made; the set is refused with the reason and no prediction
// (validation) goes under the model.
void TestModelRecords::aSetTheDataCannotTakeLeavesTheModel()
{
    QFETCH(bool, validation);
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    std::unique_ptr<NodeMatrix> reduced(static_cast<NodeMatrix*>(m_gasoline->CloneForComputation()));
    NodeCommandPretreatReduceAverage average;
    QVERIFY(average.setParm(NodeCommandPretreatReduceAverage::Sample, 2));
    QCOMPARE(average.Apply2Matrix(reduced.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
    QVERIFY(MakingMethods::record(m_gasoline, *reduced, {&average}));
    reduced->SetName(QStringLiteral("gasoline averaged"));
    NodeMatrix* data = reduced.get();
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(reduced.release());
    w.treeModel()->endResetModel();
    NodeBase* raw = rowSet(m_gasoline, QStringLiteral("new samples"), 50, 59);

    int pls = -1;
    const QList<const MethodRegistry::Entry*> launchers = MethodRegistry::instance().launchers(MethodRegistry::Model);
    for (int i = 0; i < launchers.size(); ++i)
        if (launchers.at(i)->type == NodeType::CommandModelPLS)
            pls = i;
    QVERIFY(pls >= 0 && pls < w.modelingActions().size());
    ModelUsers::menuOf(w, data);
    const ModelBaseDialog::Panel panel = validation ? ModelBaseDialog::ValidationPanel : ModelBaseDialog::PredictionPanel;
    bool listed = false;
    DialogWatch<ModelBaseDialog> watch([&](ModelBaseDialog* d) {
        d->tabWidget()->setCurrentIndex(d->tabWidget()->count() - (validation ? 2 : 1));
        d->treeView(panel)->setCurrentIndex(indexOf(raw));
        d->addButton(panel)->click();
        listed = d->listWidget(panel)->count() == 1;
        d->okButton()->click();
    });
    BoxCatcher boxes;
    const int before = w.project()->GetChildren().size();
    w.modelingActions().at(pls)->trigger();
    QVERIFY(watch.seen());
    QVERIFY(listed);
    const QString said = (boxes.texts + boxes.informative).join(QLatin1String(" | "));
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    auto* model = qobject_cast<NodeModelX*>(lastTopLevel());
    QVERIFY2(model, qPrintable(said));
    QCOMPARE(model->GetNodeType(), NodeType::ModelPLS);
    QVERIFY2(said.contains(QStringLiteral("cannot be repeated")) && said.contains(average.GetName()), qPrintable(said));
    for (NodeBase* c : model->GetChildren())
        QVERIFY2(!qobject_cast<NodeNewSampleResult*>(c), qPrintable(c->GetName()));
}

QTEST_MAIN(TestModelRecords)
#include "test_model_records.moc"
