// The Apply Batch dialog: what the user may pick, the checks before a run,
// the run itself and where its result lands in the project.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "support/TestFixtures.h"
#include "base/ButtonWithNotDisappearMenu.h"
#include "batch/CommonOPAboutBatch.h"
#include "batch/batchDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "projectmodel/ProjectTreeModel.h"
#include "cvpage/ValidationTabPage.h"

#include "support/BoxCatcher.h"
#include "support/CrossValidatedModels.h"

#include "support/MethodFamilies.h"

using namespace KVB::Interfaces;

namespace {

// Tests the batch dialog without showing it. A test fills a project with matrices and a batch of
// commands, puts a tree model and the dialog on it, selects nodes in the dialog's tree, calls its
// slots, and then checks lists, tabs, messages and the project's children. The helpers build the
// matrix and the batch and make the selection. The project is filled before the dialog is created,
// a node must be selected before it is added, and the object that answers message boxes must exist
// before a call that is refused, as a modal box would block the test.
NodeMatrix* matrix(NodeBase* parent, const QString& name, int rows, int cols, int yCols = 1, unsigned seed = 1)
{
    // The same seed and size give the same numbers on every run; pass another seed where two
    // matrices should differ.
    arma::arma_rng::set_seed(seed);
    arma::mat data(arma::uword(rows), arma::uword(cols), arma::fill::randu);
    // Moves the values from 0..1 to 1..2, so every row mean is at least 1. The SNV test needs this
    // to tell raw rows from standardised ones, whose mean is 0.
    data += 1.0;
    arma::mat Y(arma::uword(rows), arma::uword(yCols), arma::fill::randu);
    QVector<QString> yTitles;
    for (int j = 0; j < yCols; ++j)
        yTitles << QStringLiteral("y%1").arg(j + 1);
    // Evenly spaced axis: 5 columns get 1000, 1250, 1500, 1750 and 2000.
    arma::mat X = arma::linspace<arma::rowvec>(1000, 2000, arma::uword(cols));
    auto* m = new NodeMatrix(name, nullptr);
    // A successful call also hangs the node under the parent, so callers do not add it again.
    // After a failure the node is deleted here and the caller gets null.
    if (!m->resetData(name, data, {}, {}, {}, {}, {}, Y, yTitles, X, {QStringLiteral("nm")}, parent, false)) {
        delete m;
        return nullptr;
    }
    return m;
}

NodeBatchTreatment* batchOf(NodeProject& project, std::initializer_list<NodeBase*> commands)
{
    NodeBase* folder = project.GetSubNode(NodeType::FolderBatches, true);
    // The folder supplies the name, so a second batch would not clash with the first.
    auto* batch = new NodeBatchTreatment(folder->AssignNewChildName(QStringLiteral("Batch"), false));
    for (NodeBase* c : commands)
        batch->PushBackChildNode(c);
    folder->PushBackChildNode(batch);
    return batch;
}

// Selects a node as a click in the dialog's tree would, which updates the add buttons and decides
// what the next add slot takes. The model must be the one the dialog was built with.
void pick(batchDlg& dlg, ProjectTreeModel& model, NodeBase* node)
{
    dlg.projectView()->setCurrentIndex(model.indexOfNode(node));
}

// Texts in list order, so one comparison checks count, order and content.
QStringList listTexts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class TestApplyBatch : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test, so the registration holds for all of them.
    void initTestCase() { registerMethodFamilies(); }
    void withoutBatchesOnlyCancelWorks();
    void crossValidationTabsForValidatedModelsOnly();
    void crossValidationTabsByModelKind();
    void addRulesForSetsAndMatrices();
    void validationSetMustMatchTrainingWidth();
    void applyRefusals_data();
    void applyRefusals();
    void snvBatchAddsStandardisedMatrix();
    void failedRunSaysWhyAndAddsNothing();
    void severalModelsLandDirectlyUnderProject();
    void multipleRegressionNeedsMoreSamplesThanVariables();
};

