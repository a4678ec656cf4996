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

#include "ProjectXmlEdit.h"
#include "support/BoxCatcher.h"
#include "support/BoxReply.h"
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
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/matrix/Variables.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/predict/NewSampleMethods.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "params/MethodRegistry.h"
#include "predict/ModelTransferBaseDialog.h"
#include "predict/predictBaseDlg.h"
#include "pretreat/BaseLineRemove_Manual.h"
#include "pretreat/PretreatBaseDialog.h"
#include "project/MatrixTextExport.h"
#include "project/ProjectTreeCommands.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeTabeView.h"
#include "base/MdiChild.h"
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

    void dataCutToColumns_data();
    void dataCutToColumns();
    void samplesOnAnotherAxis();
    void samplesMadeAnotherWay();
    void selectionKeepsItsVariables();

    void dataWithoutAxis();
    void samplesHoldingJustTheModelsVariables_data();
    void samplesHoldingJustTheModelsVariables();
    void aModelsCopyStaysAsFitted();
    void aRecordAppliedToItsOwnPair();
    void aTransferKeepsItsSlaveSet();

private:
    // The main window with the gasoline spectra (calibration rows 0-49,
    // new rows 50-59, transfer rows 0-11) and a second instrument's.
    void open();
    std::unique_ptr<QMenu> menuOf(NodeBase* node) { return ModelUsers::menuOf(*m_window, node); }
    QModelIndex indexOf(NodeBase* node) const { return m_window->treeModel()->indexOfNode(node); }
    NodeBase* lastTopLevel() const { return m_window->project()->GetChildren().last(); }
    NodeMatrixRowSet* rowSet(NodeMatrix* m, const QString& name, int first, int last);
    NodeMatrixColSet* colSet(NodeMatrix* m, const QString& name, int first, int last);
    // Rows of gasoline as another file would bring them: new GUIDs, the
    // wavelengths moved by shift (none: no axis), and values and axis in
    // reverse order where asked.
    NodeMatrix* imported(const QString& name, int first, int last, double shift = 0.0, bool reversed = false,
                         bool withAxis = true, double scale = 1.0, NodeMatrix* from = nullptr);
    // Rows and columns (0-based, inclusive) of gasoline as a file holding
    // just those would bring them: new GUIDs, and the wavelengths, none,
    // or a plain count (1, 2, 3, ...) as the axis.
    enum class Axis { Wavelengths, None, Count };
    NodeMatrix* importedColumns(const QString& name, int first, int last, int firstCol, int lastCol, Axis axis);

    // The makers.
    NodeMatrix* pretreatFromTree(NodeBase* data, int commandType);
    NodeMatrix* vipFromTree(NodeBase* data);
    NodeBase* plsFromTree(NodeBase* data);
    NodeBase* applyBatch(NodeBatchTreatment* batch, NodeBase* data, NodeBase* second = nullptr);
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
NodeMatrix* TestMakingMethods::pretreatFromTree(NodeBase* data, int commandType)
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

