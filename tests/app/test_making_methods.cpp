// Pretreated data and the models fitted to them, as an analyst makes and
// uses them in the main window: every way the program makes a pretreated
// matrix from the tree (the pretreatment dialogs one after the other, a
// manual correction, Apply Batch with pretreatments only and with a model,
// a variable selection) with every dialog that applies a model to samples
// (validation and prediction from the Home page and from the model's menu,
// the eighth step of a prediction project made from the model, the model
// update and the PDS, CCA and slope/bias transfers). Raw gasoline spectra
// through each dialog give what the model gives the pretreated spectra; a
// set of the pretreated matrix is not treated twice; an update equals the
// model fitted to the pretreated union; a transfer of raw second-instrument
// spectra equals the transfer of the same spectra pretreated first, and
// predicts what the first instrument gives; what cannot be repeated on other
// samples is refused with the reason. Saved and read again, and from a file
// of an earlier version, the models predict the same. (The workflow's steps
// 4 and 5 as makers are walked in test_workflow_walk.)
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>
#include <memory>

#include "support/BoxCatcher.h"
#include "support/DialogWatch.h"
#include "support/ModalDriver.h"
#include "support/RunnerWatch.h"
#include "support/ModelUsers.h"
#include "support/TestFixtures.h"
#include "support/Tolerance.h"
#include "app/MainWindowNew.h"
#include "app/ModelApplyLaunchers.h"
#include "batch/batchDlg.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "import/loadDataFromExcelDlg2.h"
#include "modeling/ModelBaseDialog.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveManual.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "params/MethodRegistry.h"
#include "predict/ModelTransferBaseDialog.h"
#include "predict/predictBaseDlg.h"
#include "pretreat/BaseLineRemove_Manual.h"
#include "pretreat/PretreatBaseDialog.h"
#include "project/MatrixTextExport.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonPage.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/frame/VarSelectBaseDialog.h"
#include "workflow/MW_Prediction4New.h"

using namespace KVB;
using namespace KVB::Interfaces;
using namespace ModelUsers;

namespace {

const QString kOctane = QStringLiteral("octane");

QVector<int> range(int first, int last)
{
    QVector<int> v;
    for (int i = first; i <= last; ++i)
        v << i;
    return v;
}

QStringList recordNames(const NodeBase* node)
{
    QStringList names;
    if (const std::unique_ptr<NodeBatchTreatment> made = MakingMethods::of(node))
        for (const NodeBase* m : made->GetChildren())
            names << m->GetName();
    return names;
}

// A maker's output: the model, the pretreated matrix (none where the maker
// gives a model only), how the maker treats raw spectra (for the
// references), and whether its methods can be repeated on other samples.
struct Made
{
    NodeBase* model = nullptr;
    NodeMatrix* treated = nullptr;
    std::function<std::unique_ptr<NodeMatrix>(const NodeMatrix& raw)> treat;
    bool repeatable = true;
};

} // namespace

class TestMakingMethods : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void everyMakerWithEveryUser_data();
    void everyMakerWithEveryUser();
    void classifiersTakeRawSamples();
    void olderFilePredictsAsBefore();

private:
    // The main window with the gasoline spectra (calibration rows 0-49,
    // new rows 50-59, transfer rows 0-11) and a second instrument's.
    void open();
    std::unique_ptr<QMenu> menuOf(NodeBase* node) { return ModelUsers::menuOf(*m_window, node); }
    QModelIndex indexOf(NodeBase* node) const { return m_window->treeModel()->indexOfNode(node); }
    NodeBase* lastTopLevel() const { return m_window->project()->GetChildren().last(); }
    NodeMatrixRowSet* rowSet(NodeMatrix* m, const QString& name, int first, int last);

    // The makers.
    NodeMatrix* pretreatFromTree(NodeMatrix* data, int commandType);
    NodeBase* plsFromTree(NodeBase* data);
    NodeBase* applyBatch(NodeBatchTreatment* batch, NodeBase* data);
    NodeBatchTreatment* projectBatch(const QString& name, bool withModel);
    Made make(const QString& maker);

    // The users: what ModelUsers drives, in this window.
    NodeBase* newSampleDialog(bool fromHome, NewSampleEntry entry, NodeBase* model, NodeBase* samples,
                              QStringList* boxes, QStringList* methods = nullptr, QString* note = nullptr)
    {
        return ModelUsers::newSampleDialog(*m_window, fromHome, entry, model, samples, boxes, methods, note);
    }
    NodeBase* transferDialog(TransferEntry entry, NodeBase* model, NodeBase* master, NodeBase* slave,
                             NodeBase* prediction, QStringList* boxes, QString* methodsText = nullptr,
                             NodeBase* validation = nullptr)
    {
        return ModelUsers::transferDialog(*m_window, entry, model, master, slave, prediction, boxes, methodsText,
                                          validation);
    }
    NodeBase* eighthStep(NodeBase* model, const QStringList& rows, QStringList* boxes);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindowNew> m_window;
    NodeMatrix* m_gasoline = nullptr;
    NodeMatrix* m_second = nullptr;
    NodeBase* m_new = nullptr;           // gasoline rows 50-59, raw
    NodeBase* m_masterRows = nullptr;    // gasoline rows 0-11, raw
    NodeBase* m_slaveRows = nullptr;     // second instrument rows 0-11, raw
    NodeBase* m_slaveNew = nullptr;      // second instrument rows 50-59, raw
};