void TestApplyBatch::withoutBatchesOnlyCancelWorks()
{
    NodeProject project;
    matrix(&project, QStringLiteral("D"), 5, 4);
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    // The project has a matrix but no batch, so there is nothing to add data for.
    for (QPushButton* b : dlg.listButtons())
        QVERIFY(!b->isEnabled());
    QVERIFY(!dlg.okButton()->isEnabled());
    QVERIFY(!dlg.applyButton()->isEnabled());
    // isHidden() is used because the dialog is never shown: isVisible() would be false for every
    // widget here, hidden on purpose or not.
    QVERIFY(dlg.yLabel()->isHidden());
    QVERIFY(dlg.yCombo()->isHidden());
    QVERIFY(dlg.yButton()->isHidden());
    QCOMPARE(dlg.yMode(), 0);
    // Picking a matrix changes nothing.
    pick(dlg, model, project.GetChildren().first());
    QVERIFY(!dlg.listButtons().first()->isEnabled());
}

void TestApplyBatch::crossValidationTabsForValidatedModelsOnly()
{
    NodeProject project;
    NodeMatrix* d = matrix(&project, QStringLiteral("D"), 12, 6);
    auto* pls = new NodeCommandModelPLS;
    // Of these three commands only PLS is cross-validated, so the dialog has its fixed first tab
    // plus one.
    NodeBatchTreatment* batch = batchOf(project, {new NodeCommandPretreatSNV, pls, new NodeCommandModelHCA});
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    dlg.setCurrentBatchNode(batch);
    QCOMPARE(dlg.tabs()->count(), 2);
    // Name and suffix are joined without a space.
    QCOMPARE(dlg.tabs()->tabText(1), pls->GetName() + QStringLiteral("Method"));
    QVERIFY(dlg.modelPage(pls->GetGUID()));
    // Mode 1 comes from the PLS command; a batch without a model gives 0, as the SNV test shows.
    QCOMPARE(dlg.yMode(), 1);
    QVERIFY(!dlg.yCombo()->isHidden());
    QVERIFY(!dlg.predictionGroup()->isHidden());

    // A training matrix reaches the page: its segments cover every sample.
    pick(dlg, model, d);
    QVERIFY(dlg.listButtons().at(0)->isEnabled());
    dlg.slotTrainListAddItem();
    QCOMPARE(listTexts(dlg.trainList()), QStringList{QStringLiteral("D")});
    QCOMPARE(dlg.yCombo()->count(), 1);
    // One entry per sample: the matrix has 12 rows.
    QCOMPARE(dlg.modelPage(pls->GetGUID())->getCVIndex().n_elem, arma::uword(12));
    QVERIFY(dlg.okButton()->isEnabled());
}

// A batch ending in one command of every model kind: a tab for each of the
// thirteen that take a cross-validation, none for HCA, K-means, SIMCA and
// the methods not available.
void TestApplyBatch::crossValidationTabsByModelKind()
{
    using namespace NodeType;
    const QSet<int> tabbed = crossValidatedModelCommands();
    const QSet<int> untabbed{CommandModelHCA, CommandModelKMeans, CommandModelSIMCA, CommandModelMCR,
                             CommandModelKMedians, CommandModelANN, CommandModelLPLS, CommandModelLDA};
    NodeProject project;
    matrix(&project, QStringLiteral("D"), 12, 6);
    NodeBatchTreatment* batch = batchOf(project, {new NodeCommandPretreatSNV});
    // Keeps the commands so that each can be matched with its page once the dialog is built.
    QList<NodeBase*> commands;
    // The sum is the union of both sets, so every kind goes into the same batch.
    for (int type : tabbed + untabbed) {
        NodeBase* command = NodeFactrory::CreateNode(type);
        QVERIFY(command);
        batch->PushBackChildNode(command);
        commands << command;
    }
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    dlg.setCurrentBatchNode(batch);
    // The fixed first tab plus one per validated kind: 1 + 13 = 14.
    QCOMPARE(dlg.tabs()->count(), 1 + int(tabbed.size()));
    // Comparing two truth values catches both errors, a missing page and one too many; the class
    // name tells which kind failed.
    for (NodeBase* command : commands)
        QVERIFY2((dlg.modelPage(command->GetGUID()) != nullptr) == tabbed.contains(command->GetNodeType()),
                 command->metaObject()->className());
}