NodeBase* TestMakingMethods::applyBatch(NodeBatchTreatment* batch, NodeBase* data, NodeBase* second)
{
    MainWindowNew& w = *m_window;
    DialogWatch<batchDlg> watch([&](batchDlg* d) {
        d->projectView()->setCurrentIndex(indexOf(data));
        d->slotTrainListAddItem();
        if (second) {
            d->projectView()->setCurrentIndex(indexOf(second));
            d->slotTrainListAddItem();
        }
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

NodeMatrixColSet* TestMakingMethods::colSet(NodeMatrix* m, const QString& name, int first, int last)
{
    m_window->treeModel()->beginResetModel();
    auto* set = new NodeMatrixColSet(name, m, range(first, last), m->GetSubNode(NodeType::FolderColSets, true));
    m_window->treeModel()->endResetModel();
    return set;
}

NodeMatrix* TestMakingMethods::imported(const QString& name, int first, int last, double shift, bool reversed,
                                        bool withAxis, double scale, NodeMatrix* from)
{
    if (!from)
        from = m_gasoline;
    arma::mat rows = from->getMat()->rows(arma::uword(first), arma::uword(last));
    arma::rowvec axis = from->getRowX() * scale + shift;
    if (reversed) {
        rows = arma::fliplr(rows);
        axis = arma::fliplr(axis);
    }
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << m_gasoline->getRowNames().value(0).value(i);
    auto* m = new NodeMatrix(name);
    if (!m->setMatData(rows, withAxis ? axis : arma::rowvec(), {names}, {})) {
        delete m;
        return nullptr;
    }
    m_window->treeModel()->beginResetModel();
    m_window->project()->PushBackChildNode(m);
    m_window->treeModel()->endResetModel();
    return m;
}

NodeMatrix* TestMakingMethods::importedColumns(const QString& name, int first, int last, int firstCol, int lastCol,
                                               Axis axis)
{
    const arma::mat rows = m_gasoline->getMat()->submat(arma::uword(first), arma::uword(firstCol), arma::uword(last),
                                                        arma::uword(lastCol));
    arma::rowvec x;
    if (axis == Axis::Wavelengths)
        x = m_gasoline->getRowX().cols(arma::uword(firstCol), arma::uword(lastCol));
    else if (axis == Axis::Count)
        x = arma::regspace<arma::rowvec>(1.0, double(lastCol - firstCol + 1));
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << m_gasoline->getRowNames().value(0).value(i);
    auto* m = new NodeMatrix(name);
    if (!m->setMatData(rows, x, {names}, {})) {
        delete m;
        return nullptr;
    }
    m_window->treeModel()->beginResetModel();
    m_window->project()->PushBackChildNode(m);
    m_window->treeModel()->endResetModel();
    return m;
}

// VIP-PLS from the tree on data with the dialog's parameters; the matrix of
// the variables it keeps.
NodeMatrix* TestMakingMethods::vipFromTree(NodeBase* data)
{
    const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(QStringLiteral("VIP_PLS"));
    if (!entry)
        return nullptr;
    MainWindowNew& w = *m_window;
    std::unique_ptr<VarSelectBaseDialog> dialog(entry->create(w.treeModel(), w.project(), nullptr));
    dialog->setCurrentTreeIndex(indexOf(data));
    dialog->clickAddBtn();
    const int before = w.project()->GetChildren().size();
    dialog->computeBtn->click();
    if (QTest::qWaitFor([&] { return dialog->okBtn->isEnabled(); }, kPatientMs)) {
        // VIP above 1: the variables that matter more than the average.
        dialog->thresholdSpinBox->setValue(1.0);
        dialog->okBtn->click();
    }
    return w.project()->GetChildren().size() == before + 1 ? qobject_cast<NodeMatrix*>(lastTopLevel()) : nullptr;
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
        made.treated = derived ? vipFromTree(derived) : nullptr;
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
    // Nor does the model say it knows how its data were made.
    {
        const QByteArray bytes = ProjectXmlEdit::readFile(file);
        QByteArray xml = ProjectXmlEdit::xmlOf(bytes);
        QVERIFY(xml.contains(" recordsMaking=\"1\""));
        xml.replace(" recordsMaking=\"1\"", "");
        QVERIFY(ProjectXmlEdit::writeFile(file, ProjectXmlEdit::withXml(bytes, xml)));
    }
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
    QString note;
    NodeBase* raw = newSampleDialog(true, RegressionPrediction, again, rawRows, &boxes, &methods, &note);
    QVERIFY2(raw, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY(methods.isEmpty());
    // The dialog says why the samples are taken as they are.
    QVERIFY2(note.contains(QStringLiteral("earlier version")) && note.contains(QStringLiteral("as they are")),
             qPrintable(note));
    std::unique_ptr<NodeMatrix> rawNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    QVERIFY(TestSupport::nearScaled(predicted(raw), appliedDirectly(again, *rawNew), 1e-10));
    NodeBase* pretreatedRows = rowSet(treatedAgain, QStringLiteral("pretreated new samples"), 50, 59);
    NodeBase* pretreated = newSampleDialog(true, RegressionPrediction, again, pretreatedRows, &boxes);
    QVERIFY2(pretreated, qPrintable(boxes.join(QLatin1String(" | "))));
    std::unique_ptr<NodeMatrix> treatedNew(TestFixtures::rowsOf(*treatedAgain, 50, 59));
    QVERIFY(TestSupport::nearScaled(predicted(pretreated), appliedDirectly(again, *treatedNew), 1e-10));
}

// ------------------------------------------------- data cut to some columns

// Treats raw rows as a maker on some columns did: those columns, then the
// methods (SNV, an SG derivative with the dialogs' parameters), then the
// variables a selection in record kept.
static std::unique_ptr<NodeMatrix> cutAndTreat(const NodeMatrix& raw, int first, int last, bool snv, bool sg,
                                               const NodeBase* record)
{
    std::unique_ptr<NodeMatrix> out(static_cast<NodeMatrix*>(raw.CloneForComputation()));
    if (!cutColumns(*out, range(first, last)))
        return nullptr;
    const KVB_OrvaneDLL_Control_Data control;
    NodeCommandPretreatSNV s;
    NodeCommandPretreatDerivativeSG d;
    d.copyParmsFrom(NodeCommandPretreatDerivativeSG::defaultRecord());
    if ((snv && s.Apply2Matrix(out.get(), {}, false, control) != 0)
        || (sg && d.Apply2Matrix(out.get(), {}, false, control) != 0))
        return nullptr;
    const std::unique_ptr<NodeBatchTreatment> made = MakingMethods::of(record);
    for (const NodeBase* m : made ? made->GetChildren() : QList<NodeBase*>())
        if (const auto* selection = qobject_cast<const NodeCommandVarSel*>(m)) {
            QVector<int> cols;
            for (unsigned int c : selection->getSelectedIndex())
                cols << int(c);
            if (!cutColumns(*out, cols))
                return nullptr;
        }
    return out;
}

void TestMakingMethods::dataCutToColumns_data()
{
    QTest::addColumn<QString>("maker");
    QTest::newRow("VIP-PLS on a column set") << QStringLiteral("selection");
    QTest::newRow("SNV on a subset of rows and columns") << QStringLiteral("pretreatment");
    QTest::newRow("Apply Batch on a row set and a column set") << QStringLiteral("batch");
}

// Data cut to some columns record the cut by variable: raw spectra of all
// the columns, of this project (by GUID) or imported again (by wavelength),
// are cut to the same variables before the methods, through every dialog,
// and after saving and reading.
void TestMakingMethods::dataCutToColumns()
{
    QFETCH(QString, maker);
    open();
    if (QTest::currentTestFailed())
        return;
    NodeBase* model = nullptr;
    NodeMatrix* treated = nullptr;
    std::function<std::unique_ptr<NodeMatrix>(const NodeMatrix&)> treat;
    QString cut;
    if (maker == QLatin1String("selection")) {
        treated = vipFromTree(colSet(m_gasoline, QStringLiteral("cols 201-400"), 200, 399));
        QVERIFY(treated);
        QVERIFY2(treated->getMatCol() < 200, qPrintable(QStringLiteral("%1: %2").arg(treated->getMatCol()).arg(recordNames(treated).join(QLatin1String(", ")))));
        model = plsFromTree(rowSet(treated, QStringLiteral("calibration"), 0, 49));
        treat = [treated](const NodeMatrix& raw) { return cutAndTreat(raw, 200, 399, false, false, treated); };
        cut = QStringLiteral("Variables (cols 201-400)");
    } else if (maker == QLatin1String("pretreatment")) {
        m_window->treeModel()->beginResetModel();
        auto* subset = new NodeMatrixSubSet(QStringLiteral("rows 1-50, cols 101-200"), m_gasoline, range(0, 49),
                                            range(100, 199), m_gasoline->GetSubNode(NodeType::FolderSubSets, true));
        m_window->treeModel()->endResetModel();
        treated = pretreatFromTree(subset, NodeType::CommandPretreatSNV);
        QVERIFY(treated);
        QCOMPARE(treated->getMatCol(), 100);
        model = plsFromTree(treated);
        treat = [](const NodeMatrix& raw) { return cutAndTreat(raw, 100, 199, true, false, nullptr); };
        cut = QStringLiteral("Variables (rows 1-50, cols 101-200)");
    } else {
        NodeBase* rows = rowSet(m_gasoline, QStringLiteral("calibration"), 0, 49);
        NodeBase* cols = colSet(m_gasoline, QStringLiteral("cols 201-400"), 200, 399);
        model = applyBatch(projectBatch(QStringLiteral("SNV, derivative and PLS"), true), rows, cols);
        treat = [](const NodeMatrix& raw) { return cutAndTreat(raw, 200, 399, true, true, nullptr); };
        cut = QStringLiteral("Variables (cols 201-400)");
    }
    auto* pls = qobject_cast<NodeModelX*>(model);
    QVERIFY2(pls, qPrintable(maker));
    // The record starts with the cut, by name.
    const QStringList chain = recordNames(pls->getTrainMatrix());
    QVERIFY2(!chain.isEmpty() && chain.first() == cut, qPrintable(chain.join(QLatin1String(", "))));
    if (treated)
        QCOMPARE(recordNames(treated), chain);

    std::unique_ptr<NodeMatrix> rawNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    std::unique_ptr<NodeMatrix> treatedNew = treat(*rawNew);
    QVERIFY(treatedNew);
    const arma::mat expected = appliedDirectly(pls, *treatedNew);
    QVERIFY(!expected.is_empty());
    QVERIFY2(expected.min() > 80.0 && expected.max() < 95.0, qPrintable(QString::number(expected.min())));

    // Rows of the raw matrix (matched by GUID) and the same rows imported
    // again (by wavelength), through the Home and menu dialogs.
    NodeMatrix* newRaw = imported(QStringLiteral("new raw"), 50, 59);
    QVERIFY(newRaw);
    QStringList boxes;
    struct Use { bool home; NewSampleEntry entry; NodeBase* samples; const char* what; };
    for (const Use& use : {Use{true, RegressionPrediction, m_new, "Home prediction, rows of the matrix"},
                           Use{true, RegressionPrediction, newRaw, "Home prediction, rows imported again"},
                           Use{false, RegressionValidation, m_new, "menu validation, rows of the matrix"}}) {
        QStringList methods;
        QString note;
        NodeBase* result = newSampleDialog(use.home, use.entry, pls, use.samples, &boxes, &methods, &note);
        QVERIFY2(result, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(use.what), boxes.join(QLatin1String(" | ")))));
        QVERIFY2(note.isEmpty(), qPrintable(note));
        QVERIFY2(!methods.isEmpty() && methods.first() == QStringLiteral("[x] ") + cut,
                 qPrintable(methods.join(QLatin1String(", "))));
        QVERIFY2(TestSupport::nearScaled(predicted(result), expected, 1e-10), use.what);
    }
    // Reversed, the same rows are refused with both ranges named.
    NodeMatrix* reversed = imported(QStringLiteral("new reversed"), 50, 59, 0.0, true);
    QString note;
    QVERIFY(!newSampleDialog(true, RegressionPrediction, pls, reversed, &boxes, nullptr, &note));
    QVERIFY2(boxes.join(QLatin1Char(' ')).contains(QStringLiteral("other way round")),
             qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY2(note.contains(QStringLiteral("other way round")), qPrintable(note));

    // Saved and read again, imported rows are cut the same way.
    const QString file = m_dir.filePath(QStringLiteral("cut.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(m_window->project(), file);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    ProjectFile::Result read;
    std::unique_ptr<NodeProject> reopened = ProjectFile::read(file, &read);
    QVERIFY2(reopened && read.leftOut.isEmpty(), qPrintable(read.message));
    auto* again = qobject_cast<NodeModelX*>(reopened->FindNodeInWholeTree(pls->GetGUID()));
    QVERIFY(again);
    QCOMPARE(recordNames(again->getTrainMatrix()), chain);
    NodeBatchTreatment4NewSample run;
    run.setRequest(NewSampleRequest::Prediction);
    NodeBase* out = nullptr;
    QCOMPARE(run.Apply2Matrix(again, nullptr, out, newRaw, true, {}, KVB_OrvaneDLL_Control_Data()), 0);
    std::unique_ptr<NodeBase> result(out);
    QVERIFY(TestSupport::nearScaled(predicted(result.get()), expected, 1e-10));
}

// Samples on another wavelength axis than the model's data are refused with
// both ranges named, before and after pretreatment; samples without an axis
// are matched by position and the dialog says so.
void TestMakingMethods::samplesOnAnotherAxis()
{
    open();
    if (QTest::currentTestFailed())
        return;
    NodeBase* raw = plsFromTree(rowSet(m_gasoline, QStringLiteral("calibration"), 0, 49));
    const Made tree = make(QStringLiteral("tree"));
    QVERIFY(raw && tree.model);
    const double step = m_gasoline->getRowX()[1] - m_gasoline->getRowX()[0];
    struct Case { const char* what; double shift; bool reversed; double scale; const char* says; };
    const Case cases[] = {
        {"reversed", 0.0, true, 1.0, "other way round"},
        {"shifted one step", step, false, 1.0, "wavelengths are"},
        {"another range", 4100.0, false, 1.0, "wavelengths are"},   // 5000 to 5800
        {"a quarter of a step off", step / 4.0, false, 1.0, "beyond the rounding"},
    };
    const Variables model = Variables::of(*m_gasoline);
    for (const Case& c : cases) {
        NodeMatrix* samples = imported(QLatin1String(c.what), 50, 59, c.shift, c.reversed, true, c.scale);
        QVERIFY(samples);
        const QString theirs = Variables::of(*samples).describe();
        for (NodeBase* m : {raw, tree.model}) {
            QStringList boxes;
            QString note;
            QVERIFY2(!newSampleDialog(true, RegressionPrediction, m, samples, &boxes, nullptr, &note), c.what);
            const QString all = boxes.join(QLatin1Char(' '));
            QVERIFY2(all.contains(QLatin1String(c.says)) && all.contains(theirs) && all.contains(model.describe()),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), all)));
            QVERIFY2(note.contains(theirs), qPrintable(note));
        }
    }
    // The same spectra on a wavenumber axis (cm-1, falling): refused as
    // another unit, not as merely reversed.
    {
        NodeMatrix* samples = imported(QStringLiteral("wavenumbers"), 50, 59);
        QVERIFY(samples);
        const arma::rowvec wavenumbers = 1e7 / m_gasoline->getRowX();
        QVERIFY(samples->setX(arma::mat(wavenumbers)));
        QStringList boxes;
        QString note;
        QVERIFY(!newSampleDialog(true, RegressionPrediction, raw, samples, &boxes, nullptr, &note));
        QVERIFY2(note.contains(QStringLiteral("wavenumbers (cm-1)")), qPrintable(note));
    }
    // In a transfer the master set must be on the model's axis; the slave
    // set may be on its own (a third of a step off here), and the slave's
    // new samples must be on the slave set's.
    {
        QStringList boxes;
        NodeMatrix* reversedMaster = imported(QStringLiteral("master reversed"), 0, 11, 0.0, true);
        QVERIFY(!transferDialog(PDS, tree.model, reversedMaster, m_slaveRows, nullptr, &boxes));
        QVERIFY2(boxes.join(QLatin1Char(' ')).contains(QStringLiteral("other way round")),
                 qPrintable(boxes.join(QLatin1String(" | "))));
        NodeMatrix* shiftedSlaveNew =
            imported(QStringLiteral("slave new shifted"), 50, 59, step, false, true, 1.0, m_second);
        QVERIFY(transferDialog(PDS, tree.model, m_masterRows, m_slaveRows, shiftedSlaveNew, &boxes));
        QVERIFY2(boxes.join(QLatin1Char(' ')).contains(QStringLiteral("slave set")),
                 qPrintable(boxes.join(QLatin1String(" | "))));
        auto* transferred = qobject_cast<NodeModelTransfer*>(
            transferDialog(PDS, tree.model, m_masterRows, m_slaveRows, nullptr, &boxes));
        QVERIFY2(transferred, qPrintable(boxes.join(QLatin1String(" | "))));
        QVERIFY(!newSampleDialog(true, RegressionPrediction, transferred, shiftedSlaveNew, &boxes));
        QVERIFY2(boxes.join(QLatin1Char(' ')).contains(QStringLiteral("slave set")),
                 qPrintable(boxes.join(QLatin1String(" | "))));
        NodeMatrix* slaveNew = imported(QStringLiteral("slave new"), 50, 59, 0.0, false, true, 1.0, m_second);
        QVERIFY2(newSampleDialog(true, RegressionPrediction, transferred, slaveNew, &boxes),
                 qPrintable(boxes.join(QLatin1String(" | "))));
    }

    // Without an axis: by position, said so, the same numbers.
    NodeMatrix* noAxis = imported(QStringLiteral("new without axis"), 50, 59, 0.0, false, false);
    std::unique_ptr<NodeMatrix> rawNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    QStringList boxes;
    QString note;
    NodeBase* result = newSampleDialog(true, RegressionPrediction, tree.model, noAxis, &boxes, nullptr, &note);
    QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY2(note.contains(QStringLiteral("by position")), qPrintable(note));
    QVERIFY(TestSupport::nearScaled(predicted(result), appliedDirectly(tree.model, *tree.treat(*rawNew)), 1e-10));
}

// Samples made by a chain the model's does not start with are refused,
// both chains named.
void TestMakingMethods::samplesMadeAnotherWay()
{
    open();
    if (QTest::currentTestFailed())
        return;
    const Made tree = make(QStringLiteral("tree"));   // SNV, then the SG derivative
    QVERIFY(tree.model);
    NodeMatrix* msc = pretreatFromTree(m_gasoline, NodeType::CommandPretreatMSC);
    NodeMatrix* other = msc ? pretreatFromTree(msc, NodeType::CommandPretreatDerivativeSG) : nullptr;
    QVERIFY(other);
    NodeBase* rows = rowSet(other, QStringLiteral("MSC and derivative new samples"), 50, 59);
    QStringList boxes;
    QString note;
    QVERIFY(!newSampleDialog(true, RegressionPrediction, tree.model, rows, &boxes, nullptr, &note));
    const QStringList theirs = recordNames(other);
    const QStringList ours = recordNames(qobject_cast<NodeModelX*>(tree.model)->getTrainMatrix());
    for (const QString& text : {boxes.join(QLatin1Char(' ')), note})
        for (const QString& name : theirs + ours)
            QVERIFY2(text.contains(NodeText::shown(name)), qPrintable(name + QLatin1String(": ") + text));
    // Pretreated rows fed to a model of raw data: refused as well.
    NodeBase* raw = plsFromTree(rowSet(m_gasoline, QStringLiteral("calibration"), 0, 49));
    QVERIFY(!newSampleDialog(true, RegressionPrediction, raw, rows, &boxes, nullptr, &note));
    QVERIFY2(note.contains(QStringLiteral("no method")), qPrintable(note));
}

// A selection keeps the variables it selected: a position changed behind
// its back (as an edited file would) is caught by wavelength, not predicted.
void TestMakingMethods::selectionKeepsItsVariables()
{
    open();
    if (QTest::currentTestFailed())
        return;
    const Made made = make(QStringLiteral("variable selection"));
    auto* model = qobject_cast<NodeModelX*>(made.model);
    QVERIFY(model);
    NodeCommandVarSel* selection = nullptr;
    for (NodeBase* m : model->getTrainMatrix()->GetSubNode(NodeType::BatchTreatment, false)->GetChildren())
        if (auto* s = qobject_cast<NodeCommandVarSel*>(m))
            selection = s;
    QVERIFY(selection);
    std::unique_ptr<NodeMatrix> rawNew(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    NodeBatchTreatment4NewSample run;
    run.setRequest(NewSampleRequest::Prediction);
    QStringList messages;
    connect(&run, &NodeBase::reportMsg, this, [&](QSharedPointer<Msg> m) { messages << m->text(); });
    NodeBase* out = nullptr;
    QCOMPARE(run.Apply2Matrix(model, nullptr, out, rawNew.get(), true, {}, KVB_OrvaneDLL_Control_Data()), 0);
    delete out;
    // One position moved to a variable the selection did not keep.
    arma::Col<unsigned int> kept = selection->getSelectedIndex();
    unsigned int other = 0;
    while (arma::any(kept == other))
        ++other;
    kept(kept.n_elem / 2) = other;
    selection->setSelectedIndex(kept);
    out = nullptr;
    const int code = run.Apply2Matrix(model, nullptr, out, rawNew.get(), true, {}, KVB_OrvaneDLL_Control_Data());
    QVERIFY2(code == -2 && !out, qPrintable(QStringLiteral("%1: %2").arg(code).arg(messages.join(QLatin1String(" | ")))));
    QVERIFY2(messages.join(QLatin1Char(' ')).contains(QStringLiteral("wavelength")), qPrintable(messages.join(QLatin1String(" | "))));
}

// ------------------------------------------------ data without an axis

// Gasoline imported without its wavelengths (new GUIDs, octane kept). A
// PLS on its column set "cols 201-400" takes rows of the same matrix by
// GUID alone: its column set "cols 1-200" holds other variables of the
// project and is refused naming both, never matched by position. The same
// rows imported anew (variables the project does not know) are matched by
// position, and the dialog says so; so are rows holding just the model's
// 200 columns, whose cut then counts as done; and where the axis is a plain
// count (1, 2, 3, ...), the dialog says that it tells no more.
void TestMakingMethods::dataWithoutAxis()
{
    open();
    if (QTest::currentTestFailed())
        return;
    m_window->treeModel()->beginResetModel();
    NodeMatrix* bare = TestFixtures::loadGasoline(m_window->project(), QStringLiteral("gasoline without axis"));
    m_window->treeModel()->endResetModel();
    QVERIFY(bare && bare->setX(arma::mat(0, arma::uword(bare->getMatCol()))) && !Variables::of(*bare).hasAxis());
    NodeBase* cols201 = colSet(bare, QStringLiteral("cols 201-400"), 200, 399);
    NodeBase* cols1 = colSet(bare, QStringLiteral("cols 1-200"), 0, 199);
    auto* model = qobject_cast<NodeModelX*>(plsFromTree(cols201));
    QVERIFY(model);
    std::unique_ptr<NodeMatrix> expectedRows(TestFixtures::rowsOf(*bare, 50, 59));
    QVERIFY(cutColumns(*expectedRows, range(200, 399)));
    const arma::mat expected = appliedDirectly(model, *expectedRows);
    QVERIFY(!expected.is_empty() && expected.min() > 80.0 && expected.max() < 95.0);

    // Other columns of the same matrix: refused by GUID, in the note and
    // by the run, both named; nothing is said to be recorded already.
    QStringList boxes;
    QString note;
    QVERIFY(!newSampleDialog(false, RegressionValidation, model, cols1, &boxes, nullptr, &note));
    for (const QString& text : {note, boxes.join(QLatin1Char(' '))}) {
        QVERIFY2(text.contains(QStringLiteral("other variables of the project")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("already record")) && !text.contains(QStringLiteral("by position")),
                 qPrintable(text));
    }
    {
        const NewSampleMethods methods(model, cols1);
        QVERIFY2(methods.refusal().contains(QStringLiteral("200 variables")), qPrintable(methods.refusal()));
        QCOMPARE(methods.applied(), 0);
    }

    // Imported anew: by position, said so, the same numbers; all 401
    // columns (cut as the model's data were) and just the 200 it uses.
    struct Case { const char* what; int firstCol, lastCol; Axis axis; const char* says; };
    for (const Case& c : {Case{"all columns, no axis", 0, 400, Axis::None, "no wavelength axis"},
                          Case{"the model's columns, no axis", 200, 399, Axis::None, "no wavelength axis"},
                          Case{"the model's columns, a count as axis", 200, 399, Axis::Count, "plain count"}}) {
        NodeMatrix* samples = importedColumns(QLatin1String(c.what), 50, 59, c.firstCol, c.lastCol, c.axis);
        QVERIFY(samples);
        NodeBase* result = newSampleDialog(true, RegressionPrediction, model, samples, &boxes, nullptr, &note);
        QVERIFY2(result, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), boxes.join(QLatin1String(" | ")))));
        QVERIFY2(note.contains(QLatin1String(c.says)) && note.contains(QStringLiteral("by position")),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), note)));
        QCOMPARE(note.contains(QStringLiteral("not cut again")), c.firstCol == 200);
        QVERIFY2(TestSupport::nearScaled(predicted(result), expected, 1e-10), c.what);
    }
}

