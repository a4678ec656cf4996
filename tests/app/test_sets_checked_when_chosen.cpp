// Validation and prediction sets are held against the model when the user
// chooses them, in every dialog that takes them (Apply Batch, a model
// set-up dialog, Modify Model, the PDS transfer and the model update): a
// set on an axis one step on and a set made another way are refused when
// added, the box naming both ranges or both chains, and nothing is listed;
// a set that fits is listed; a set listed and changed into one that does
// not fit (another batch chosen) is refused on OK before any run; and a set
// that passes the check but that the run still cannot apply (no reference
// values, values that are not finite) is left out with the reason while the
// model is made.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>
#include <memory>

#include "support/DialogWatch.h"
#include "support/MessageBoxWatch.h"
#include "support/ModelUsers.h"
#include "support/Patience.h"
#include "support/RunnerWatch.h"
#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "app/ModelApplyLaunchers.h"
#include "batch/batchDlg.h"
#include "modeling/ModelBaseDialog.h"
#include "modeling/ModelModifyDialog.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/Variables.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NewSampleMethods.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "params/MethodRegistry.h"
#include "predict/ModelTransferBaseDialog.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB;
using namespace KVB::Interfaces;
using namespace ModelUsers;

namespace {

const QString kOctane = QStringLiteral("octane");
const QString kLeftOut = QStringLiteral("The model was made, but a set handed with it could not be applied to it.");

QVector<int> range(int first, int last)
{
    QVector<int> v;
    for (int i = first; i <= last; ++i)
        v << i;
    return v;
}

// Records every message box (title, text, informative text) and closes it
// with OK; with LUMETRIX_GRAB_DIR set, saves each as it shows.
class Boxes : public MessageBoxWatch
{
public:
    Boxes() : MessageBoxWatch(20, true, true) {}
    QString all() const { return (texts + informative).join(QLatin1String(" | ")); }

protected:
    void answer(QMessageBox* box) override
    {
        grab(box, QStringLiteral("box"));
        box->done(QMessageBox::Ok);
    }
};

QStringList listed(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The validation and prediction nodes under a model, by kind.
QStringList newSampleKinds(const NodeBase* model)
{
    QStringList out;
    for (const NodeBase* c : model ? model->GetChildren() : QList<NodeBase*>())
        if (const auto* r = qobject_cast<const NodeNewSampleResult*>(c))
            out << (r->isValidation() ? QStringLiteral("validation") : QStringLiteral("prediction"));
    return out;
}

} // namespace

class TestSetsCheckedWhenChosen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void applyBatch();
    void setUpDialog();
    void modifyModel();
    void pdsTransfer();
    void modelUpdate();

private:
    // The main window with the gasoline spectra and a second instrument's,
    // and the sets below.
    void open();
    QModelIndex indexOf(NodeBase* node) const { return m_window->treeModel()->indexOfNode(node); }
    NodeBase* lastTopLevel() const { return m_window->project()->GetChildren().last(); }
    void adding(NodeBase* node);
    NodeMatrixRowSet* rowSet(NodeMatrix* m, const QString& name, int first, int last);
    // Rows of from as a file of the same instrument would bring them:
    // new variables (fresh GUIDs), the axis moved by shift, y kept.
    NodeMatrix* reimported(NodeMatrix* from, const QString& name, int first, int last, double shift);
    // Rows of gasoline imported without y: new variables on its axis.
    NodeMatrix* withoutY(const QString& name, int first, int last);
    // Rows of gasoline treated by method alone, which their record keeps.
    NodeMatrix* treatedBy(NodeCommand& method, const QString& name, int first, int last);
    // SNV (then PLS where asked) in the project's batch folder; MSC first
    // in place of SNV where asked.
    NodeBatchTreatment* projectBatch(const QString& name, bool msc);
    // PLS from the Modeling menu of the tree on the calibration rows.
    NodeModelX* plsFromTree();
    // The model of the SNV and PLS batch, run by Apply Batch on the
    // calibration rows.
    NodeModelX* snvPlsFromBatch();
    // The transfer or update entry of the model's menu; drive fills the
    // dialog (the model is chosen) before OK. The new top-level node, or
    // null.
    NodeBase* transfer(TransferEntry entry, NodeBase* model, const std::function<void(ModelTransferBaseDialog*)>& drive);
    // The box of a set on the axis one step on says both ranges; that of a
    // set made another way both chains.
    void namesBothRanges(const QString& box, const NodeBase* set, const Variables& needed);
    void namesBothChains(const QString& box, const QStringList& chain);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindowNew> m_window;
    NodeMatrix* m_gasoline = nullptr;
    NodeMatrix* m_second = nullptr;
    NodeBase* m_calibration = nullptr;   // gasoline rows 0-49
    NodeBase* m_new = nullptr;           // gasoline rows 50-59
    NodeMatrix* m_shifted = nullptr;     // gasoline rows 50-59, the axis one step on
    NodeMatrix* m_otherWay = nullptr;    // gasoline rows 50-59 through MSC
    NodeMatrix* m_noY = nullptr;         // gasoline rows 50-59 without octane
    std::unique_ptr<NodeCommandPretreatMSC> m_msc;
    double m_step = 0.0;
};