void TestApplyBatch::addRulesForSetsAndMatrices()
{
    NodeProject project;
    NodeMatrix* a = matrix(&project, QStringLiteral("A"), 8, 5);
    // Same size as A on purpose: when B or its column set is refused, the reason can only be where
    // it comes from, not its shape.
    NodeMatrix* b = matrix(&project, QStringLiteral("B"), 8, 5, 1, 2);
    auto* rowsA = new NodeMatrixRowSet(QStringLiteral("rowsA"), a, QVector<int>{0, 1, 2, 3},
                                       a->GetSubNode(NodeType::FolderRowSets, true));
    auto* colsA = new NodeMatrixColSet(QStringLiteral("colsA"), a, QVector<int>{0, 2, 4},
                                       a->GetSubNode(NodeType::FolderColSets, true));
    auto* colsB = new NodeMatrixColSet(QStringLiteral("colsB"), b, QVector<int>{1, 2},
                                       b->GetSubNode(NodeType::FolderColSets, true));
    batchOf(project, {new NodeCommandPretreatSNV});
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    // The first of the list buttons adds to the training list; its enabled state is the rule under
    // test.
    QPushButton* trainAdd = dlg.listButtons().at(0);

    pick(dlg, model, rowsA);
    dlg.slotTrainListAddItem();
    struct Case
    {
        NodeBase* node;
        bool enabled;
    };
    // With a row set listed: only a column set of the same matrix may join.
    for (const Case& c : {Case{colsB, false}, Case{b, false}, Case{colsA, true}}) {
        pick(dlg, model, c.node);
        QCOMPARE(trainAdd->isEnabled(), c.enabled);
    }
    // Adds colsA, which is still selected because it is the last case of the loop; keep it last.
    dlg.slotTrainListAddItem();
    QCOMPARE(listTexts(dlg.trainList()), (QStringList{QStringLiteral("rowsA"), QStringLiteral("colsA")}));
    // Rows of the row set, columns of the column set.
    dlg.slotTrainListRemoveItem();
    // The row is set explicitly so that the second removal has a current item to take.
    dlg.trainList()->setCurrentRow(0);
    dlg.slotTrainListRemoveItem();
    QCOMPARE(dlg.trainList()->count(), 0);
    // An empty training list disables OK again.
    QVERIFY(!dlg.okButton()->isEnabled());

    // With a matrix listed, nothing more may join.
    pick(dlg, model, a);
    dlg.slotTrainListAddItem();
    // The list type is spelled out because the three pointers have different types.
    for (NodeBase* n : std::initializer_list<NodeBase*>{b, rowsA, colsA}) {
        pick(dlg, model, n);
        QVERIFY(!trainAdd->isEnabled());
    }
}

void TestApplyBatch::validationSetMustMatchTrainingWidth()
{
    NodeProject project;
    NodeMatrix* train = matrix(&project, QStringLiteral("T"), 10, 6);
    // Equal row counts, 10 and 10, but 4 columns against 6, so only the width can cause the
    // refusal.
    NodeMatrix* narrow = matrix(&project, QStringLiteral("N"), 10, 4);
    auto* rows = new NodeMatrixRowSet(QStringLiteral("rowsN"), narrow, QVector<int>{0, 1},
                                      narrow->GetSubNode(NodeType::FolderRowSets, true));
    batchOf(project, {new NodeCommandModelPLS});
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    // A batch with a model offers a validation set; the SNV batch further down does not.
    QVERIFY(!dlg.validationGroup()->isHidden());
    pick(dlg, model, train);
    dlg.slotTrainListAddItem();

    BoxCatcher boxes(10);
    pick(dlg, model, narrow);
    dlg.slotValidateListAddItem();
    // Comparing the whole list also proves that the message came only once.
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Data Size not Matched!")});
    QCOMPARE(dlg.validationList()->count(), 0);
    // Row sets are not compared.
    pick(dlg, model, rows);
    dlg.slotValidateListAddItem();
    // The refused matrix is not in the list, only the row set, although its matrix is just as
    // narrow.
    QCOMPARE(listTexts(dlg.validationList()), QStringList{QStringLiteral("rowsN")});
}

// Each row: the batch's model (0 none, 1 PLS, 2 PLS2), the y titles of the data, how many y are
// checked, and the message of the refusal. The project must stay as it was.
void TestApplyBatch::applyRefusals_data()
{
    // The names given here must match the variables fetched in the test. A "rows" value of 0 means
    // that no matrix is created at all.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("yCols");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    // PLS2 with three y and one of them checked: the training set is accepted and the refusal
    // comes from apply().
    QTest::newRow("several y, one checked") << 2 << 3 << 1 << 10
                                            << "Please Check Data Length of Dependent Variable y.";
    QTest::newRow("one row for a model") << 1 << 1 << 0 << 1
                                         << "Data Length of Row and Column must be both Larger than 2.";
    // y comes first: a batch that needs none reaches the training set.
    QTest::newRow("no training set, y needed") << 1 << 1 << 0 << 0 << "Please Select Dependent Variable y First.";
    QTest::newRow("no training set") << 0 << 1 << 0 << 0 << "The Training Set cannot be Empty.";
}