// ------------------------------- samples holding just the model's variables

void TestMakingMethods::samplesHoldingJustTheModelsVariables_data()
{
    QTest::addColumn<QString>("maker");
    QTest::newRow("PLS on a column set") << QStringLiteral("pls");
    QTest::newRow("SNV, then PLS, on a column set") << QStringLiteral("snv");
    QTest::newRow("VIP-PLS on a column set") << QStringLiteral("vip");
}

// A model made on the column set "cols 201-400" of gasoline: rows whose
// file holds just the variables the model uses (1300 to 1698, or the
// selection's wavelengths, in wavelength order) are taken as they are, the
// cut counted as done, and predict what the same rows of the matrix do;
// with a shifted axis they are refused naming what the model uses, in
// wavelength order; and the note says what the run does.
void TestMakingMethods::samplesHoldingJustTheModelsVariables()
{
    QFETCH(QString, maker);
    open();
    if (QTest::currentTestFailed())
        return;
    NodeBase* cols = colSet(m_gasoline, QStringLiteral("cols 201-400"), 200, 399);
    NodeBase* data = cols;
    if (maker == QLatin1String("snv"))
        data = pretreatFromTree(cols, NodeType::CommandPretreatSNV);
    else if (maker == QLatin1String("vip"))
        data = vipFromTree(cols);
    QVERIFY(data);
    if (maker != QLatin1String("pls"))
        data = rowSet(qobject_cast<NodeMatrix*>(data), QStringLiteral("calibration"), 0, 49);
    auto* model = qobject_cast<NodeModelX*>(plsFromTree(data));
    QVERIFY(model);
    // The reference: rows of the matrix itself, cut by GUID.
    QStringList boxes;
    QString note;
    NodeBase* ofMatrix = newSampleDialog(true, RegressionPrediction, model, m_new, &boxes, nullptr, &note);
    QVERIFY2(ofMatrix, qPrintable(boxes.join(QLatin1String(" | "))));
    const arma::mat expected = predicted(ofMatrix);
    QVERIFY(!expected.is_empty() && expected.min() > 80.0 && expected.max() < 95.0);

    // The wavelengths the model uses, in wavelength order.
    const Variables uses = NewSampleMethods::modelVariables(model).inAxisOrder();
    QVector<int> at;
    for (arma::uword k = 0; k < uses.axis.n_elem; ++k)
        at << int(arma::index_min(arma::abs(m_gasoline->getRowX() - uses.axis[k])));
    QVERIFY(at.size() > 10 && at.size() <= 200);
    std::unique_ptr<NodeMatrix> rows(TestFixtures::rowsOf(*m_gasoline, 50, 59));
    QVERIFY(cutColumns(*rows, at));
    auto holding = [&](const QString& name, double shift) {
        auto* m = new NodeMatrix(name);
        QStringList names = rows->getRowNames().value(0);
        if (!m->setMatData(*rows->getMat(), rows->getRowX() + shift, {names}, {})) {
            delete m;
            return static_cast<NodeMatrix*>(nullptr);
        }
        m_window->treeModel()->beginResetModel();
        m_window->project()->PushBackChildNode(m);
        m_window->treeModel()->endResetModel();
        return m;
    };
    NodeMatrix* just = holding(QStringLiteral("just the model's wavelengths"), 0.0);
    QVERIFY(just);
    QStringList methods;
    NodeBase* result = newSampleDialog(true, RegressionPrediction, model, just, &boxes, &methods, &note);
    QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY2(note.contains(QStringLiteral("not cut again")) && !note.contains(QStringLiteral("by position")),
             qPrintable(note));
    // The cut's box shows it is done, not a choice.
    QVERIFY2(!methods.isEmpty() && methods.first().startsWith(QStringLiteral("[-]")), qPrintable(methods.join(QLatin1String(", "))));
    QVERIFY(TestSupport::nearScaled(predicted(result), expected, 1e-10));

    // One step on: refused, naming the wavelengths the model uses.
    NodeMatrix* shifted = holding(QStringLiteral("one step on"), 2.0);
    QVERIFY(shifted);
    QVERIFY(!newSampleDialog(true, RegressionPrediction, model, shifted, &boxes, nullptr, &note));
    QVERIFY2(note.contains(uses.describe()) && note.contains(Variables::of(*shifted).describe()), qPrintable(note));
    QVERIFY2(!note.contains(QStringLiteral("900 to 1700")) && !note.contains(QStringLiteral("other way round")),
             qPrintable(note));
}