void TestSetsCheckedWhenChosen::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("language"), 1);
}

void TestSetsCheckedWhenChosen::cleanup()
{
    m_window.reset();
}

void TestSetsCheckedWhenChosen::open()
{
    m_window = std::make_unique<MainWindowNew>(QString());
    MainWindowNew& w = *m_window;
    w.treeModel()->beginResetModel();
    m_gasoline = TestFixtures::loadGasoline(w.project());
    QVERIFY(m_gasoline);
    m_second = secondInstrument(*m_gasoline);
    QVERIFY(m_second);
    w.project()->PushBackChildNode(m_second);
    w.treeModel()->endResetModel();
    m_step = m_gasoline->getRowX()[1] - m_gasoline->getRowX()[0];
    m_calibration = rowSet(m_gasoline, QStringLiteral("calibration"), 0, 49);
    m_new = rowSet(m_gasoline, QStringLiteral("new samples"), 50, 59);
    m_shifted = reimported(m_gasoline, QStringLiteral("one step on"), 50, 59, m_step);
    m_msc = std::make_unique<NodeCommandPretreatMSC>();
    m_otherWay = treatedBy(*m_msc, QStringLiteral("MSC new samples"), 50, 59);
    m_noY = withoutY(QStringLiteral("without octane"), 50, 59);
    QVERIFY(m_shifted && m_otherWay && m_noY);
    w.enableProjectActions(true);
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
}

void TestSetsCheckedWhenChosen::adding(NodeBase* node)
{
    m_window->treeModel()->beginResetModel();
    m_window->project()->PushBackChildNode(node);
    m_window->treeModel()->endResetModel();
}

NodeMatrixRowSet* TestSetsCheckedWhenChosen::rowSet(NodeMatrix* m, const QString& name, int first, int last)
{
    m_window->treeModel()->beginResetModel();
    auto* set = new NodeMatrixRowSet(name, m, range(first, last), m->GetSubNode(NodeType::FolderRowSets, true));
    m_window->treeModel()->endResetModel();
    return set;
}

NodeMatrix* TestSetsCheckedWhenChosen::reimported(NodeMatrix* from, const QString& name, int first, int last,
                                                  double shift)
{
    NodeMatrix* m = TestFixtures::rowsOf(*from, first, last, name);
    // Resampled onto its own axis: the same values as new variables.
    if (!m || !m->interpMatrix(m->getRowX()) || !m->setX(arma::mat(m->getRowX() + shift))) {
        delete m;
        return nullptr;
    }
    adding(m);
    return m;
}

NodeMatrix* TestSetsCheckedWhenChosen::withoutY(const QString& name, int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << m_gasoline->getRowNames().value(0).value(i);
    auto* m = new NodeMatrix(name);
    if (!m->setMatData(m_gasoline->getMat()->rows(arma::uword(first), arma::uword(last)), m_gasoline->getRowX(),
                       {names}, {})) {
        delete m;
        return nullptr;
    }
    adding(m);
    return m;
}

