// The validation and prediction dialogs and the model transfer dialogs,
// driven as a user drives them: nodes chosen in the dialog's tree, Add,
// Apply or OK; and the main window's launchers that run them.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "support/TestFixtures.h"
#include "algorithms/models/ModelStatistics.h"
#include "app/MainWindowNew.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/ModelTransfer_CCA_Dialog.h"
#include "predict/ModelTransfer_PDS_Dialog.h"
#include "predict/ModelTransfer_SB_Dialog.h"
#include "predict/ModelUpdate_TR_Dialog.h"
#include "predict/classifiationValidationDlg.h"
#include "predict/regressionValidationDlg.h"
#include "predict/regressionredicationDlg.h"
#include "projectmodel/ProjectTreeModel.h"
#include "support/BoxCatcher.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

using TestFixtures::rowsOf;

// A PLS model of x (octane), made by a batch of the given pretreatments and
// the PLS command, as the modeling dialogs make it.
NodeModel* fitPls(NodeMatrix* x, bool withSnv)
{
    NodeBatchTreatment batch;
    if (withSnv)
        new NodeCommandPretreatSNV(&batch);
    auto* cmd = new NodeCommandModelPLS(&batch);
    if (!cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 8, 1, {}, {}, {}, CDataPretreat::CenterMean,
                      CDataPretreat::ScaleNone))
        return nullptr;
    NodeBase* out = nullptr;
    if (batch.Apply2Matrix(out, x, false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                           KVB_OrvaneDLL_Control_Data()) != 0) {
        delete out;
        return nullptr;
    }
    return qobject_cast<NodeModel*>(out);
}

NodeMatrix* tagged(NodeBase* node, int folder, const char* tag)
{
    NodeBase* f = folder == 0x100 ? node->GetSubNodeByTag(0x100, QStringLiteral("Overview"), false)
                                  : node->GetSubNode(folder, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(0x207, QString::fromLatin1(tag), false)) : nullptr;
}

template <class T>
QList<T*> childrenOf(NodeBase* node)
{
    QList<T*> out;
    for (NodeBase* c : node->GetChildren())
        if (auto* t = qobject_cast<T*>(c))
            out << t;
    return out;
}

// The project every test starts from:
//   gasoline (60 x 401), with row sets "first 10", "first 8", "last 10" and
//   a column set "first 100 variables";
//   "new samples" (the last 10 rows), and "no octane" (the same, its y
//   renamed);
//   "PLS" (rows 1-50, octane), "PLS with SNV", a PCA-MD model node and
//   a PCA-MD validation node (both type 0x211000).
struct Fixture
{
    explicit Fixture(NodeBase* root)
        : project(root)
    {
        gasoline = TestFixtures::loadGasoline(project);
        if (!gasoline)
            return;
        first10 = new NodeMatrixRowSet(QStringLiteral("first 10"), gasoline, range(0, 9), gasoline);
        first8 = new NodeMatrixRowSet(QStringLiteral("first 8"), gasoline, range(0, 7), gasoline);
        last10 = new NodeMatrixRowSet(QStringLiteral("last 10"), gasoline, range(50, 59), gasoline);
        narrow = new NodeMatrixColSet(QStringLiteral("first 100 variables"), gasoline, range(0, 99), gasoline);
        newSamples = rowsOf(*gasoline, 50, 59, QStringLiteral("new samples"));
        noOctane = rowsOf(*gasoline, 50, 59, QStringLiteral("no octane"));
        noOctane->setY_Title(0, QStringLiteral("other"));
        project->PushBackChildNode(newSamples);
        project->PushBackChildNode(noOctane);
        std::unique_ptr<NodeMatrix> cal(rowsOf(*gasoline, 0, 49, QStringLiteral("calibration")));
        pls = fitPls(cal.get(), false);
        plsSnv = fitPls(cal.get(), true);
        if (!pls || !plsSnv)
            return;
        pls->SetName(QStringLiteral("PLS"));
        plsSnv->SetName(QStringLiteral("PLS with SNV"));
        project->PushBackChildNode(pls);
        project->PushBackChildNode(plsSnv);
        pcamd = new NodeModelPCAMD(QStringLiteral("PCA-MD"));
        project->PushBackChildNode(pcamd);
        pcamdValidation = new NodeModelPCAMDValidation(QStringLiteral("PCA-MD validation"));
        project->PushBackChildNode(pcamdValidation);
    }
    bool ok() const { return gasoline && pls && plsSnv; }