// -------------------------------------------- a model's copy of its data

// The copy of the data a model was fitted to stays as the model saw it: an
// edit from its table is refused with the reason, and what the model takes
// was kept at the fit (an X row taken from the copy behind the table's back
// changes nothing). Range Define on it says that the model stays as it is,
// Add Data is refused with the reason, and Delete says that the model goes
// with it, deleting both on OK.
void TestMakingMethods::aModelsCopyStaysAsFitted()
{
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowNew& w = *m_window;
    auto* model = qobject_cast<NodeModelX*>(plsFromTree(rowSet(m_gasoline, QStringLiteral("calibration"), 0, 49)));
    QVERIFY(model);
    NodeMatrix* copy = model->getTrainMatrix();
    QVERIFY(copy);
    const arma::mat values = *copy->getMat();
    const arma::rowvec axis = copy->getRowX();
    NodeMatrix* reversed = imported(QStringLiteral("new reversed"), 50, 59, 0.0, true);
    QStringList boxes;
    QVERIFY(!newSampleDialog(true, RegressionPrediction, model, reversed, &boxes));

    // The table's Cut on the X row and on values: refused, said why.
    MdiChild* window = w.showNodeWindow(copy);
    auto* table = window ? window->findChild<FreezeTabeView*>() : nullptr;
    QVERIFY(table);
    {
        BoxCatcher catcher;
        QVERIFY(!table->FixRowCut());
        QVERIFY(!table->CentDelete());
        QVERIFY(QTest::qWaitFor([&] { return catcher.texts.size() >= 2; }, kPatientMs));
        QVERIFY2(catcher.texts.join(QLatin1Char(' ')).contains(QStringLiteral("cannot be edited")),
                 qPrintable(catcher.texts.join(QLatin1String(" | "))));
    }
    QCOMPARE(copy->getRowX().n_elem, axis.n_elem);
    QVERIFY(arma::approx_equal(*copy->getMat(), values, "absdiff", 0.0));
    // Behind the table's back: the model still refuses reversed samples
    // and takes its own wavelengths.
    QVERIFY(copy->setX(arma::mat(0, axis.n_elem)));
    QVERIFY(!newSampleDialog(true, RegressionPrediction, model, reversed, &boxes));
    QVERIFY2(boxes.join(QLatin1Char(' ')).contains(QStringLiteral("other way round")),
             qPrintable(boxes.join(QLatin1String(" | "))));
    NodeMatrix* again = imported(QStringLiteral("new again"), 50, 59);
    QVERIFY2(newSampleDialog(true, RegressionPrediction, model, again, &boxes), qPrintable(boxes.join(QLatin1String(" | "))));

    // Add Data: refused, said why; the copy keeps its rows.
    {
        BoxCatcher catcher;
        w.slot_addDataToMatrix(copy);
        QVERIFY2(catcher.texts.join(QLatin1Char(' ')).contains(QStringLiteral("cannot be edited")),
                 qPrintable(catcher.texts.join(QLatin1String(" | "))));
        QCOMPARE(copy->getMat()->n_rows, values.n_rows);
    }
    // Delete on the copy: the question names the model; Cancel keeps both,
    // OK deletes the model.
    const QString question = ProjectTreeCommands::deleteQuestion(ProjectTreeCommands::modelNeeding(copy), copy);
    QVERIFY2(question.contains(NodeText::shown(model->GetName())) && question.contains(QStringLiteral("deletes the model")),
             qPrintable(question));
    const QString modelGuid = model->GetGUID();
    auto askDelete = [&](QMessageBox::StandardButton answer) {
        std::unique_ptr<QMenu> menu = menuOf(copy);
        QAction* del = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == ProjectTreeView::tr("Delete"))
                del = a;
        if (!del)
            return QStringLiteral("no Delete");
        BoxReply catcher(answer);
        del->trigger();
        return catcher.texts.join(QLatin1String(" | "));
    };
    QVERIFY(askDelete(QMessageBox::Cancel).contains(QStringLiteral("deletes the model")));
    QVERIFY(w.project()->FindNodeInWholeTree(modelGuid));
    QVERIFY(askDelete(QMessageBox::Ok).contains(QStringLiteral("deletes the model")));
    QVERIFY(!w.project()->FindNodeInWholeTree(modelGuid));
}