NodeMatrix* TestSetsCheckedWhenChosen::treatedBy(NodeCommand& method, const QString& name, int first, int last)
{
    std::unique_ptr<NodeMatrix> m(TestFixtures::rowsOf(*m_gasoline, first, last, name));
    if (!m || method.Apply2Matrix(m.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0
        || !MakingMethods::record(m_gasoline, *m, {&method}))
        return nullptr;
    adding(m.get());
    return m.release();
}

NodeBatchTreatment* TestSetsCheckedWhenChosen::projectBatch(const QString& name, bool msc)
{
    auto* batch = new NodeBatchTreatment(name);
    if (msc)
        new NodeCommandPretreatMSC(batch);
    else
        new NodeCommandPretreatSNV(batch);
    batch->PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
    m_window->treeModel()->beginResetModel();
    m_window->project()->GetSubNode(NodeType::FolderBatches, true)->PushBackChildNode(batch);
    m_window->treeModel()->endResetModel();
    return batch;
}

NodeModelX* TestSetsCheckedWhenChosen::plsFromTree()
{
    MainWindowNew& w = *m_window;
    int pls = -1;
    const QList<const MethodRegistry::Entry*> launchers = MethodRegistry::instance().launchers(MethodRegistry::Model);
    for (int i = 0; i < launchers.size(); ++i)
        if (launchers.at(i)->type == NodeType::CommandModelPLS)
            pls = i;
    if (pls < 0 || pls >= w.modelingActions().size())
        return nullptr;
    menuOf(w, m_calibration);
    DialogWatch<ModelBaseDialog> watch([](ModelBaseDialog* d) { d->okButton()->click(); });
    const int before = w.project()->GetChildren().size();
    w.modelingActions().at(pls)->trigger();
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return qobject_cast<NodeModelX*>(lastTopLevel());
}

NodeModelX* TestSetsCheckedWhenChosen::snvPlsFromBatch()
{
    MainWindowNew& w = *m_window;
    NodeBatchTreatment* batch = projectBatch(QStringLiteral("SNV and PLS for the model"), false);
    DialogWatch<batchDlg> watch([&](batchDlg* d) {
        d->projectView()->setCurrentIndex(indexOf(m_calibration));
        d->slotTrainListAddItem();
        d->yCombo()->setCurrentText(kOctane);
        d->okButton()->click();
    });
    const int before = w.project()->GetChildren().size();
    w.slot_applyBatch(batch);
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return qobject_cast<NodeModelX*>(lastTopLevel());
}

NodeBase* TestSetsCheckedWhenChosen::transfer(TransferEntry entry, NodeBase* model,
                                              const std::function<void(ModelTransferBaseDialog*)>& drive)
{
    MainWindowNew& w = *m_window;
    std::unique_ptr<QMenu> menu = menuOf(w, model);
    QAction* action = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == ModelApplyLaunchers::transferTitle())
            action = a->menu()->actions().value(entry);
    if (!action || !action->isEnabled())
        return nullptr;
    DialogWatch<ModelTransferBaseDialog> watch([&](ModelTransferBaseDialog* d) {
        drive(d);
        d->okButton()->click();
        if (d->isVisible())
            d->reject();
    });
    const int before = w.project()->GetChildren().size();
    action->trigger();
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return lastTopLevel();
}

void TestSetsCheckedWhenChosen::namesBothRanges(const QString& box, const NodeBase* set, const Variables& needed)
{
    const QString theirs = NewSampleMethods::variablesOf(set).describe();
    QVERIFY2(box.contains(theirs) && box.contains(needed.describe()),
             qPrintable(QStringLiteral("%1 / %2: %3").arg(theirs, needed.describe(), box)));
}

void TestSetsCheckedWhenChosen::namesBothChains(const QString& box, const QStringList& chain)
{
    QVERIFY2(box.contains(NodeText::shown(m_msc->GetName())), qPrintable(box));
    for (const QString& m : chain)
        QVERIFY2(box.contains(m), qPrintable(m + QLatin1String(": ") + box));
    if (chain.isEmpty())
        QVERIFY2(box.contains(QStringLiteral("no method")), qPrintable(box));
}