    static QVector<int> range(int first, int last)
    {
        QVector<int> v;
        for (int i = first; i <= last; ++i)
            v << i;
        return v;
    }

    NodeBase* project;
    NodeMatrix* gasoline = nullptr;
    NodeMatrixSubSet* first10 = nullptr;
    NodeMatrixSubSet* first8 = nullptr;
    NodeMatrixSubSet* last10 = nullptr;
    NodeMatrixSubSet* narrow = nullptr;
    NodeMatrix* newSamples = nullptr;
    NodeMatrix* noOctane = nullptr;
    NodeModel* pls = nullptr;
    NodeModel* plsSnv = nullptr;
    NodeModelPCAMD* pcamd = nullptr;
    NodeBase* pcamdValidation = nullptr;
};

// Runs f on the dialog of class D once its modal loop runs (call before the
// slot that executes it). Another window in front is closed, failing.
template <class D, class F>
void whenShown(F f)
{
    QTimer::singleShot(0, [f] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<D*>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            QFAIL("the expected dialog is not in front");
        }
        f(dialog);
    });
}

// Chooses a node in a dialog's tree as a click would.
void choose(QTreeView* tree, ProjectTreeModel& model, NodeBase* node)
{
    const QModelIndex index = model.indexOfNode(node);
    QVERIFY(index.isValid());
    tree->setCurrentIndex(index);
}

} // namespace

class TestPredictDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_project.reset(new NodeProject(QStringLiteral("project")));
        m_fixture.reset(new Fixture(m_project.get()));
        QVERIFY(m_fixture->ok());
        m_treeModel.reset(new ProjectTreeModel(m_project.get()));
    }

    // Validation of the gasoline PLS model with its last 10 samples: the
    // node attached under the model holds what a direct run computes; a
    // second Apply attaches a second node under another name.
    void regressionValidationRun()
    {
        regressionValidationDlg dlg(m_treeModel.get(), m_project.get());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Validation"));
        QSignalSpy announced(&dlg, &predictBaseDlg::singal_updataProject);
        NodeModel* model = m_fixture->pls;
        const int before = model->GetChildren().size();

        choose(dlg.treeView(), *m_treeModel, model);
        QVERIFY(dlg.modelAddButton()->isEnabled());
        dlg.modelAddButton()->click();
        QVERIFY(!dlg.modelAddButton()->isEnabled());
        QVERIFY(!dlg.applyButton()->isEnabled());   // no data yet
        choose(dlg.treeView(), *m_treeModel, m_fixture->newSamples);
        QVERIFY(dlg.dataAddButton()->isEnabled());
        dlg.dataAddButton()->click();
        QVERIFY(dlg.applyButton()->isEnabled());

        BoxCatcher boxes(10);
        dlg.applyButton()->click();
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(model->GetChildren().size(), before + 1);
        auto* validation = qobject_cast<NodeValidation*>(model->GetChildren().last());
        QVERIFY(validation);
        // Named after its kind, unique among the model's children (the
        // model's own validation folder is one of them).
        QVERIFY(validation->GetName().startsWith(QStringLiteral("Validation")));
        int sameName = 0;
        for (NodeBase* c : model->GetChildren())
            sameName += c->GetName() == validation->GetName();
        QCOMPARE(sameName, 1);
        QCOMPARE(validation->getBasicInfoName(), validation->GetName());
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first().toString(), validation->GetGUID());
        QCOMPARE(m_treeModel->indexOfNode(validation).isValid(), true);

        // The same statistics as the model applied directly.
        NodeBatchTreatment4NewSample direct;
        NodeBase* out = nullptr;
        QCOMPARE(direct.Apply2Matrix(model, model->getBatch(), out, m_fixture->newSamples, false,
                                     {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> expected(out);
        const NodeMatrix* mine = tagged(validation, 0x100, "Prediction Diagnostics");
        const NodeMatrix* theirs = tagged(expected.get(), 0x100, "Prediction Diagnostics");
        QVERIFY(mine && theirs);
        QCOMPARE(mine->getMat()->n_rows, theirs->getMat()->n_rows);
        QCOMPARE(mine->getMat()->n_cols, theirs->getMat()->n_cols);
        // Columns without a value for new samples (NaN) in both, the rest equal.
        const arma::mat& a = *mine->getMat();
        const arma::mat& b = *theirs->getMat();
        for (arma::uword i = 0; i < a.n_elem; ++i)
            QVERIFY2(std::isnan(a(i)) ? std::isnan(b(i)) : std::abs(a(i) - b(i)) <= 1e-12 * std::max(1.0, std::abs(b(i))),
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(i).arg(a(i)).arg(b(i))));
        const double rmsep = mine->getMat()->at(arma::uword(model->getSuggestedPC() - 1), ModelStats::ValRMSEP);
        QVERIFY2(rmsep > 0.0 && rmsep < 1.0, qPrintable(QString::number(rmsep)));

        dlg.applyButton()->click();
        QCOMPARE(model->GetChildren().size(), before + 2);
        QVERIFY(model->GetChildren().last()->GetName() != validation->GetName());
        QCOMPARE(announced.count(), 2);
    }

    // The prediction dialog: its frame, and a run that attaches a prediction.
    void regressionPredictionRun()
    {
        regressionredicationDlg dlg(m_treeModel.get(), m_project.get());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Prediction"));
        QCOMPARE(dlg.size(), QSize(800, 300));
        NodeModel* model = m_fixture->pls;
        choose(dlg.treeView(), *m_treeModel, model);
        dlg.modelAddButton()->click();
        // A row set of the matrix as the data.
        choose(dlg.treeView(), *m_treeModel, m_fixture->last10);
        dlg.dataAddButton()->click();
        const int before = model->GetChildren().size();
        BoxCatcher boxes(10);
        dlg.applyButton()->click();
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(model->GetChildren().size(), before + 1);
        auto* prediction = qobject_cast<NodePrediction*>(model->GetChildren().last());
        QVERIFY(prediction);
        QVERIFY(prediction->GetName().startsWith(QStringLiteral("Prediction")));
        QCOMPARE(prediction->getBasicInfoName(), prediction->GetName());
        QCOMPARE(int(tagged(prediction, 0x105, "Y Predicted")->getMat()->n_rows), 10);
    }

    // Which tree nodes each dialog lets the user add.
    void addRules()
    {
        classifiationValidationDlg classification(m_treeModel.get(), m_project.get());
        // PCA-MD's validation node shares the model's code; only the model
        // can be added. A regression model is no classification model.
        choose(classification.treeView(), *m_treeModel, m_fixture->pcamd);
        QVERIFY(classification.modelAddButton()->isEnabled());
        choose(classification.treeView(), *m_treeModel, m_fixture->pcamdValidation);
        QVERIFY(!classification.modelAddButton()->isEnabled());
        choose(classification.treeView(), *m_treeModel, m_fixture->pls);
        QVERIFY(!classification.modelAddButton()->isEnabled());

        regressionValidationDlg dlg(m_treeModel.get(), m_project.get());
        NodeBase* prediction = nullptr;
        for (NodeBase* c : m_fixture->pls->GetChildren())
            if (qobject_cast<NodePrediction*>(c) || qobject_cast<NodeValidation*>(c))
                prediction = c;
        if (prediction) {
            choose(dlg.treeView(), *m_treeModel, prediction);
            QVERIFY(!dlg.modelAddButton()->isEnabled());
        }
        // A row set, then a column set of the same matrix: one data set of
        // their rows and columns. A whole matrix cannot join it.
        choose(dlg.treeView(), *m_treeModel, m_fixture->last10);
        dlg.dataAddButton()->click();
        choose(dlg.treeView(), *m_treeModel, m_fixture->newSamples);
        QVERIFY(!dlg.dataAddButton()->isEnabled());
        choose(dlg.treeView(), *m_treeModel, m_fixture->narrow);
        QVERIFY(dlg.dataAddButton()->isEnabled());
        dlg.dataAddButton()->click();
        QCOMPARE(dlg.dataList()->count(), 2);
        QVERIFY(!dlg.dataAddButton()->isEnabled());
        dlg.dataRemoveButton()->click();
        QCOMPARE(dlg.dataList()->count(), 1);
    }

    // Validation data without the model's response: the warning, nothing
    // attached.
    void missingReferenceValues()
    {
        regressionValidationDlg dlg(m_treeModel.get(), m_project.get());
        NodeModel* model = m_fixture->pls;
        choose(dlg.treeView(), *m_treeModel, model);
        dlg.modelAddButton()->click();
        choose(dlg.treeView(), *m_treeModel, m_fixture->noOctane);
        dlg.dataAddButton()->click();
        const int before = model->GetChildren().size();
        BoxCatcher boxes(10);
        dlg.applyButton()->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("No Dependent Variable y Contained in the Current Dataset.")});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning.")});
        QCOMPARE(model->GetChildren().size(), before);
    }

    // The recorded pretreatment gets a box; unticked and confirmed, the run
    // leaves it out; Cancel keeps the batch; removing the model forgets it.
    void methodSelection()
    {
        regressionValidationDlg dlg(m_treeModel.get(), m_project.get());
        choose(dlg.treeView(), *m_treeModel, m_fixture->plsSnv);
        dlg.modelAddButton()->click();
        QCOMPARE(dlg.runBatch()->GetChildren().size(), 2);
        QCOMPARE(int(dlg.methodCheckBoxes().size()), 1);
        QCOMPARE(dlg.methodCheckBoxes().front()->text(), dlg.runBatch()->GetChildren().first()->GetName());

        auto pressInMethodDialog = [&dlg](bool untick, const char* button) {
            QTimer::singleShot(0, &dlg, [&dlg, untick, button] {
                QVERIFY(dlg.methodDialog() && dlg.methodDialog()->isVisible());
                if (untick)
                    dlg.methodCheckBoxes().front()->setChecked(false);
                for (QPushButton* b : dlg.methodDialog()->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String(button))
                        b->click();
            });
            dlg.methodButton()->click();
        };
        pressInMethodDialog(true, "Cancel");
        QCOMPARE(dlg.runBatch()->GetChildren().size(), 2);
        pressInMethodDialog(false, "Ok");
        QCOMPARE(dlg.runBatch()->GetChildren().size(), 1);
        QVERIFY(qobject_cast<NodeCommandModelPLS*>(dlg.runBatch()->GetChildren().first()));

        dlg.modelList()->setCurrentRow(0);
        dlg.modelRemoveButton()->click();
        QVERIFY(!dlg.methodDialog());
        choose(dlg.treeView(), *m_treeModel, m_fixture->plsSnv);
        dlg.modelAddButton()->click();
        QCOMPARE(int(dlg.methodCheckBoxes().size()), 1);
        QVERIFY(dlg.methodCheckBoxes().front()->isChecked());
        QCOMPARE(dlg.runBatch()->GetChildren().size(), 2);
    }

    // PDS: the parameters after construction, and the number of LVs bounded
    // by the master's samples.
    void pdsParameters()
    {
        ModelTransfer_PDS_Dialog dlg(m_treeModel.get(), m_project.get());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("PDS Method for Model Transfer"));
        QCOMPARE(dlg.lvsBox()->value(), 7);
        QCOMPARE(dlg.windowBox()->value(), 5);
        QCOMPARE(dlg.toleranceBox()->value(), 0.0001);
        QCOMPARE(dlg.toleranceBox()->decimals(), 4);
        QVERIFY(dlg.backgroundBox()->isChecked());
        dlg.lvsBox()->setValue(12);
        QCOMPARE(dlg.lvsBox()->value(), 12);
        choose(dlg.treeView(0), *m_treeModel, m_fixture->first10);
        dlg.addButton(ModelTransferBaseDialog::Master)->click();
        QCOMPARE(dlg.lvsBox()->maximum(), 9);
        QCOMPARE(dlg.lvsBox()->value(), 9);
    }

    // Refused OK: each time one message saying why, and the dialog stays.
    void transferRefusals_data()
    {
        QTest::addColumn<int>("dialogKind");   // 0 PDS, 1 SB, 2 TR
        QTest::addColumn<int>("situation");
        QTest::addColumn<QString>("message");
        QTest::newRow("no model") << 0 << 0 << QStringLiteral("Please Select Model First.");
        QTest::newRow("slave of other width") << 0 << 1 << QStringLiteral("No Matching of Datasets for Slave and Model.");
        QTest::newRow("no master") << 0 << 2 << QStringLiteral("Please Select the Master Data First.");
        QTest::newRow("master of other rows") << 0 << 3 << QStringLiteral("No Matching of Datasets for Master and Slave.");
        QTest::newRow("validation without y") << 0 << 4 << QStringLiteral("Validation Set has not Y :octane");
        QTest::newRow("SB slave without y") << 1 << 5 << QStringLiteral("Slave Set has not Y :octane");
    }

    void transferRefusals()
    {
        QFETCH(int, dialogKind);
        QFETCH(int, situation);
        QFETCH(QString, message);
        std::unique_ptr<ModelTransferBaseDialog> dlg;
        if (dialogKind == 0)
            dlg.reset(new ModelTransfer_PDS_Dialog(m_treeModel.get(), m_project.get()));
        else if (dialogKind == 1)
            dlg.reset(new ModelTransfer_SB_Dialog(m_treeModel.get(), m_project.get()));
        else
            dlg.reset(new ModelUpdate_TR_Dialog(m_treeModel.get(), m_project.get()));
        auto add = [&](int tree, ModelTransferBaseDialog::List list, NodeBase* node) {
            choose(dlg->treeView(tree), *m_treeModel, node);
            QVERIFY(dlg->addButton(list)->isEnabled());
            dlg->addButton(list)->click();
        };
        if (situation >= 1) {
            choose(dlg->treeView(0), *m_treeModel, m_fixture->pls);
            dlg->modelAddButton()->click();
            QVERIFY(dlg->chosenModel());
        }
        if (situation == 1) {
            // A column set records the cut to its columns, which the
            // model's data never went through: refused when added, with
            // the reason, and the slave list stays empty.
            BoxCatcher refused(10);
            add(0, ModelTransferBaseDialog::Slave, m_fixture->narrow);
            QCOMPARE(refused.texts.size(), 1);
            QVERIFY2(refused.texts.first().contains(QStringLiteral("made with")), qPrintable(refused.texts.first()));
            QCOMPARE(dlg->listWidget(ModelTransferBaseDialog::Slave)->count(), 0);
        }
        if (situation >= 2 && situation != 5)
            add(0, ModelTransferBaseDialog::Slave, m_fixture->first10);
        if (situation == 3)
            add(0, ModelTransferBaseDialog::Master, m_fixture->first8);
        if (situation == 4) {
            add(0, ModelTransferBaseDialog::Master, m_fixture->first10);
            add(1, ModelTransferBaseDialog::Validation, m_fixture->noOctane);
        }
        if (situation == 5)
            add(0, ModelTransferBaseDialog::Slave, m_fixture->noOctane);
        BoxCatcher boxes(10);
        dlg->okButton()->click();
        QCOMPARE(boxes.texts, QStringList{message});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning!")});
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    // Which models and data each transfer dialog takes.
    void transferAddRules()
    {
        ModelUpdate_TR_Dialog tr(m_treeModel.get(), m_project.get());
        choose(tr.treeView(0), *m_treeModel, m_fixture->pcamd);
        QVERIFY(!tr.modelAddButton()->isEnabled());
        choose(tr.treeView(0), *m_treeModel, m_fixture->pls);
        QVERIFY(tr.modelAddButton()->isEnabled());
        QCOMPARE(tr.parameterBox(3)->minimum(), 1);
        QCOMPARE(tr.parameterBox(3)->maximum(), 500);

        ModelTransfer_CCA_Dialog cca(m_treeModel.get(), m_project.get());
        choose(cca.treeView(0), *m_treeModel, m_fixture->pcamd);
        QVERIFY(cca.modelAddButton()->isEnabled());
        choose(cca.treeView(0), *m_treeModel, m_fixture->pcamdValidation);
        QVERIFY(!cca.modelAddButton()->isEnabled());
        // The validation and prediction sets must have the slave's columns.
        BoxCatcher boxes(10);
        choose(cca.treeView(1), *m_treeModel, m_fixture->newSamples);
        cca.addButton(ModelTransferBaseDialog::Validation)->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Please Select Data First for Modeling.")});
        choose(cca.treeView(0), *m_treeModel, m_fixture->narrow);
        cca.addButton(ModelTransferBaseDialog::Slave)->click();
        cca.addButton(ModelTransferBaseDialog::Validation)->click();
        QCOMPARE(boxes.texts.last(), QStringLiteral("No Matching of Datasets for Training and Validation."));
        QCOMPARE(cca.listWidget(ModelTransferBaseDialog::Validation)->count(), 0);
        // A second whole matrix never joins a list.
        choose(cca.treeView(0), *m_treeModel, m_fixture->newSamples);
        QVERIFY(!cca.addButton(ModelTransferBaseDialog::Slave)->isEnabled());
        QVERIFY(cca.addButton(ModelTransferBaseDialog::Master)->isEnabled());

        // A model without y has no validation set.
        ModelTransfer_PDS_Dialog pds(m_treeModel.get(), m_project.get());
        QCOMPARE(pds.tabWidget()->indexOf(pds.validationTab()), 1);
        choose(pds.treeView(0), *m_treeModel, m_fixture->pls);
        pds.modelAddButton()->click();
        QCOMPARE(pds.yBox()->currentText(), QStringLiteral("octane;"));
    }

    // The main window's launchers: the validation slot attaches the node and
    // selects it; the PDS slot with master = slave adds a transferred model
    // whose validation equals the model's own.
    void mainWindowLaunchers()
    {
        MainWindowNew w;
        Fixture f(w.project());
        QVERIFY(f.ok());
        w.updata_newProject(QString());
        ProjectTreeModel& model = *w.treeModel();

        BoxCatcher boxes(10);
        whenShown<regressionValidationDlg>([&](regressionValidationDlg* dlg) {
            QVERIFY(dlg->parentWidget() == &w);
            choose(dlg->treeView(), model, f.pls);
            dlg->modelAddButton()->click();
            choose(dlg->treeView(), model, f.newSamples);
            dlg->dataAddButton()->click();
            dlg->okButton()->click();
        });
        w.slot_regressionValidationDlg();
        QCOMPARE(childrenOf<NodeValidation>(f.pls).size(), 1);

        whenShown<ModelTransfer_PDS_Dialog>([&](ModelTransfer_PDS_Dialog* dlg) {
            choose(dlg->treeView(0), model, f.pls);
            dlg->modelAddButton()->click();
            choose(dlg->treeView(0), model, f.first10);
            dlg->addButton(ModelTransferBaseDialog::Master)->click();
            dlg->addButton(ModelTransferBaseDialog::Slave)->click();
            choose(dlg->treeView(1), model, f.last10);
            dlg->addButton(ModelTransferBaseDialog::Validation)->click();
            dlg->okButton()->click();
        });
        const int before = w.project()->GetChildren().size();
        w.test_ModelTransfer_PDS();
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(w.project()->GetChildren().size(), before + 1);
        auto* transfer = qobject_cast<NodeModelTransfer*>(w.project()->GetChildren().last());
        QVERIFY(transfer);
        QCOMPARE(transfer->getMethodCode(), 0x61100);
        // The model copy went into the command and the transfer, never into
        // the project.
        QCOMPARE(childrenOf<NodeModel>(w.project()).size(), 3);
        const QList<NodeValidation*> validations = childrenOf<NodeValidation>(transfer);
        QCOMPARE(validations.size(), 1);
        const NodeMatrix* transferred = tagged(validations.first(), 0x105, "Y Predicted");
        const NodeMatrix* direct = tagged(childrenOf<NodeValidation>(f.pls).first(), 0x105, "Y Predicted");
        QVERIFY(transferred && direct);
        const arma::vec a = transferred->getMat()->tail_cols(1);
        const arma::vec b = direct->getMat()->tail_cols(1);
        QCOMPARE(a.n_elem, b.n_elem);
        QVERIFY(arma::abs(a - b).max() <= 1e-6 * (b.max() - b.min()));
    }

private:
    std::unique_ptr<NodeProject> m_project;
    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<ProjectTreeModel> m_treeModel;
};

QTEST_MAIN(TestPredictDialogs)
#include "test_predict_dialogs.moc"