void TestMakingMethods::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("language"), 1);
}

void TestMakingMethods::cleanup()
{
    m_window.reset();
}

void TestMakingMethods::open()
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
    m_new = rowSet(m_gasoline, QStringLiteral("new samples"), 50, 59);
    m_masterRows = rowSet(m_gasoline, QStringLiteral("transfer samples"), 0, 11);
    m_slaveRows = rowSet(m_second, QStringLiteral("transfer samples"), 0, 11);
    m_slaveNew = rowSet(m_second, QStringLiteral("new samples"), 50, 59);
    // A regression project of PLS models: what a prediction project made
    // from one of its models asks of it.
    w.projectInfo()->setProject_Pattern(Pattern_NodeProjectInfo::PatternRegression);
    w.projectInfo()->setModelingType(NodeType::ModelPLS);
    w.enableProjectActions(true);
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
}

NodeMatrixRowSet* TestMakingMethods::rowSet(NodeMatrix* m, const QString& name, int first, int last)
{
    m_window->treeModel()->beginResetModel();
    auto* set = new NodeMatrixRowSet(name, m, range(first, last), m->GetSubNode(NodeType::FolderRowSets, true));
    m_window->treeModel()->endResetModel();
    return set;
}

// ------------------------------------------------------------------ makers

// The pretreatment dialog of that command started from the data's node in
// the tree, OK'ed with the parameters it shows; the new matrix.
NodeMatrix* TestMakingMethods::pretreatFromTree(NodeMatrix* data, int commandType)
{
    MainWindowNew& w = *m_window;
    const QList<const MethodRegistry::Entry*> launchers = MethodRegistry::instance().launchers(MethodRegistry::Pretreat);
    int at = -1;
    for (int i = 0; i < launchers.size(); ++i)
        if (launchers.at(i)->type == commandType)
            at = i;
    if (at < 0 || at >= w.pretreatActions().size())
        return nullptr;
    menuOf(data);
    DialogWatch<PretreatBaseDialog> watch([](PretreatBaseDialog* d) {
        d->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    const int before = w.project()->GetChildren().size();
    w.pretreatActions().at(at)->trigger();
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return qobject_cast<NodeMatrix*>(lastTopLevel());
}

// PLS from the Modeling menu of the tree, on data, octane as y.
NodeBase* TestMakingMethods::plsFromTree(NodeBase* data)
{
    MainWindowNew& w = *m_window;
    int pls = -1;
    const QList<const MethodRegistry::Entry*> launchers = MethodRegistry::instance().launchers(MethodRegistry::Model);
    for (int i = 0; i < launchers.size(); ++i)
        if (launchers.at(i)->type == NodeType::CommandModelPLS)
            pls = i;
    if (pls < 0 || pls >= w.modelingActions().size())
        return nullptr;
    menuOf(data);
    DialogWatch<ModelBaseDialog> watch([](ModelBaseDialog* d) { d->okButton()->click(); });
    const int before = w.project()->GetChildren().size();
    w.modelingActions().at(pls)->trigger();
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return lastTopLevel()->GetNodeType() == NodeType::ModelPLS ? lastTopLevel() : nullptr;
}

// SNV and a Savitzky-Golay first derivative (with the parameters the tree's
// dialog used), and PLS when asked, in the project's batch folder.
NodeBatchTreatment* TestMakingMethods::projectBatch(const QString& name, bool withModel)
{
    MainWindowNew& w = *m_window;
    auto* batch = new NodeBatchTreatment(name);
    new NodeCommandPretreatSNV(batch);
    auto* derivative = new NodeCommandPretreatDerivativeSG(batch);
    derivative->copyParmsFrom(NodeCommandPretreatDerivativeSG::defaultRecord());
    if (withModel)
        batch->PushBackChildNode(NodeCommandModelPLS::createDefaultNode(nullptr));
    w.treeModel()->beginResetModel();
    w.project()->GetSubNode(NodeType::FolderBatches, true)->PushBackChildNode(batch);
    w.treeModel()->endResetModel();
    return batch;
}

NodeBase* TestMakingMethods::applyBatch(NodeBatchTreatment* batch, NodeBase* data)
{
    MainWindowNew& w = *m_window;
    DialogWatch<batchDlg> watch([&](batchDlg* d) {
        d->projectView()->setCurrentIndex(indexOf(data));
        d->slotTrainListAddItem();
        if (d->yCombo()->isEnabled())
            d->yCombo()->setCurrentText(kOctane);
        d->okButton()->click();
    });
    const int before = w.project()->GetChildren().size();
    w.slot_applyBatch(batch);
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return lastTopLevel();
}

Made TestMakingMethods::make(const QString& maker)
{
    Made made;
    if (maker == QLatin1String("tree")) {
        NodeMatrix* snv = pretreatFromTree(m_gasoline, NodeType::CommandPretreatSNV);
        made.treated = snv ? pretreatFromTree(snv, NodeType::CommandPretreatDerivativeSG) : nullptr;
    } else if (maker == QLatin1String("manual")) {
        MainWindowNew& w = *m_window;
        BaseLineRemove_Manual tool(0, w.treeModel(), w.project());
        tool.setInputMatrix(m_gasoline);
        made.treated = tool.createResultMatrix();
        if (made.treated) {
            w.treeModel()->beginResetModel();
            w.project()->PushBackChildNode(made.treated);
            w.treeModel()->endResetModel();
        }
        made.repeatable = false;
    } else if (maker == QLatin1String("batch")) {
        made.treated = qobject_cast<NodeMatrix*>(applyBatch(projectBatch(QStringLiteral("SNV and derivative"), false),
                                                            m_gasoline));
    } else if (maker == QLatin1String("batch with model")) {
        NodeBase* calibration = rowSet(m_gasoline, QStringLiteral("calibration"), 0, 49);
        made.model = applyBatch(projectBatch(QStringLiteral("SNV, derivative and PLS"), true), calibration);
    } else if (maker == QLatin1String("variable selection")) {
        NodeMatrix* snv = pretreatFromTree(m_gasoline, NodeType::CommandPretreatSNV);
        NodeMatrix* derived = snv ? pretreatFromTree(snv, NodeType::CommandPretreatDerivativeSG) : nullptr;
        const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(QStringLiteral("VIP_PLS"));
        if (derived && entry) {
            MainWindowNew& w = *m_window;
            std::unique_ptr<VarSelectBaseDialog> dialog(entry->create(w.treeModel(), w.project(), nullptr));
            dialog->setCurrentTreeIndex(indexOf(derived));
            dialog->clickAddBtn();
            const int before = w.project()->GetChildren().size();
            dialog->computeBtn->click();
            if (QTest::qWaitFor([&] { return dialog->okBtn->isEnabled(); }, kPatientMs))
                dialog->okBtn->click();
            if (w.project()->GetChildren().size() == before + 1)
                made.treated = qobject_cast<NodeMatrix*>(lastTopLevel());
        }
    }
    if (maker != QLatin1String("batch with model")) {
        if (!made.treated)
            return made;
        made.model = plsFromTree(rowSet(made.treated, QStringLiteral("calibration"), 0, 49));
    }
    if (!made.model)
        return made;
    // How the maker treats raw spectra, with commands of its own: the
    // references below do not go through the program's records.
    const NodeMatrix* treated = made.treated;
    const bool repeatable = made.repeatable;
    made.treat = [treated, repeatable](const NodeMatrix& raw) -> std::unique_ptr<NodeMatrix> {
        std::unique_ptr<NodeMatrix> out(static_cast<NodeMatrix*>(raw.CloneForComputation()));
        if (!repeatable)
            return nullptr;
        NodeCommandPretreatSNV snv;
        NodeCommandPretreatDerivativeSG sg;
        // The parameters the dialogs and the batch above take.
        sg.copyParmsFrom(NodeCommandPretreatDerivativeSG::defaultRecord());
        const KVB_OrvaneDLL_Control_Data control;
        if (snv.Apply2Matrix(out.get(), {}, false, control) != 0 || sg.Apply2Matrix(out.get(), {}, false, control) != 0)
            return nullptr;
        // The variables a selection kept, in its order.
        const std::unique_ptr<NodeBatchTreatment> record = MakingMethods::of(treated);
        for (const NodeBase* m : record ? record->GetChildren() : QList<NodeBase*>()) {
            const auto* selection = qobject_cast<const NodeCommandVarSel*>(m);
            if (!selection)
                continue;
            QVector<int> cols;
            for (unsigned int c : selection->getSelectedIndex())
                cols << int(c);
            NodeMatrixSubSet keep(QString(), out.get(), range(0, int(out->getMat()->n_rows) - 1), cols);
            out.reset(keep.Convert2Matrix());
        }
        return out;
    };
    return made;
}

// ------------------------------------------------------------------- users

// A prediction project made from the project saved with the model: the
// rows of gasoline (raw, without octane) imported as its new samples; its
// eighth step's prediction.
NodeBase* TestMakingMethods::eighthStep(NodeBase* model, const QStringList& rows, QStringList* boxes)
{
    MainWindowNew& w = *m_window;
    const QString project = m_dir.filePath(QStringLiteral("model.nzk"));
    QFile::remove(project);
    // The model the prediction project takes is the project's first of its
    // kind: a copy of model saved alone beside the data it does not need.
    NodeProject saved;
    saved.PushBackChildNode(w.projectInfo()->Clone());
    saved.PushBackChildNode(model->Clone());
    const ProjectFile::Result written = ProjectFile::save(&saved, project);
    if (!written.ok())
        return nullptr;
    const QString samples = m_dir.filePath(QStringLiteral("new.csv"));
    if (!writeNewSamples(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"), samples, rows, false))
        return nullptr;
    ModalDriver driver;
    driver.then([](QWidget* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d))
            box->button(QMessageBox::No)->click();
    });
    driver.thenFile(project);
    driver.then([](QWidget* d) {
        if (auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d)) {
            chooser->typeCombo()->setCurrentIndex(1);
            chooser->accept();
        }
    });
    driver.thenFile(samples);
    driver.then([](QWidget* d) {
        if (auto* dlg = qobject_cast<loadDataFromExcelDlg2*>(d))
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("OK"))
                    b->click();
    });
    BoxCatcher catcher;
    w.newProject_Prediction_Regression();
    if (!QTest::qWaitFor([&] { return driver.done(); }, kPatientMs))
        return nullptr;
    *boxes = catcher.texts + catcher.informative;
    boxes->removeAll(QString());
    auto* page = qobject_cast<MW_Prediction4New*>(w.centralTabs()->currentWidget());
    return page ? page->prediction() : nullptr;
}