// ------------------------------------------------------------------ tests

void TestSetsCheckedWhenChosen::applyBatch()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    NodeBatchTreatment* snvPls = projectBatch(QStringLiteral("SNV and PLS"), false);
    NodeBatchTreatment* mscPls = projectBatch(QStringLiteral("MSC and PLS"), true);
    // Rows treated by SNV alone: what the SNV batch does, not the MSC one.
    NodeCommandPretreatSNV snv;
    NodeMatrix* snvNew = treatedBy(snv, QStringLiteral("SNV new samples"), 50, 59);
    QVERIFY(snvNew);
    const QString snvName = NodeText::shown(snvPls->GetChildren().first()->GetName());

    RunnerWatch runners;
    Boxes boxes;
    QStringList afterRefusals, afterGood, afterOtherBatch, ranBy;
    int runsAfterOtherBatch = -1;
    DialogWatch<batchDlg> watch([&](batchDlg* d) {
        auto add = [&](NodeBase* node, bool validation) {
            d->projectView()->setCurrentIndex(indexOf(node));
            validation ? d->slotValidateListAddItem() : d->slotPredictionListAddItem();
        };
        d->projectView()->setCurrentIndex(indexOf(m_calibration));
        d->slotTrainListAddItem();
        d->yCombo()->setCurrentText(kOctane);
        for (NodeBase* refused : {static_cast<NodeBase*>(m_shifted), static_cast<NodeBase*>(m_otherWay)}) {
            add(refused, true);
            add(refused, false);
        }
        afterRefusals = listed(d->validationList()) + listed(d->predictionList());
        add(snvNew, true);
        add(m_new, false);
        afterGood = listed(d->validationList()) + listed(d->predictionList());
        // The MSC batch chosen afterwards: the SNV rows no longer fit, and
        // OK says so before anything runs.
        d->setCurrentBatchNode(mscPls);
        d->yCombo()->setCurrentText(kOctane);
        d->okButton()->click();
        runsAfterOtherBatch = runners.runs();
        afterOtherBatch = listed(d->validationList()) + listed(d->predictionList());
        // Back to the SNV batch, with a validation set without octane: it
        // fits the model, but the run cannot validate with it.
        d->setCurrentBatchNode(snvPls);
        d->yCombo()->setCurrentText(kOctane);
        d->validationList()->setCurrentRow(0);
        d->slotValidateListRemoveItem();
        add(m_noY, true);
        ranBy = listed(d->validationList()) + listed(d->predictionList());
        d->okButton()->click();
    });
    const int before = w.project()->GetChildren().size();
    w.slot_applyBatch(snvPls);
    QVERIFY(watch.seen());

    QCOMPARE(afterRefusals, QStringList());
    QCOMPARE(afterGood, (QStringList{snvNew->GetName(), m_new->GetName()}));
    QCOMPARE(runsAfterOtherBatch, 0);
    QCOMPARE(afterOtherBatch, afterGood);
    QCOMPARE(ranBy, (QStringList{m_noY->GetName(), m_new->GetName()}));
    QVERIFY2(boxes.texts.size() == 6, qPrintable(boxes.all()));
    for (int i : {0, 1})
        namesBothRanges(boxes.texts.at(i), m_shifted, Variables::of(*m_gasoline));
    for (int i : {2, 3})
        namesBothChains(boxes.texts.at(i), {snvName});
    // On OK: made with SNV, the MSC batch's model with MSC.
    QVERIFY2(boxes.texts.at(4).contains(snvName) && boxes.texts.at(4).contains(NodeText::shown(m_msc->GetName())),
             qPrintable(boxes.texts.at(4)));
    QCOMPARE(boxes.texts.at(5), kLeftOut);
    QVERIFY2(boxes.informative.at(5).contains(QStringLiteral("The validation set was not applied"))
                 && boxes.informative.at(5).contains(QStringLiteral("reference values")),
             qPrintable(boxes.informative.at(5)));
    // The model is made, with its prediction and without the validation.
    QCOMPARE(runners.models, 1);
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    QCOMPARE(newSampleKinds(lastTopLevel()), QStringList{QStringLiteral("prediction")});
}