void TestApplyBatch::applyRefusals()
{
    QFETCH(int, kind);
    QFETCH(int, yCols);
    QFETCH(int, checked);
    QFETCH(int, rows);
    QFETCH(QString, message);
    NodeProject project;
    // With no matrix the add step below is skipped and the training list stays empty.
    NodeMatrix* d = rows > 0 ? matrix(&project, QStringLiteral("D"), rows, 6, yCols) : nullptr;
    // The casts give the branches of the conditional a common pointer type.
    NodeBase* command = kind == 2   ? static_cast<NodeBase*>(new NodeCommandModelPLS2)
                        : kind == 1 ? static_cast<NodeBase*>(new NodeCommandModelPLS)
                                    : new NodeCommandPretreatSNV;
    batchOf(project, {command});
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    BoxCatcher boxes(10);
    if (d) {
        pick(dlg, model, d);
        dlg.slotTrainListAddItem();
    }
    if (rows == 1) {
        // Refused when added already; the apply refuses it the same way.
        QCOMPARE(boxes.texts.value(0), message);
        QCOMPARE(dlg.trainList()->count(), 0);
        return;
    }
    // The menu has one entry per y column, so triggering the first "checked" entries ticks that
    // many.
    QMenu* menu = dlg.yButton()->menu();
    for (int i = 0; i < checked; ++i)
        menu->actions().at(i)->trigger();
    const int children = project.GetChildren().size();
    QVERIFY(!dlg.apply());
    // value(0) yields an empty string when no box appeared, so the test fails with a readable
    // difference instead of reading past the end.
    QCOMPARE(boxes.texts.value(0), message);
    // The child count was taken just before apply(), so anything left behind by the refused run
    // would show here.
    QCOMPARE(project.GetChildren().size(), children);
}

void TestApplyBatch::snvBatchAddsStandardisedMatrix()
{
    NodeProject project;
    NodeMatrix* d = matrix(&project, QStringLiteral("D"), 7, 30);
    batchOf(project, {new NodeCommandPretreatSNV});
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    // No command in this batch needs y or cross-validation: mode 0, the first tab only, and
    // neither a validation nor a prediction group.
    QCOMPARE(dlg.yMode(), 0);
    QCOMPARE(dlg.tabs()->count(), 1);
    QVERIFY(dlg.validationGroup()->isHidden());
    QVERIFY(dlg.predictionGroup()->isHidden());
    pick(dlg, model, d);
    dlg.slotTrainListAddItem();
    // The spy must be connected before apply(), which emits the signal.
    QSignalSpy added(&dlg, &batchDlg::signal_selectedNewNode);
    BoxCatcher boxes(10);
    QVERIFY(dlg.apply());
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(added.count(), 1);
    // The signal carries the key under which the new node is found in the tree.
    auto* result = qobject_cast<NodeMatrix*>(project.FindNodeInWholeTree(added.at(0).at(0).toString()));
    QVERIFY(result);
    QCOMPARE(result->GetName(), QStringLiteral("D_Batch"));
    // The result is a direct child of the project, not of the source matrix or the batch.
    QCOMPARE(result->GetParent(), static_cast<NodeBase*>(&project));
    const arma::mat& x = *result->getMat();
    QCOMPARE(x.n_rows, arma::uword(7));
    // SNV works row by row: it subtracts the row's mean and divides by its standard deviation,
    // hence dimension 1 in both checks.
    QVERIFY(arma::abs(arma::mean(x, 1)).max() < 1e-12);
    // The 0 selects the n - 1 divisor, 29 for 30 columns. Dividing by 30 instead would give about
    // 0.983 and miss the tolerance.
    QVERIFY(arma::abs(arma::stddev(x, 0, 1) - 1.0).max() < 1e-12);
    // The source matrix is untouched.
    QVERIFY(arma::abs(arma::mean(*d->getMat(), 1)).min() > 0.5);
}