// ------------------------------------------- a record on its own data

// A matrix made from the column set "cols 201-400" by SNV and the SG
// derivative records [the cut, SNV, SG]. That record applied by Apply Batch
// to rows of gasoline with that column set (whose columns are the cut's)
// treats them as the matrix was made: the cut is done already.
void TestMakingMethods::aRecordAppliedToItsOwnPair()
{
    open();
    if (QTest::currentTestFailed())
        return;
    NodeBase* cols = colSet(m_gasoline, QStringLiteral("cols 201-400"), 200, 399);
    NodeMatrix* snv = pretreatFromTree(cols, NodeType::CommandPretreatSNV);
    NodeMatrix* made = snv ? pretreatFromTree(snv, NodeType::CommandPretreatDerivativeSG) : nullptr;
    QVERIFY(made);
    auto* record = qobject_cast<NodeBatchTreatment*>(made->GetSubNode(NodeType::BatchTreatment, false));
    QVERIFY(record && record->GetChildren().size() == 3);
    NodeBase* rows = rowSet(m_gasoline, QStringLiteral("rows 51-60"), 50, 59);
    BoxCatcher catcher;
    auto* out = qobject_cast<NodeMatrix*>(applyBatch(record, rows, cols));
    QVERIFY2(out, qPrintable(catcher.texts.join(QLatin1String(" | "))));
    std::unique_ptr<NodeMatrix> expected(TestFixtures::rowsOf(*made, 50, 59));
    QVERIFY(TestSupport::nearScaled(*out->getMat(), *expected->getMat(), 1e-12));
}