void TestSetsCheckedWhenChosen::setUpDialog()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    int pls = -1;
    const QList<const MethodRegistry::Entry*> launchers = MethodRegistry::instance().launchers(MethodRegistry::Model);
    for (int i = 0; i < launchers.size(); ++i)
        if (launchers.at(i)->type == NodeType::CommandModelPLS)
            pls = i;
    QVERIFY(pls >= 0 && pls < w.modelingActions().size());
    menuOf(w, m_calibration);

    RunnerWatch runners;
    Boxes boxes;
    QStringList afterRefusals, ranBy;
    DialogWatch<ModelBaseDialog> watch([&](ModelBaseDialog* d) {
        auto add = [&](NodeBase* node, ModelBaseDialog::Panel p) {
            d->treeView(p)->setCurrentIndex(indexOf(node));
            d->addButton(p)->click();
        };
        for (NodeBase* refused : {static_cast<NodeBase*>(m_shifted), static_cast<NodeBase*>(m_otherWay)}) {
            add(refused, ModelBaseDialog::ValidationPanel);
            add(refused, ModelBaseDialog::PredictionPanel);
        }
        afterRefusals = listed(d->listWidget(ModelBaseDialog::ValidationPanel))
                        + listed(d->listWidget(ModelBaseDialog::PredictionPanel));
        add(m_noY, ModelBaseDialog::ValidationPanel);
        add(m_new, ModelBaseDialog::PredictionPanel);
        ranBy = listed(d->listWidget(ModelBaseDialog::ValidationPanel))
                + listed(d->listWidget(ModelBaseDialog::PredictionPanel));
        d->okButton()->click();
    });
    const int before = w.project()->GetChildren().size();
    w.modelingActions().at(pls)->trigger();
    QVERIFY(watch.seen());

    QCOMPARE(afterRefusals, QStringList());
    QCOMPARE(ranBy, (QStringList{m_noY->GetName(), m_new->GetName()}));
    QVERIFY2(boxes.texts.size() == 5, qPrintable(boxes.all()));
    for (int i : {0, 1})
        namesBothRanges(boxes.texts.at(i), m_shifted, Variables::of(*m_gasoline));
    for (int i : {2, 3})
        namesBothChains(boxes.texts.at(i), {});
    QCOMPARE(boxes.texts.at(4), kLeftOut);
    QVERIFY2(boxes.informative.at(4).contains(QStringLiteral("reference values")), qPrintable(boxes.informative.at(4)));
    QCOMPARE(runners.models, 1);
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    QVERIFY(qobject_cast<NodeModelX*>(lastTopLevel()));
    QCOMPARE(newSampleKinds(lastTopLevel()), QStringList{QStringLiteral("prediction")});
}

void TestSetsCheckedWhenChosen::modifyModel()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    // A model of SNV and PLS: Modify trains on its own copy of the data,
    // which went through SNV already.
    NodeModelX* model = snvPlsFromBatch();
    QVERIFY(model);
    const QString snvName = NodeText::shown(model->getBatch()->GetChildren().first()->GetName());
    const int before = w.project()->GetChildren().size();
    RunnerWatch runners;
    Boxes boxes;
    QStringList afterRefusals, afterGood, ranBy;
    {
        ModelModifyDialog d(w.treeModel(), w.project(), model);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, kPatientMs));
        QCOMPARE(d.trainList()->count(), 1);
        auto add = [&](NodeBase* node, int list) {
            d.dataTree()->setCurrentIndex(indexOf(node));
            d.dataAddButton(list)->click();
        };
        for (NodeBase* refused : {static_cast<NodeBase*>(m_shifted), static_cast<NodeBase*>(m_otherWay)}) {
            add(refused, 1);
            add(refused, 2);
        }
        afterRefusals = listed(d.validationList()) + listed(d.predictionList());
        add(m_new, 1);
        afterGood = listed(d.validationList());
        d.validationList()->setCurrentRow(0);
        d.dataRemoveButton(1)->click();
        add(m_noY, 1);
        add(m_new, 2);
        ranBy = listed(d.validationList()) + listed(d.predictionList());
        d.applyButton()->click();
    }
    QCOMPARE(afterRefusals, QStringList());
    QCOMPARE(afterGood, QStringList{m_new->GetName()});
    QCOMPARE(ranBy, (QStringList{m_noY->GetName(), m_new->GetName()}));
    QVERIFY2(boxes.texts.size() == 5, qPrintable(boxes.all()));
    for (int i : {0, 1})
        namesBothRanges(boxes.texts.at(i), m_shifted, Variables::of(*model->getTrainMatrix()));
    for (int i : {2, 3})
        namesBothChains(boxes.texts.at(i), {snvName});
    QCOMPARE(boxes.texts.at(4), kLeftOut);
    QVERIFY2(boxes.informative.at(4).contains(QStringLiteral("reference values")), qPrintable(boxes.informative.at(4)));
    QCOMPARE(runners.models, 1);
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    QCOMPARE(newSampleKinds(lastTopLevel()), QStringList{QStringLiteral("prediction")});
}