void TestApplyBatch::failedRunSaysWhyAndAddsNothing()
{
    NodeProject project;
    NodeMatrix* d = matrix(&project, QStringLiteral("D"), 5, 8);
    // A copy is changed and set back. One NaN is enough, since it makes the mean of its whole row
    // NaN.
    arma::mat values = *d->getMat();
    values(0, 0) = arma::datum::nan;
    d->setMat(values);
    batchOf(project, {new NodeCommandPretreatSNV});
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    pick(dlg, model, d);
    dlg.slotTrainListAddItem();
    const int children = project.GetChildren().size();
    BoxCatcher boxes(10);
    QVERIFY(!dlg.apply());
    // The main text is general; the cause is in the informative text, which the next check reads.
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Calculation in Failure.")});
    QVERIFY2(boxes.informative.value(0).contains(QStringLiteral("NaN")), qPrintable(boxes.informative.value(0)));
    QCOMPARE(project.GetChildren().size(), children);
    // The training list survives a failed run, so the user need not pick the data again.
    QCOMPARE(dlg.trainList()->count(), 1);
}

void TestApplyBatch::severalModelsLandDirectlyUnderProject()
{
    NodeProject project;
    // Held by a unique_ptr until the load is verified, then released because the project takes the
    // node over.
    std::unique_ptr<NodeMatrix> gas(TestFixtures::loadGasoline(nullptr, QStringLiteral("G")));
    QVERIFY(gas);
    NodeMatrix* g = gas.release();
    project.PushBackChildNode(g);
    auto* pls = new NodeCommandModelPLS;
    auto* pca = new NodeCommandModelPCA;
    batchOf(project, {pls, pca});
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    // First tab, PLS and PCA.
    QCOMPARE(dlg.tabs()->count(), 3);
    pick(dlg, model, g);
    dlg.slotTrainListAddItem();
    // Chooses the single y that PLS needs; apply() would otherwise have none to go on.
    dlg.yCombo()->setCurrentIndex(0);
    QSignalSpy added(&dlg, &batchDlg::signal_selectedNewNode);
    BoxCatcher boxes(10);
    const int before = project.GetChildren().size();
    QVERIFY2(dlg.apply(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    // The signal names one new node, as in the SNV run; with two results it is not sent.
    QCOMPARE(added.count(), 0);
    const QList<NodeBase*> now = project.GetChildren();
    // One result per model command, each directly under the project; the loop makes sure no group
    // node was put in between.
    QCOMPARE(now.size(), before + 2);
    QSet<QString> names;
    for (NodeBase* c : now) {
        QVERIFY(c->GetNodeType() != NodeType::FolderResultGroup);
        names.insert(c->GetName());
    }
    // A set drops duplicates, so equal sizes mean that every child has a name of its own.
    QCOMPARE(names.size(), now.size());
}

void TestApplyBatch::multipleRegressionNeedsMoreSamplesThanVariables()
{
    NodeProject project;
    NodeMatrix* d = matrix(&project, QStringLiteral("D"), 20, 10);
    auto* mlr = new NodeCommandModelMLR;
    batchOf(project, {mlr});
    ProjectTreeModel model(&project);
    batchDlg dlg(&model, &project);
    pick(dlg, model, d);
    dlg.slotTrainListAddItem();
    QMenu* menu = dlg.yButton()->menu();
    QVERIFY(menu && !menu->actions().isEmpty());
    // Ticks y, so that the refusal below is about the number of samples and not about a missing y.
    menu->actions().first()->trigger();

    // Two systematic segments of 10: 10 variables are not fewer than
    // 20 - 10 - 1 samples.
    ValidationTabPage* page = dlg.modelPage(mlr->GetGUID());
    QVERIFY(page);
    // Both widgets are found by creation order: the first combo box must hold the kind of
    // segments, with the systematic kind at index 2, and the first spin box their number.
    page->findChildren<QComboBox*>().first()->setCurrentIndex(2);
    page->findChildren<QSpinBox*>().first()->setValue(2);
    BoxCatcher boxes(10);
    QVERIFY(!dlg.apply());
    // Checks the last message, whatever came before it; with no box at all the index is -1 and
    // value() returns an empty string.
    QCOMPARE(boxes.texts.value(boxes.texts.size() - 1),
             QStringLiteral("The Number of Samples should be Larger than the Number of Variables."));
    // The segments reach the command even though the run is refused, with one entry for each of
    // the 20 samples.
    QCOMPARE(mlr->getCVIndex().n_elem, arma::uword(20));
    // 20 samples in two segments leave 10 in the larger one, the number taken off in the sample
    // check.
    QCOMPARE(int(CommonOPAboutBatch::largestClassSize(mlr->getCVIndex())), 10);
}

QTEST_MAIN(TestApplyBatch)
#include "test_apply_batch.moc"
