// The model-modify dialog: the training choices it offers from a model's
// marks, the order it runs the methods in, a run that adds a model, and a
// project left exactly as it was when the dialog closes without replacing.
#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QTreeView>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "ModelingFixtures.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "base/ButtonWithNotDisappearMenu.h"
#include "modeling/ModelModifyDialog.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "projectmodel/ProjectTreeModel.h"

#include "support/MethodFamilies.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// The model of command (set up, without parent) fitted through a batch of
// its own on X and y, under the project root.
NodeModelX* fittedModel(NodeProject& project, NodeCommandModel* command, const arma::mat& X, const arma::mat& y)
{
    // X and y live in this local matrix, which is gone when the helper returns; the tests reach
    // the samples through the model's getTrainMatrix().
    std::unique_ptr<NodeMatrix> data(modelingMatrix(X, y));
    NodeBatchTreatment batch;
    batch.PushBackChildNode(command);
    NodeBase* out = nullptr;
    // A fit counts as done only with return code 0 and a result node in out. The name y1 given
    // here is the one the dialog later shows as the dependent variable and quotes in its messages.
    if (batch.Apply2Matrix(out, data.get(), false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("y1")},
                           KVB_OrvaneDLL_Control_Data()) != 0 || !out)
        qFatal("model fit failed");
    project.PushBackChildNode(out);
    return qobject_cast<NodeModelX*>(out);
}

// A PLS model of n samples and 6 variables.
NodeModelX* plsModel(NodeProject& project, int n, CV_Type cv = CV_Blocks, int fold = 4)
{
    // The fixed seed gives the same X and noise on each call, so no test depends on the ones run
    // before it.
    arma::arma_rng::set_seed(3);
    arma::mat X(arma::uword(n), 6, arma::fill::randu);
    arma::mat y = X.col(0) * 2.0 + X.col(3) + 0.01 * arma::randn<arma::mat>(arma::uword(n), 1);
    auto* pls = new NodeCommandModelPLS;
    arma::Col<unsigned int> custom;
    // The vector stays empty unless the division is custom. Then sample i goes to segment i % 3,
    // so 12 samples make three segments of 4, which matches the fold of 3 the caller passes.
    if (cv == CV_Custom)
    {
        custom.set_size(arma::uword(n));
        for (int i = 0; i < n; ++i)
            custom(arma::uword(i)) = unsigned(i % 3);
    }
    if (!pls->setParm(PLS1::PLS_NIPALS, cv, CV_Y_Original, fold, 3, 1, custom, {}, {}, CDataPretreat::CenterMean,
                      CDataPretreat::ScaleNone))
        qFatal("PLS parameters refused");
    return fittedModel(project, pls, X, y);
}

// An MLR model of n samples and 6 variables with leave-one-out
// cross-validation.
NodeModelX* mlrModel(NodeProject& project, int n)
{
    arma::arma_rng::set_seed(4);
    arma::mat X(arma::uword(n), 6, arma::fill::randu);
    arma::mat y = X.col(0) * 2.0 - X.col(4) + 0.01 * arma::randn<arma::mat>(arma::uword(n), 1);
    auto* mlr = new NodeCommandModelMLR;
    // Leave-one-out puts each sample in a segment of its own, hence n as the number of segments.
    if (!mlr->setParm(true, CV_LeaveOneOut, CV_Y_Original, n, 1, {}, {}, {}, CDataPretreat::CenterMean,
                      CDataPretreat::ScaleNone))
        qFatal("MLR parameters refused");
    return fittedModel(project, mlr, X, y);
}

// Gives the project as the bytes a save would write, so that two states can be compared as a whole
// without listing what might have changed.
QByteArray saved(NodeProject& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!ProjectFile::saveToDevice(&project, &buffer).ok())
        qFatal("save failed");
    return buffer.data();
}

// Null as long as the training matrix has no subset folder. The tests use that to show that the
// dialog's choices are absent before it opens and gone after it closes.
NodeBase* subsetFolder(NodeModelX* model)
{
    return model->getTrainMatrix()->GetSubNode(NodeType::FolderSubSets, false);
}

QStringList names(const QList<NodeBase*>& nodes)
{
    QStringList out;
    for (NodeBase* n : nodes)
        out << n->GetName();
    return out;
}

} // namespace