// A user's transfer: master rows of the first instrument, slave rows of the
// second on an axis one step on, its new rows on that axis to validate,
// and as prediction set its new rows on its own axis.
void TestSetsCheckedWhenChosen::pdsTransfer()
{
    open();
    if (QTest::currentTestFailed())
        return;
    NodeModelX* model = plsFromTree();
    QVERIFY(model);
    NodeBase* master = rowSet(m_gasoline, QStringLiteral("transfer samples"), 0, 11);
    NodeMatrix* slave = reimported(m_second, QStringLiteral("slave one step on"), 0, 11, m_step);
    NodeMatrix* slaveNew = reimported(m_second, QStringLiteral("slave new one step on"), 50, 59, m_step);
    NodeMatrix* notFinite = reimported(m_second, QStringLiteral("slave new, a value lost"), 50, 59, m_step);
    QVERIFY(slave && slaveNew && notFinite && notFinite->setMat(2, 100, arma::datum::nan));
    NodeBase* ownAxis = rowSet(m_second, QStringLiteral("slave new on its own axis"), 50, 59);

    RunnerWatch runners;
    Boxes boxes;
    QString label;
    QStringList afterRefusals, ranBy;
    NodeBase* made = transfer(PDS, model, [&](ModelTransferBaseDialog* d) {
        auto add = [&](NodeBase* node, ModelTransferBaseDialog::List list) {
            d->treeView(list == ModelTransferBaseDialog::Validation ? 1
                        : list == ModelTransferBaseDialog::Prediction ? 2
                                                                      : 0)
                ->setCurrentIndex(indexOf(node));
            d->addButton(list)->click();
        };
        add(master, ModelTransferBaseDialog::Master);
        add(slave, ModelTransferBaseDialog::Slave);
        label = d->methodsLabel()->text();
        for (NodeBase* refused : {ownAxis, static_cast<NodeBase*>(m_otherWay)}) {
            add(refused, ModelTransferBaseDialog::Validation);
            add(refused, ModelTransferBaseDialog::Prediction);
        }
        afterRefusals = listed(d->listWidget(ModelTransferBaseDialog::Validation))
                        + listed(d->listWidget(ModelTransferBaseDialog::Prediction));
        add(slaveNew, ModelTransferBaseDialog::Validation);
        add(notFinite, ModelTransferBaseDialog::Prediction);
        ranBy = listed(d->listWidget(ModelTransferBaseDialog::Validation))
                + listed(d->listWidget(ModelTransferBaseDialog::Prediction));
        grab(d, QStringLiteral("pds"));
    });
    QVERIFY2(made, qPrintable(boxes.all()));
    QVERIFY(qobject_cast<NodeModelTransfer*>(made));
    // The slave set is the other instrument's: the window says the run
    // takes it so, not that it does not match the model.
    QVERIFY2(!label.contains(QStringLiteral("not Matched")) && label.contains(QStringLiteral("another instrument")),
             qPrintable(label));
    QCOMPARE(afterRefusals, QStringList());
    QCOMPARE(ranBy, (QStringList{slaveNew->GetName(), notFinite->GetName()}));
    QVERIFY2(boxes.texts.size() == 5, qPrintable(boxes.all()));
    for (int i : {0, 1}) {
        QVERIFY2(boxes.texts.at(i).contains(QStringLiteral("slave set")), qPrintable(boxes.texts.at(i)));
        namesBothRanges(boxes.texts.at(i), ownAxis, Variables::of(*slave));
    }
    for (int i : {2, 3})
        namesBothChains(boxes.texts.at(i), {});
    QCOMPARE(boxes.texts.at(4), kLeftOut);
    QVERIFY2(boxes.informative.at(4).contains(QStringLiteral("The prediction set was not applied"))
                 && boxes.informative.at(4).contains(QStringLiteral("NaN")),
             qPrintable(boxes.informative.at(4)));
    QCOMPARE(runners.models, 1);
    QCOMPARE(newSampleKinds(made), QStringList{QStringLiteral("validation")});
}