// ------------------------------------------------------------------- tests

void TestMakingMethods::everyMakerWithEveryUser_data()
{
    QTest::addColumn<QString>("maker");
    QTest::newRow("pretreatment dialogs one after the other") << QStringLiteral("tree");
    QTest::newRow("a manual correction") << QStringLiteral("manual");
    QTest::newRow("Apply Batch, pretreatments only") << QStringLiteral("batch");
    QTest::newRow("Apply Batch with a model") << QStringLiteral("batch with model");
    QTest::newRow("a variable selection from the tree") << QStringLiteral("variable selection");
}

void TestMakingMethods::everyMakerWithEveryUser()
{
    QFETCH(QString, maker);
    open();
    if (QTest::currentTestFailed())
        return;
    RunnerWatch runners;
    const Made made = make(maker);
    QVERIFY2(made.model, qPrintable(maker));
    auto* model = qobject_cast<NodeModelX*>(made.model);
    QVERIFY(model);
    // What the model keeps of how its data were made.
    const QStringList chain = recordNames(model->getTrainMatrix());
    QVERIFY2(!chain.isEmpty(), qPrintable(maker));
    if (made.treated)
        QCOMPARE(recordNames(made.treated), chain);

    QStringList boxes;
    if (!made.repeatable) {
        // Raw spectra cannot be brought into the form of the model's data:
        // every user says so and adds nothing.
        const QString reason = QStringLiteral("cannot be repeated on other samples");
        QString note;
        QStringList methods;
        QVERIFY(!newSampleDialog(true, RegressionPrediction, model, m_new, &boxes, &methods, &note));
        QVERIFY2(boxes.join(QLatin1Char(' ')).contains(reason), qPrintable(boxes.join(QLatin1String(" | "))));
        QVERIFY2(note.contains(reason), qPrintable(note));
        QVERIFY(!newSampleDialog(false, RegressionValidation, model, m_new, &boxes));
        QVERIFY2(boxes.join(QLatin1Char(' ')).contains(reason), qPrintable(boxes.join(QLatin1String(" | "))));
        QVERIFY(!transferDialog(PDS, model, m_masterRows, m_slaveRows, nullptr, &boxes));
        QVERIFY2(boxes.join(QLatin1Char(' ')).contains(reason), qPrintable(boxes.join(QLatin1String(" | "))));
        // Samples made the same way (a set of the corrected matrix) are
        // already in that form.
        NodeBase* corrected = rowSet(made.treated, QStringLiteral("corrected new samples"), 50, 59);
        note.clear();
        NodeBase* result = newSampleDialog(true, RegressionPrediction, model, corrected, &boxes, nullptr, &note);
        QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
        QVERIFY2(note.contains(QStringLiteral("already record")), qPrintable(note));
        std::unique_ptr<NodeMatrix> rows(TestFixtures::rowsOf(*made.treated, 50, 59));
        QVERIFY(TestSupport::nearScaled(predicted(result), appliedDirectly(model, *rows), 1e-10));
        return;
    }

    // The reference: the model applied to the new rows treated as the maker
    // treats spectra.
    std::unique_ptr<NodeMatrix> rawNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    std::unique_ptr<NodeMatrix> treatedNew = made.treat(*rawNew);
    QVERIFY(treatedNew);
    if (made.treated) {
        std::unique_ptr<NodeMatrix> rows(TestFixtures::rowsOf(*made.treated, 50, 59));
        QVERIFY2(TestSupport::nearScaled(*rows->getMat(), *treatedNew->getMat(), 1e-12),
                 qPrintable(QStringLiteral("%1x%2 against %3x%4, columns %5")
                                .arg(rows->getMat()->n_rows).arg(rows->getMat()->n_cols)
                                .arg(treatedNew->getMat()->n_rows).arg(treatedNew->getMat()->n_cols)
                                .arg(rows->getColGUIDs() == treatedNew->getColGUIDs())));
    }
    const arma::mat expected = appliedDirectly(model, *treatedNew);
    QVERIFY(!expected.is_empty());
    // Octane numbers, not what untreated spectra give.
    QVERIFY2(expected.min() > 80.0 && expected.max() < 95.0, qPrintable(QString::number(expected.min())));

    // Validation and prediction of the raw rows, from the Home page and from
    // the model's menu: the dialog lists the methods ticked and gives what
    // the model gives the treated rows.
    struct Use { bool home; NewSampleEntry entry; const char* what; };
    for (const Use& use : {Use{true, RegressionPrediction, "Home prediction"}, Use{true, RegressionValidation,
                                                                                  "Home validation"},
                           Use{false, RegressionPrediction, "menu prediction"},
                           Use{false, RegressionValidation, "menu validation"}}) {
        QStringList methods;
        QString note;
        NodeBase* result = newSampleDialog(use.home, use.entry, model, m_new, &boxes, &methods, &note);
        QVERIFY2(result, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(use.what), boxes.join(QLatin1String(" | ")))));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1String(" | "))));
        QVERIFY2(note.isEmpty(), qPrintable(note));
        for (const QString& m : methods)
            QVERIFY2(m.startsWith(QStringLiteral("[x] ")), qPrintable(m));
        QCOMPARE(methods.size(), chain.size());
        QVERIFY2(TestSupport::nearScaled(predicted(result), expected, 1e-10), use.what);
    }

    // Rows of the pretreated matrix are not treated again: the dialog says
    // so and shows those methods off.
    if (made.treated) {
        NodeBase* treatedRows = rowSet(made.treated, QStringLiteral("pretreated new samples"), 50, 59);
        QStringList methods;
        QString note;
        NodeBase* result = newSampleDialog(true, RegressionPrediction, model, treatedRows, &boxes, &methods, &note);
        QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
        QVERIFY2(note.contains(QStringLiteral("already record")), qPrintable(note));
        for (const QString& m : methods)
            QVERIFY2(m.startsWith(QStringLiteral("[-] ")), qPrintable(m));
        QVERIFY(TestSupport::nearScaled(predicted(result), expected, 1e-10));
    }

    // The update with the raw new rows and their octane: its calibration
    // set is the model's data then the new rows treated alike (each entered
    // as often as the update's weight asks), all with the data's variables
    // and names, and the updated model is what the model's method fits to
    // that union.
    {
        QString text;
        auto* updated =
            qobject_cast<NodeModelX*>(transferDialog(Update, model, nullptr, m_new, nullptr, &boxes, &text, m_new));
        QVERIFY2(updated, qPrintable(boxes.join(QLatin1String(" | "))));
        for (const QString& m : chain)
            QVERIFY2(text.contains(m), qPrintable(text));
        const NodeMatrix* train = model->getTrainMatrix();
        const NodeMatrix* together = updated->getTrainMatrix();
        QVERIFY(together);
        const int weight = (together->getRowGUIDs().size() - train->getRowGUIDs().size()) / treatedNew->getRowGUIDs().size();
        QCOMPARE(weight, 5);
        arma::mat X = *train->getMat();
        QStringList names = train->getRowNames().value(0);
        for (int r = 0; r < weight; ++r) {
            X = arma::join_cols(X, *treatedNew->getMat());
            names << treatedNew->getRowNames().value(0);
        }
        QVERIFY(TestSupport::nearScaled(*together->getMat(), X, 1e-12));
        QCOMPARE(together->getRowNames().value(0), names);
        QCOMPARE(together->getColGUIDs(), train->getColGUIDs());
        QCOMPARE(recordNames(together), chain);
        // The model's method fitted to a plain copy of the union.
        NodeCommandModel* method = nullptr;
        for (NodeBase* c : updated->getBatch()->GetChildren())
            if (auto* m = qobject_cast<NodeCommandModel*>(c))
                method = m;
        QVERIFY(method);
        NodeBatchTreatment fit;
        fit.PushBackChildNode(method->Clone());
        std::unique_ptr<NodeMatrix> plain(static_cast<NodeMatrix*>(together->CloneForComputation()));
        NodeBase* out = nullptr;
        QCOMPARE(fit.Apply2Matrix(out, plain.get(), false, nullptr, nullptr, nullptr, nullptr, {kOctane},
                                  KVB_OrvaneDLL_Control_Data()),
                 0);
        std::unique_ptr<NodeBase> reference(out);
        QVERIFY(TestSupport::nearScaled(appliedDirectly(updated, *treatedNew), appliedDirectly(reference.get(), *treatedNew),
                                        1e-10));
        // The updated model's users treat raw rows as its data were: the
        // update's own validation and the Home page's prediction agree.
        const arma::mat updatedExpected = appliedDirectly(updated, *treatedNew);
        QVERIFY(TestSupport::nearScaled(predicted(validationOf(updated)), updatedExpected, 1e-10));
        NodeBase* result = newSampleDialog(true, RegressionPrediction, updated, m_new, &boxes);
        QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
        QVERIFY(TestSupport::nearScaled(predicted(result), updatedExpected, 1e-10));
        // Written as text, the calibration set has its header and names.
        const QString csv = m_dir.filePath(QStringLiteral("updated.csv"));
        QString error;
        QVERIFY2(MatrixTextExport::write(csv, QStringLiteral(","), const_cast<NodeMatrix*>(together), &error),
                 qPrintable(error));
        QFile read(csv);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(read.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() > together->getRowGUIDs().size(), "no header row");
        QVERIFY2(lines.at(lines.size() - together->getRowGUIDs().size()).startsWith(names.first()), qPrintable(lines.first()));
        QVERIFY2(lines.last().startsWith(names.last()), qPrintable(lines.last()));
    }

    // The transfers of raw second-instrument spectra: the transferred model
    // predicts the raw new spectra of that instrument as the transfer of the
    // same spectra pretreated first would, near what the model gives the
    // first instrument's.
    std::unique_ptr<NodeMatrix> slaveNew(TestFixtures::rowsOf(*m_second, 50, 59));
    std::unique_ptr<NodeMatrix> slaveNewTreated = made.treat(*slaveNew);
    QVERIFY(slaveNewTreated);
    // Slope/bias corrects only the level and slope of the predictions: it
    // must do better than the model alone; PDS and CCA map the spectra.
    const double untransferred = rmse(appliedDirectly(model, *slaveNewTreated).tail_cols(1), expected.tail_cols(1));
    qInfo("model itself on the second instrument's treated rows: RMSE %.3f", untransferred);
    struct Transfer { TransferEntry entry; const char* what; double rmse; };
    for (const Transfer& t : {Transfer{PDS, "PDS", 0.5}, Transfer{CCA, "CCA", 0.5},
                              Transfer{SlopeBias, "slope/bias", untransferred}}) {
        auto* transferred = qobject_cast<NodeModelTransfer*>(
            transferDialog(t.entry, model, m_masterRows, m_slaveRows, m_slaveNew, &boxes));
        QVERIFY2(transferred, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(t.what), boxes.join(QLatin1String(" | ")))));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1String(" | "))));
        NodeBase* prediction = predictionOf(transferred);
        QVERIFY2(prediction, t.what);
        const arma::mat y = predicted(prediction);
        QVERIFY2(TestSupport::nearScaled(y, appliedDirectly(transferred, *slaveNewTreated), 1e-10), t.what);
        const double error = rmse(y.tail_cols(1), expected.tail_cols(1));
        qInfo("%s transfer of raw second-instrument rows: RMSE %.3f against the first instrument's", t.what, error);
        QVERIFY2(error < t.rmse, qPrintable(QStringLiteral("%1: RMSE %2").arg(QLatin1String(t.what)).arg(error)));
        // The prediction dialogs take the transferred model too.
        NodeBase* again = newSampleDialog(true, RegressionPrediction, transferred, m_slaveNew, &boxes);
        QVERIFY2(again, qPrintable(boxes.join(QLatin1String(" | "))));
        QVERIFY(TestSupport::nearScaled(predicted(again), y, 1e-10));
    }

    // Saved and read again, the model treats raw rows the same way.
    {
        const QString file = m_dir.filePath(QStringLiteral("saved.nzk"));
        const ProjectFile::Result saved = ProjectFile::save(m_window->project(), file);
        QVERIFY2(saved.ok(), qPrintable(saved.message));
        ProjectFile::Result read;
        std::unique_ptr<NodeProject> reopened = ProjectFile::read(file, &read);
        QVERIFY2(reopened && read.leftOut.isEmpty(), qPrintable(read.message));
        auto* again = qobject_cast<NodeModelX*>(reopened->FindNodeInWholeTree(model->GetGUID()));
        QVERIFY(again);
        QCOMPARE(recordNames(again->getTrainMatrix()), chain);
        NodeBatchTreatment4NewSample run;
        run.setRequest(NewSampleRequest::Prediction);
        NodeBase* out = nullptr;
        QCOMPARE(run.Apply2Matrix(again, nullptr, out, rawNew.get(), true, {}, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> result(out);
        QVERIFY(TestSupport::nearScaled(predicted(result.get()), expected, 1e-10));
    }

    // The eighth step of a prediction project made from the model (last:
    // the project is closed for it).
    {
        QStringList rows;
        for (int i = 50; i < 60; ++i)
            rows << m_gasoline->getRowNames().value(0).value(i);
        NodeBase* result = eighthStep(model, rows, &boxes);
        QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
        const arma::mat y = predicted(result);
        QVERIFY2(TestSupport::nearScaled(y, expected, 1e-10),
                 qPrintable(QStringLiteral("%1x%2: %3 against %4").arg(y.n_rows).arg(y.n_cols)
                                .arg(y.n_elem ? y(0, y.n_cols - 1) : 0.0).arg(expected(0, expected.n_cols - 1))));
    }
    QVERIFY(runners.runs() > 0);
}

// The classifiers (PLS-DA, KNN, SVC, K-means) fitted to spectra pretreated
// by the tree's dialogs classify raw spectra through the classification and
// exploratory prediction dialogs as they classify the pretreated ones.
void TestMakingMethods::classifiersTakeRawSamples()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    // Gasoline with a class beside octane: above the median or not.
    const arma::vec octane = m_gasoline->getY()->col(0);
    const arma::vec cls = arma::conv_to<arma::vec>::from(octane > arma::median(octane)) + 1.0;
    auto* classes = new NodeMatrix(QStringLiteral("gasoline classes"));
    QVERIFY(classes->resetData(classes->GetName(), *m_gasoline->getMat(), m_gasoline->getRowNames(),
                               m_gasoline->getColNames(), m_gasoline->getRowNamesTitles(),
                               m_gasoline->getColNamesTitles(), {}, arma::join_rows(octane, cls),
                               {kOctane, QStringLiteral("class")}, *m_gasoline->getX(), m_gasoline->getX_Title(),
                               nullptr, false));
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(classes);
    w.treeModel()->endResetModel();
    NodeMatrix* snv = pretreatFromTree(classes, NodeType::CommandPretreatSNV);
    NodeMatrix* treated = snv ? pretreatFromTree(snv, NodeType::CommandPretreatDerivativeSG) : nullptr;
    QVERIFY(treated);
    NodeMatrixRowSet* calibration = rowSet(treated, QStringLiteral("calibration"), 0, 49);
    NodeBase* rawNew = rowSet(classes, QStringLiteral("new samples"), 50, 59);
    std::unique_ptr<NodeMatrix> treatedNew(TestFixtures::rowsOf(*treated, 50, 59));
    struct Kind { NodeCommandModel* command; NewSampleEntry entry; };
    for (const Kind& k : {Kind{NodeCommandModelPLSDA::createDefaultNode(nullptr), ClassificationPrediction},
                          Kind{NodeCommandModelKNN::createDefaultNode(nullptr), ClassificationPrediction},
                          Kind{NodeCommandModelSVC::createDefaultNode(nullptr), ClassificationPrediction},
                          Kind{NodeCommandModelKMeans::createDefaultNode(nullptr), ExploratoryPrediction}}) {
        // Fitted as a launcher fits: to a copy of the set with its record.
        std::unique_ptr<NodeMatrix> data(calibration->Convert2Matrix());
        QVERIFY(data && MakingMethods::record(calibration, *data));
        NodeBatchTreatment batch;
        batch.PushBackChildNode(k.command);
        NodeBase* out = nullptr;
        QCOMPARE(batch.Apply2Matrix(out, data.get(), false, nullptr, nullptr, nullptr, nullptr,
                                    {QStringLiteral("class")}, KVB_OrvaneDLL_Control_Data()),
                 0);
        w.treeModel()->beginResetModel();
        w.project()->PushBackChildNode(out);
        w.treeModel()->endResetModel();
        auto* model = qobject_cast<NodeModelX*>(out);
        QVERIFY(model);
        QStringList boxes, methods;
        NodeBase* result = newSampleDialog(true, k.entry, model, rawNew, &boxes, &methods);
        QVERIFY2(result, qPrintable(model->GetName() + QLatin1String(": ") + boxes.join(QLatin1String(" | "))));
        QCOMPARE(methods.size(), 2);
        std::unique_ptr<NodeBase> direct = appliedNode(model, *treatedNew);
        QString why;
        QVERIFY2(sameResults(direct.get(), result, 1e-10, &why), qPrintable(model->GetName() + QLatin1String(": ") + why));
    }
}