// -------------------------------------------------- a transfer's slave set

// A PDS-transferred model keeps the variables of the slave set it learned
// on. A file whose transfer says so but lacks them (no count, or no GUIDs
// and wavelengths) leaves the transferred model out with the reason. Slave
// spectra without an axis are matched to the slave set by position, and
// the dialog says so.
void TestMakingMethods::aTransferKeepsItsSlaveSet()
{
    open();
    if (QTest::currentTestFailed())
        return;
    const Made tree = make(QStringLiteral("tree"));
    QVERIFY(tree.model);
    QStringList boxes;
    auto* transferred =
        qobject_cast<NodeModelTransfer*>(transferDialog(PDS, tree.model, m_masterRows, m_slaveRows, nullptr, &boxes));
    QVERIFY2(transferred, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY(transferred->slaveVariables().hasGuids() && transferred->slaveVariables().hasAxis());
    NodeMatrix* slaveNew = imported(QStringLiteral("slave new without axis"), 50, 59, 0.0, false, false, 1.0, m_second);
    QString note;
    NodeBase* result = newSampleDialog(true, RegressionPrediction, transferred, slaveNew, &boxes, nullptr, &note);
    QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY2(note.contains(QStringLiteral("by position")), qPrintable(note));

    const QString file = m_dir.filePath(QStringLiteral("transfer.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(m_window->project(), file);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    const QByteArray bytes = ProjectXmlEdit::readFile(file);
    const QByteArray xml = ProjectXmlEdit::xmlOf(bytes);
    QVERIFY(xml.contains("SlaveGUIDs") && xml.contains("SlaveAxis"));
    for (const char* attribute : {"slaveCount", "SlaveGUIDs+SlaveAxis"}) {
        QByteArray damaged = xml;
        if (QByteArray(attribute) == "slaveCount") {
            const int at = damaged.indexOf(" slaveCount=\"");
            QVERIFY(at > 0);
            const int end = damaged.indexOf('"', at + 13);
            damaged.replace(at, end - at + 1, " slaveCount=\"0\"");
        } else {
            for (const char* element : {"SlaveGUIDs", "SlaveAxis"}) {
                const int at = damaged.indexOf(QByteArray("<") + element);
                QVERIFY(at > 0);
                const int end = damaged.indexOf('>', at);
                const bool selfClosed = damaged.at(end - 1) == '/';
                const int close = selfClosed ? end + 1
                                             : damaged.indexOf(QByteArray("</") + element + ">", at)
                                                   + int(qstrlen(element)) + 3;
                damaged.remove(at, close - at);
            }
        }
        const QString path = m_dir.filePath(QStringLiteral("damaged-%1.nzk").arg(QLatin1String(attribute)).replace(QLatin1Char('+'), QLatin1Char('-')));
        QVERIFY(ProjectXmlEdit::writeFile(path, ProjectXmlEdit::withXml(bytes, damaged)));
        ProjectFile::Result read;
        std::unique_ptr<NodeProject> reopened = ProjectFile::read(path, &read);
        QVERIFY(reopened);
        QVERIFY2(!reopened->FindNodeInWholeTree(transferred->GetGUID()), attribute);
        QVERIFY2(read.leftOut.join(QLatin1Char(' ')).contains(QStringLiteral("slave set")),
                 qPrintable(read.leftOut.join(QLatin1String(" | "))));
        // The model it was made from is read.
        QVERIFY(reopened->FindNodeInWholeTree(tree.model->GetGUID()));
    }
}

QTEST_MAIN(TestMakingMethods)
#include "test_making_methods.moc"