// Each test builds its own project, then a ProjectTreeModel on it, then the dialog, and this order
// matters: locals are destroyed in reverse, so the dialog goes before the tree model and the
// project it works on. Tests that check what is left after closing put the dialog in an inner
// block. A BoxReply has to exist before the click that may open a message box, and its texts are
// read afterwards to see which boxes appeared.
class TestModelModify : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerMethodFamilies(); }
    void methodsRunPretreatmentsThenSelectionThenModels()
    {
        // A model whose batch lists its methods out of running order.
        NodeProject project;
        NodeModelX* model = plsModel(project, 12);
        auto* batch = qobject_cast<NodeBatchTreatment*>(model->GetSubNode(NodeType::BatchTreatment, false));
        QVERIFY(batch);
        auto* a = new NodeCommandPretreatSNV;
        a->SetName(QStringLiteral("A"));
        auto* v = new NodeCommandVarSelVIPPLS;
        v->SetName(QStringLiteral("V"));
        auto* b = new NodeCommandPretreatDerivative;
        b->SetName(QStringLiteral("B"));
        // The fit put its PLS command into the model's batch, so it is the first child; the three
        // methods pushed below come after it, which is the wrong order for a run.
        NodeBase* pls = batch->GetChildren().first();
        pls->SetName(QStringLiteral("PLS"));
        for (NodeBase* c : {static_cast<NodeBase*>(a), static_cast<NodeBase*>(v), static_cast<NodeBase*>(b)})
            batch->PushBackChildNode(c);
        QCOMPARE(names(batch->GetChildren()), (QStringList{"PLS", "A", "V", "B"}));

        ProjectTreeModel treeModel(&project);
        ModelModifyDialog dlg(&treeModel, &project, model);
        // Pretreatments come first and keep their order among themselves (A before B), then the
        // selection V, then the model. The list shown and the batch that runs must both agree with
        // this.
        const QStringList arranged{"A", "B", "V", "PLS"};
        QCOMPARE(names(dlg.methodList()->GetChildren()), arranged);
        QCOMPARE(names(dlg.workingBatch()->GetChildren()), arranged);
        QCOMPARE(dlg.methodListView()->model()->index(3, 0).data().toString(), QStringLiteral("PLS"));
        // The model's own batch is never touched.
        QCOMPARE(names(batch->GetChildren()), (QStringList{"PLS", "A", "V", "B"}));
        // One y for PLS and the selection: the combo, with the model's y.
        QVERIFY(!dlg.yBox()->isHidden());
        QCOMPARE(dlg.yBox()->currentText(), QStringLiteral("y1"));
        QVERIFY(!dlg.validationGroup()->isHidden());
        QVERIFY(!dlg.predictionGroup()->isHidden());
    }

    void marksOfferOnlyNonEmptyChoicesAndCloseLeavesTheProjectAsItWas()
    {
        NodeProject project;
        NodeModelX* model = plsModel(project, 12);
        const QStringList samples = model->getAllSampleGUIDs();
        // The first 3 of 12 samples are marked and no variable. The marks are set before the
        // snapshot below, so they belong to the state that must come back.
        model->setMarked(samples.mid(0, 3), {});
        const QByteArray before = saved(project);
        QVERIFY(!subsetFolder(model));

        ProjectTreeModel treeModel(&project);
        {
            ModelModifyDialog dlg(&treeModel, &project, model);
            // Samples marked, no variable marked: every choice that has
            // samples and variables, and none other.
            QStringList present = names(subsetFolder(model)->GetChildren());
            // Sorted because the order in which the subsets are created is not under test.
            present.sort();
            // All, marked and unmarked make nine pairs of variable and sample choices. The three
            // with marked variables would hold no variable, which leaves these six.
            QCOMPARE(present, (QStringList{"AllVarAllSample", "AllVarMarkSample", "AllVarUnmarkSample",
                                           "UnmarkVarAllSample", "UnmarkVarMarkSample", "UnmarkVarUnmarkSample"}));
            // Radio 0 stands for the marked and radio 1 for the unmarked part, for variables and
            // samples alike; a part with nothing in it cannot be chosen.
            QVERIFY(!dlg.variableRadio(0)->isEnabled());
            QVERIFY(dlg.variableRadio(1)->isEnabled());
            QVERIFY(dlg.sampleRadio(0)->isEnabled());
            QVERIFY(dlg.sampleRadio(1)->isEnabled());
            // The dialog opens on all samples and variables.
            QCOMPARE(dlg.trainList()->count(), 1);
            QCOMPARE(dlg.trainList()->item(0)->text(), QStringLiteral("AllVarAllSample"));
            QVERIFY(dlg.okButton()->isEnabled());

            // The variables stay on all, so only the sample half of the subset's name changes.
            dlg.sampleRadio(1)->setChecked(true);
            QCOMPARE(dlg.trainList()->item(0)->text(), QStringLiteral("AllVarUnmarkSample"));
            // The choice's subset is hidden in the dialog's own data tree.
            const QModelIndex matrixIndex = treeModel.indexOfNode(model->getTrainMatrix());
            QVERIFY(matrixIndex.isValid());
            // The row is the folder's place among the matrix's children and the parent index comes
            // from treeModel, so the view has to work on treeModel's own indexes for this check to
            // mean anything.
            QVERIFY(dlg.dataTree()->isRowHidden(model->getTrainMatrix()->indexOfChild(subsetFolder(model)), matrixIndex));

            // A hand-made list survives a visit to the marked choices.
            dlg.dataSelectionBox()->setCurrentIndex(1);
            // Index 1 switches to lists filled by hand. The training list starts empty there, and
            // without training data there is nothing to run, so OK is off.
            QCOMPARE(dlg.trainList()->count(), 0);
            QVERIFY(!dlg.okButton()->isEnabled());
            dlg.dataTree()->setCurrentIndex(dlg.dataTree()->model()->index(0, 0));   // the model: no data
            QVERIFY(!dlg.dataAddButton(0)->isEnabled());
        }
        // Checked outside the block, once the dialog's destructor has run: the six subsets and
        // their folder must be gone.
        QVERIFY(!subsetFolder(model));
        // Byte equality also catches changes nobody thought to test for, such as an altered mark
        // or name.
        QCOMPARE(saved(project), before);
    }

    void runAddsAModelFittedOnTheChosenSamples()
    {
        NodeProject project;
        NodeModelX* model = plsModel(project, 16);
        model->setMarked(model->getAllSampleGUIDs().mid(0, 4), {});
        ProjectTreeModel treeModel(&project);
        QString newGuid;
        {
            ModelModifyDialog dlg(&treeModel, &project, model);
            // The signal carries the GUID of the new model as its first argument. The spy must be
            // attached before the click to catch it.
            QSignalSpy added(&dlg, &ModelModifyDialog::signal_selectedNewNode);
            dlg.sampleRadio(1)->setChecked(true);   // the 12 unmarked samples
            BoxReply yes(QMessageBox::Yes);
            dlg.applyButton()->click();
            QCOMPARE(added.count(), 1);
            QVERIFY(yes.texts.isEmpty());
            newGuid = added.first().first().toString();
            // The segments of the model command follow the new sample count.
            auto* pls = qobject_cast<NodeCommandModel*>(dlg.workingBatch()->GetChildren().last());
            QVERIFY(pls);
            // The cross-validation index has one entry per sample. The command came from a model
            // of 16 samples, so 12 shows that it was divided anew for the chosen ones.
            QCOMPARE(int(pls->getCVIndex().n_elem), 12);
        }
        // The original model stays beside the new one, because the replace box was not checked.
        QCOMPARE(project.GetChildren().size(), 2);
        // Looked up by GUID after the dialog is gone, which shows that the model belongs to the
        // project and not to the dialog.
        auto* made = qobject_cast<NodeModelX*>(project.FindNodeInWholeTree(newGuid));
        QVERIFY(made);
        QCOMPARE(made->getAllSampleGUIDs().size(), 12);
        QVERIFY(made->GetName() != model->GetName());
        // The choices the dialog added went with it.
        QVERIFY(!subsetFolder(model));
    }

    // A validation and a prediction set chosen in the dialog: the new model
    // arrives with the validation of the one and the prediction of the
    // other; a validation set without the model's y fails the run with why.
    void runAppliesTheValidationAndPredictionSets()
    {
        NodeProject project;
        NodeModelX* model = plsModel(project, 16);
        arma::arma_rng::set_seed(5);
        const arma::mat X(8, 6, arma::fill::randu);
        // Both sets have the 6 variables the model was trained on. The validation y follows the
        // training formula without its noise; the prediction matrix gets no y at all, which the
        // second run below relies on.
        auto* validation = modelingMatrix(X, X.col(0) * 2.0 + X.col(3));
        validation->SetName(QStringLiteral("validation"));
        auto* prediction = modelingMatrix(X);
        prediction->SetName(QStringLiteral("new samples"));
        // Both sets enter the project before the tree model is made, and indexOfNode() finds them
        // in it below.
        project.PushBackChildNode(validation);
        project.PushBackChildNode(prediction);
        ProjectTreeModel treeModel(&project);
        QString newGuid;
        {
            ModelModifyDialog dlg(&treeModel, &project, model);
            QVERIFY(!dlg.validationGroup()->isHidden() && !dlg.predictionGroup()->isHidden());
            QSignalSpy added(&dlg, &ModelModifyDialog::signal_selectedNewNode);
            // The add buttons take the node that is current in the data tree, so the current index
            // is set before each click. Button 1 fills the validation list and button 2 the
            // prediction list.
            dlg.dataTree()->setCurrentIndex(treeModel.indexOfNode(validation));
            dlg.dataAddButton(1)->click();
            dlg.dataTree()->setCurrentIndex(treeModel.indexOfNode(prediction));
            dlg.dataAddButton(2)->click();
            QCOMPARE(dlg.validationList()->count(), 1);
            QCOMPARE(dlg.predictionList()->count(), 1);
            {
                // The inner block ends this reply before the second run sets up another with a
                // different answer.
                BoxReply yes(QMessageBox::Yes);
                dlg.applyButton()->click();
                QVERIFY2(yes.texts.isEmpty(), qPrintable(yes.texts.join('|')));
            }
            QCOMPARE(added.count(), 1);
            // Taken after the first run, so the checks at the end look at the model that had both
            // sets.
            newGuid = added.first().first().toString();

            // The prediction samples as the validation set: no reference
            // values, which the run meets only when it applies them. The
            // set is left out with the reason; the model is made all the
            // same, with its prediction.
            dlg.validationList()->setCurrentRow(0);
            // Removing works on the current row of the list, which is why it is set first.
            dlg.dataRemoveButton(1)->click();
            dlg.dataTree()->setCurrentIndex(treeModel.indexOfNode(prediction));
            dlg.dataAddButton(1)->click();
            QCOMPARE(dlg.validationList()->count(), 1);
            // Counted just before the second run, so the check below holds whatever the first run
            // added.
            const int children = project.GetChildren().size();
            BoxReply told(QMessageBox::Ok);
            dlg.applyButton()->click();
            QCOMPARE(told.texts, QStringList{QStringLiteral("The model was made, but a set handed with it could not "
                                                            "be applied to it.")});
            // The general text says that a set was left out; the reason, with the name of the y
            // concerned, stands in the informative text.
            QVERIFY2(told.informative.join('|').contains(QStringLiteral("no reference values of y1")),
                     qPrintable(told.informative.join('|')));
            // A set that cannot be applied costs that set and not the model, so the project still
            // grows by one.
            QCOMPARE(project.GetChildren().size(), children + 1);
            QStringList withoutValidation;
            // The newest model is the last child of the project. Its result nodes tell the two
            // kinds apart by isValidation().
            for (NodeBase* c : project.GetChildren().last()->GetChildren())
                if (auto* r = qobject_cast<NodeNewSampleResult*>(c))
                    withoutValidation << (r->isValidation() ? QStringLiteral("validation") : QStringLiteral("prediction"));
            QCOMPARE(withoutValidation, QStringList{QStringLiteral("prediction")});
        }
        NodeBase* made = project.FindNodeInWholeTree(newGuid);
        QVERIFY(made);
        QStringList kinds;
        for (NodeBase* c : made->GetChildren())
            if (auto* r = qobject_cast<NodeNewSampleResult*>(c))
                kinds << (r->isValidation() ? QStringLiteral("validation") : QStringLiteral("prediction"));
        // The order counts too: the validation result comes before the prediction result.
        QCOMPARE(kinds, (QStringList{QStringLiteral("validation"), QStringLiteral("prediction")}));
    }

    void replaceTakesTheOldModel()
    {
        NodeProject project;
        NodeModelX* model = plsModel(project, 12);
        // A QPointer turns null when its object is destroyed, so the old model can be tested after
        // the run without touching freed memory.
        QPointer<NodeModelX> old(model);
        ProjectTreeModel treeModel(&project);
        {
            ModelModifyDialog dlg(&treeModel, &project, model);
            dlg.replaceBox()->setChecked(true);
            BoxReply yes(QMessageBox::Yes);
            dlg.applyButton()->click();
        }
        // The old model must be deleted and not merely taken out of the tree; the single child
        // left is the new one.
        QVERIFY(!old);
        QCOMPARE(project.GetChildren().size(), 1);
        QVERIFY(qobject_cast<NodeModelX*>(project.GetChildren().first()));
    }

    // Leave-one-out on the samples kept: 6 variables need 9 of them (6 < 9 -
    // 1 - 1); with 8 the run is refused and nothing is added.
    void regressionNeedsMoreSamplesThanVariables_data()
    {
        QTest::addColumn<int>("marked");
        QTest::addColumn<bool>("runs");
        // Of 12 samples, marking 3 keeps 9, and 6 < 7 holds. Marking 4 keeps 8, and 6 < 6 does
        // not, so the two rows sit on either side of the limit.
        QTest::newRow("9 samples kept") << 3 << true;
        QTest::newRow("8 samples kept") << 4 << false;
    }

    void regressionNeedsMoreSamplesThanVariables()
    {
        QFETCH(int, marked);
        QFETCH(bool, runs);
        NodeProject project;
        NodeModelX* model = mlrModel(project, 12);
        model->setMarked(model->getAllSampleGUIDs().mid(0, marked), {});
        ProjectTreeModel treeModel(&project);
        ModelModifyDialog dlg(&treeModel, &project, model);
        QSignalSpy added(&dlg, &ModelModifyDialog::signal_selectedNewNode);
        dlg.sampleRadio(1)->setChecked(true);   // the unmarked samples
        // MLR takes its dependent variables from the menu of the multi-y button, not from the
        // combo used for PLS, so an action is triggered there before the run.
        QMenu* yMenu = dlg.multiYButton()->menu();
        QVERIFY(yMenu && !yMenu->actions().isEmpty());
        yMenu->actions().first()->trigger();
        BoxReply yes(QMessageBox::Yes);
        dlg.applyButton()->click();
        QCOMPARE(added.count(), runs ? 1 : 0);
        // The box texts are compared as a whole: a run that succeeds shows no box, and a refused
        // one shows exactly this message.
        QCOMPARE(yes.texts, runs ? QStringList()
                                 : QStringList{QStringLiteral(
                                       "The Number of Samples must be Larger than the Number of Variables.")});
        QCOMPARE(project.GetChildren().size(), runs ? 2 : 1);
    }

    // Segments of the other divisions can be worked out again for a new sample count, but a custom
    // one assigns particular samples. Here it covers 12 samples while the choice leaves 9, so the
    // run is refused and the project keeps its single model.
    void customSegmentsForOtherSamplesAreRefused()
    {
        NodeProject project;
        NodeModelX* model = plsModel(project, 12, CV_Custom, 3);
        model->setMarked(model->getAllSampleGUIDs().mid(0, 3), {});
        ProjectTreeModel treeModel(&project);
        ModelModifyDialog dlg(&treeModel, &project, model);
        dlg.sampleRadio(1)->setChecked(true);
        BoxReply yes(QMessageBox::Yes);
        dlg.applyButton()->click();
        QVERIFY(!yes.texts.isEmpty());
        // The last box is the one examined, so a box shown before the refusal does not disturb the
        // test.
        QVERIFY(yes.texts.last().contains(QStringLiteral("custom cross-validation")));
        QCOMPARE(project.GetChildren().size(), 1);
    }
};

QTEST_MAIN(TestModelModify)
#include "test_model_modify.moc"