// A model of a file written before matrices recorded how they were made:
// its copy of the data records nothing, so raw spectra reach it as they
// are, as they did; spectra pretreated as its data were give what they gave.
void TestMakingMethods::olderFilePredictsAsBefore()
{
    open();
    if (QTest::currentTestFailed())
        return;
    NodeMatrix* snv = pretreatFromTree(m_gasoline, NodeType::CommandPretreatSNV);
    NodeMatrix* treated = snv ? pretreatFromTree(snv, NodeType::CommandPretreatDerivativeSG) : nullptr;
    QVERIFY(treated);
    auto* model = qobject_cast<NodeModelX*>(plsFromTree(rowSet(treated, QStringLiteral("calibration"), 0, 49)));
    QVERIFY(model);
    // As such a file holds it.
    NodeMatrix* data = model->getTrainMatrix();
    while (NodeBase* record = data->GetSubNode(NodeType::BatchTreatment, false))
        data->RemoveChildNode(record);
    const QString file = m_dir.filePath(QStringLiteral("older.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(m_window->project(), file);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    const QString modelGuid = model->GetGUID(), gasolineGuid = m_gasoline->GetGUID(), newGuid = m_new->GetGUID(),
                  treatedGuid = treated->GetGUID();
    {
        BoxCatcher catcher(20, QMessageBox::No);
        QCOMPARE(m_window->openFile(file), int(QMessageBox::Ok));
    }
    NodeBase* project = m_window->project();
    auto* again = qobject_cast<NodeModelX*>(project->FindNodeInWholeTree(modelGuid));
    QVERIFY(again);
    m_gasoline = qobject_cast<NodeMatrix*>(project->FindNodeInWholeTree(gasolineGuid));
    NodeBase* rawRows = project->FindNodeInWholeTree(newGuid);
    auto* treatedAgain = qobject_cast<NodeMatrix*>(project->FindNodeInWholeTree(treatedGuid));
    QVERIFY(m_gasoline && rawRows && treatedAgain);
    QStringList boxes;
    QStringList methods;
    NodeBase* raw = newSampleDialog(true, RegressionPrediction, again, rawRows, &boxes, &methods);
    QVERIFY2(raw, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY(methods.isEmpty());
    std::unique_ptr<NodeMatrix> rawNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    QVERIFY(TestSupport::nearScaled(predicted(raw), appliedDirectly(again, *rawNew), 1e-10));
    NodeBase* pretreatedRows = rowSet(treatedAgain, QStringLiteral("pretreated new samples"), 50, 59);
    NodeBase* pretreated = newSampleDialog(true, RegressionPrediction, again, pretreatedRows, &boxes);
    QVERIFY2(pretreated, qPrintable(boxes.join(QLatin1String(" | "))));
    std::unique_ptr<NodeMatrix> treatedNew(TestFixtures::rowsOf(*treatedAgain, 50, 59));
    QVERIFY(TestSupport::nearScaled(predicted(pretreated), appliedDirectly(again, *treatedNew), 1e-10));
}

QTEST_MAIN(TestMakingMethods)
#include "test_making_methods.moc"