// An update's sets are the model's instrument: held against the model.
void TestSetsCheckedWhenChosen::modelUpdate()
{
    open();
    if (QTest::currentTestFailed())
        return;
    NodeModelX* model = plsFromTree();
    QVERIFY(model);
    NodeMatrix* notFinite = reimported(m_gasoline, QStringLiteral("new, a value lost"), 50, 59, 0.0);
    QVERIFY(notFinite && notFinite->setMat(2, 100, arma::datum::nan));

    RunnerWatch runners;
    Boxes boxes;
    QStringList slaves, afterRefusals, ranBy;
    NodeBase* made = transfer(Update, model, [&](ModelTransferBaseDialog* d) {
        auto add = [&](NodeBase* node, ModelTransferBaseDialog::List list) {
            d->treeView(list == ModelTransferBaseDialog::Validation ? 1
                        : list == ModelTransferBaseDialog::Prediction ? 2
                                                                      : 0)
                ->setCurrentIndex(indexOf(node));
            d->addButton(list)->click();
        };
        // The slave set too: its samples join the model's calibration.
        add(m_shifted, ModelTransferBaseDialog::Slave);
        slaves = listed(d->listWidget(ModelTransferBaseDialog::Slave));
        add(m_new, ModelTransferBaseDialog::Slave);
        slaves += listed(d->listWidget(ModelTransferBaseDialog::Slave));
        for (NodeBase* refused : {static_cast<NodeBase*>(m_shifted), static_cast<NodeBase*>(m_otherWay)}) {
            add(refused, ModelTransferBaseDialog::Validation);
            add(refused, ModelTransferBaseDialog::Prediction);
        }
        afterRefusals = listed(d->listWidget(ModelTransferBaseDialog::Validation))
                        + listed(d->listWidget(ModelTransferBaseDialog::Prediction));
        add(m_new, ModelTransferBaseDialog::Validation);
        add(notFinite, ModelTransferBaseDialog::Prediction);
        ranBy = listed(d->listWidget(ModelTransferBaseDialog::Validation))
                + listed(d->listWidget(ModelTransferBaseDialog::Prediction));
    });
    QVERIFY2(made, qPrintable(boxes.all()));
    QCOMPARE(slaves, QStringList{m_new->GetName()});
    QCOMPARE(afterRefusals, QStringList());
    QCOMPARE(ranBy, (QStringList{m_new->GetName(), notFinite->GetName()}));
    QVERIFY2(boxes.texts.size() == 6, qPrintable(boxes.all()));
    for (int i : {0, 1, 2})
        namesBothRanges(boxes.texts.at(i), m_shifted, Variables::of(*m_gasoline));
    for (int i : {3, 4})
        namesBothChains(boxes.texts.at(i), {});
    QCOMPARE(boxes.texts.at(5), kLeftOut);
    QVERIFY2(boxes.informative.at(5).contains(QStringLiteral("NaN")), qPrintable(boxes.informative.at(5)));
    QCOMPARE(runners.models, 1);
    QCOMPARE(newSampleKinds(made), QStringList{QStringLiteral("validation")});
}

QTEST_MAIN(TestSetsCheckedWhenChosen)
#include "test_sets_checked_when_chosen.moc"
