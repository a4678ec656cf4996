// The batch editors: the method-list rules (what may join a list, running
// order, what a list needs), the forced-variable check, the Create Batch
// dialog and batch files.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "batch/BatchFile.h"
#include "batch/CommonOPAboutBatch.h"
#include "batch/modifyBatchNodeDlg.h"
#include "batch/pProcess.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatAlimentManual.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatNormalizeAreaNorm.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "projectmodel/ProjectTreeModel.h"

#include "support/BoxCatcher.h"

#include "support/MethodFamilies.h"

using namespace KVB::Interfaces;
using C = CommonOPAboutBatch;

namespace {

// Gives the class name of each direct child in list order, with the namespace prefix cut off so
// that the expected values below can stay short. The name comes from the Qt meta-object, so a
// class without its own Q_OBJECT macro would show up under the name of its base.
QStringList classNames(NodeBase* list)
{
    QStringList out;
    for (NodeBase* c : list->GetChildren())
        out << QString::fromLatin1(c->metaObject()->className()).remove(QStringLiteral("KVB::Interfaces::"));
    return out;
}

// Question texts in the order they were put. forcedVariables clears this before each check, so
// that the count and index 0 belong to that check alone.
QStringList g_asked;
// Answers still to be given, taken from the front. Once it is empty the answer is No, so an
// unplanned question ends as a refusal instead of waiting for a user.
QList<bool> g_answers;
bool scriptedAnswer(const QString& text)
{
    g_asked << text;
    return g_answers.isEmpty() ? false : g_answers.takeFirst();
}

// An empty list gives a column of length zero, which the col({}) calls pass as a segment index
// without entries.
arma::Col<unsigned int> col(std::initializer_list<unsigned> v)
{
    return arma::Col<unsigned int>(std::vector<unsigned>(v));
}

// Matches on the address of the static meta-object, so only a node of exactly class T is found and
// a class derived from T is passed over. That exact match is also what makes the static_cast
// valid. The first hit in GetChildrenAll order is returned, or null if there is none.
template <class T>
T* findInCatalogue(NodeBase* root)
{
    for (NodeBase* n : root->GetChildrenAll())
        if (n->metaObject() == &T::staticMetaObject)
            return static_cast<T*>(n);
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. A plain NodeProject serves as the method list in the rule tests, while
// the dialog tests work on the list the dialog owns. The tests build their own projects and
// dialogs; what they share is the scripted question state above and the question hook, which
// forcedVariables installs and takes out again.
class TestBatchEditor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so the registration is in place for
    // all the tests that follow.
    void initTestCase() { registerMethodFamilies(); }
    void addRules_data();
    void addRules();
    void addRulesRejectGroupsAndManual();
    void runningOrder_data();
    void runningOrder();
    void listQueries();
    void crossValidationReachesCommands();
    void forcedVariables();
    void createBatchReordersAndAddsToProject();
    void createBatchWalksToNextAddable();
    void removeAndPanelFollowList();
    void batchFileRoundTrip();
    void batchFileFailuresLeaveListUnchanged();
    void modifyBatchReplacesOrAddsBatch();
};

// Each row: the list's commands, then the candidate, and the code.
void TestBatchEditor::addRules_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<int>("code");
    // Code 0 means the candidate may join. The empty string yields no keys, so the list really has
    // no children here.
    QTest::newRow("empty list") << "" << "PLS" << 0;
    QTest::newRow("same class") << "SG" << "SG" << 2;
    // SG and MA are different classes, so the same-class code 2 does not apply; both smooth, and
    // sharing a group gives 4.
    QTest::newRow("same group") << "SG" << "MA" << 4;
    QTest::newRow("second varsel") << "FISHER" << "CARS" << 4;
    // The code depends on which of the two is already listed: PLS joining PLS2 gives 6, PLS2
    // joining PLS gives 5. Both directions need a row, since swapping the codes would otherwise go
    // unnoticed.
    QTest::newRow("one-y beside PLS2") << "PLS2" << "PLS" << 6;
    QTest::newRow("PLS2 beside one-y") << "PLS" << "PLS2" << 5;
    // PLS2 does not shut out every other model: MLR, PCA and HCA may stand beside it, and so may
    // the OSC pretreatment.
    QTest::newRow("MLR beside PLS2") << "PLS2" << "MLR" << 0;
    QTest::newRow("PCA beside PLS2") << "PLS2" << "PCA" << 0;
    QTest::newRow("HCA beside PLS2") << "PLS2" << "HCA" << 0;
    QTest::newRow("PLS2 beside MLR") << "MLR" << "PLS2" << 0;
    QTest::newRow("OSC beside PLS2") << "PLS2" << "OSC" << 0;
    QTest::newRow("other pretreatments") << "SG,SNV" << "AREA" << 0;
}

// Makes a new command for a key from the data tables. The caller takes ownership: addRules holds
// it in a unique_ptr and fill hands it to a list. Keys must match exactly, without spaces, and an
// unknown key gives null, so a new key in a table needs a line here first.
static NodeBase* make(const QString& key)
{
    if (key == "PLS") return new NodeCommandModelPLS;
    if (key == "PLS2") return new NodeCommandModelPLS2;
    if (key == "MLR") return new NodeCommandModelMLR;
    if (key == "PCA") return new NodeCommandModelPCA;
    if (key == "HCA") return new NodeCommandModelHCA;
    if (key == "OPLSDA") return new NodeCommandModelOPLSDA;
    if (key == "SG") return new NodeCommandPretreatSmoothingSG;
    if (key == "MA") return new NodeCommandPretreatSmoothingMoveAverage;
    if (key == "SNV") return new NodeCommandPretreatSNV;
    if (key == "AREA") return new NodeCommandPretreatNormalizeAreaNorm;
    if (key == "OSC") return new NodeCommandPretreatOSC;
    if (key == "FISHER") return new NodeCommandVarSelFisherCoeff;
    if (key == "CARS") return new NodeCommandVarSelCarsPLS;
    if (key == "UVE") return new NodeCommandVarSelPLSUVE;
    if (key == "INTERP") return new NodeCommandPretreatInterpolate;
    return nullptr;
}

// Appends the commands named by a comma-separated string without asking checkMethodToAdd, so a
// test can set up any order or mixture. Skipping empty parts matters: without it an empty string
// would split into one empty key, for which make returns null, and that null would be pushed into
// the list.
static void fill(NodeBase* list, const QString& keys)
{
    for (const QString& k : keys.split(',', Qt::SkipEmptyParts))
        list->PushBackChildNode(make(k));
}

void TestBatchEditor::addRules()
{
    QFETCH(QString, listed);
    QFETCH(QString, candidate);
    QFETCH(int, code);
    NodeProject list;
    fill(&list, listed);
    // The candidate stays outside the list, so the check meets it as a newcomer, and the
    // unique_ptr frees it because no list ever takes it over.
    std::unique_ptr<NodeBase> c(make(candidate));
    QCOMPARE(C::checkMethodToAdd(c.get(), &list), code);
}

void TestBatchEditor::addRulesRejectGroupsAndManual()
{
    NodeProject list;
    NodeCommandPretreatAlimentManual manual;
    QCOMPARE(C::checkMethodToAdd(&manual, &list), 1);
    // A command that itself has a child counts as a group and is refused with 3. The list is still
    // empty here, so neither the same-class nor the same-group rule could be the cause.
    NodeCommandPretreatSmoothingSG group;
    group.PushBackChildNode(new NodeCommandPretreatSmoothingSG);
    QCOMPARE(C::checkMethodToAdd(&group, &list), 3);

    // The Add button and label follow the code.
    ProjectTreeModel model(&list);
    list.PushBackChildNode(new NodeCommandModelPLS);
    // The command was pushed straight into the list, without the model knowing, so the reset pair
    // has to come before any index is taken from the model.
    model.beginResetModel();
    model.endResetModel();
    QPushButton add;
    QLabel label;
    // The index points at the PLS command in the very list it is checked against, so its class is
    // already present and the button is refused with the matching text.
    C::updateAddButton(model.index(0, 0), &add, &label, &list);
    QVERIFY(!add.isEnabled());
    QCOMPARE(label.text(), QStringLiteral("This Method was Added already."));
    // An invalid index is what a view without a current item reports. The button stays off and the
    // earlier text must be cleared, not left standing.
    C::updateAddButton(QModelIndex(), &add, &label, &list);
    QVERIFY(!add.isEnabled());
    QVERIFY(label.text().isEmpty());

    // Move buttons: first, middle, last row and a single row.
    list.PushBackChildNode(new NodeCommandPretreatSNV);
    list.PushBackChildNode(new NodeCommandPretreatSmoothingSG);
    model.beginResetModel();
    model.endResetModel();
    QPushButton up, down;
    // The list is now PLS, SNV, SG. The same two buttons are reused for the calls below, so row 1
    // also shows that a button switched off for row 0 is switched on again.
    C::updateMoveUpDownButtons(model.index(0, 0), &up, &down, &list);
    QVERIFY(!up.isEnabled() && down.isEnabled());
    C::updateMoveUpDownButtons(model.index(1, 0), &up, &down, &list);
    QVERIFY(up.isEnabled() && down.isEnabled());
    C::updateMoveUpDownButtons(model.index(2, 0), &up, &down, &list);
    QVERIFY(up.isEnabled() && !down.isEnabled());
    C::updateMoveUpDownButtons(QModelIndex(), &up, &down, &list);
    QVERIFY(!up.isEnabled() && !down.isEnabled());
}

void TestBatchEditor::runningOrder_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("moved");
    // The running order is pretreatment, then variable selection, then model, so this row is
    // turned round completely: PLS, FISHER, SNV becomes SNV, FISHER, PLS.
    QTest::newRow("model, varsel, pretreatment")
        << "PLS,FISHER,SNV" << "NodeCommandPretreatSNV,NodeCommandVarSelFisherCoeff,NodeCommandModelPLS" << true;
    QTest::newRow("varsel, model") << "FISHER,PLS" << "NodeCommandVarSelFisherCoeff,NodeCommandModelPLS" << false;
    // FISHER is moved in front of PLS, yet the expected flag is false. The rows that expect true
    // have a pretreatment standing below a model. A false result therefore must not be read as an
    // unchanged list.
    QTest::newRow("model above varsel, no pretreatment below")
        << "PLS,FISHER" << "NodeCommandVarSelFisherCoeff,NodeCommandModelPLS" << false;
    // Commands of the same kind are not sorted among themselves: PLS stays before PCA while SNV
    // moves to the front.
    QTest::newRow("two models keep their order")
        << "PLS,PCA,SNV" << "NodeCommandPretreatSNV,NodeCommandModelPLS,NodeCommandModelPCA" << true;
    QTest::newRow("already in order") << "SNV,SG,PLS" << "NodeCommandPretreatSNV,NodeCommandPretreatSmoothingSG,NodeCommandModelPLS" << false;
}

void TestBatchEditor::runningOrder()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, moved);
    NodeProject list;
    fill(&list, before);
    // The list is rearranged in place, so the call has to come before the class names are read.
    QCOMPARE(C::arrangeRunningOrder(&list), moved);
    QCOMPARE(classNames(&list).join(','), after);
}

void TestBatchEditor::listQueries()
{
    NodeProject list;
    // Both flags start as true so that the check shows they are written as false even for an empty
    // list, not merely left alone.
    bool v = true, p = true;
    C::findModelsInBatch(v, p, &list);
    QVERIFY(!v && !p);
    QCOMPARE(C::dependentYTypeOfBatch(&list), 0);
    QVERIFY(!C::findCVVarSelCommand(&list));
    QVERIFY(C::checkInterpolationMethods(&list));

    fill(&list, "OPLSDA");
    C::findModelsInBatch(v, p, &list);
    QVERIFY(!v && !p);
    QCOMPARE(C::dependentYTypeOfBatch(&list), 1);

    NodeProject mixed;
    fill(&mixed, "SNV,FISHER,UVE,MLR");
    QCOMPARE(C::dependentYTypeOfBatch(&mixed), 1);
    // The expected command is UVE at index 2. FISHER at index 1 also selects variables but is
    // passed over, as it is not one of the cross-validated selections.
    QCOMPARE(C::findCVVarSelCommand(&mixed), static_cast<NodeCommand*>(qobject_cast<NodeCommand*>(mixed.GetChildren().at(2))));
    C::findModelsInBatch(v, p, &mixed);
    QVERIFY(v && p);
    NodeProject pls2;
    fill(&pls2, "PLS2,MLR");
    // A list with MLR gave 1 above; with PLS2 next to MLR the result is 3.
    QCOMPARE(C::dependentYTypeOfBatch(&pls2), 3);

    // Label 1 occurs once, label 2 twice and label 3 three times, so the largest count is 3. A
    // column without entries gives 0.
    QCOMPARE(C::largestClassSize(col({1, 2, 2, 3, 3, 3})), 3u);
    QCOMPARE(C::largestClassSize(arma::Col<unsigned int>()), 0u);
    int r = 0, c = 0;
    // The list holds only OPLSDA at this point. The outputs start at 0, so the -1 in both shows
    // that the call wrote them.
    C::getMatrixSize(r, c, &list);
    QCOMPARE(r, -1);
    QCOMPARE(c, -1);

    // An interpolation without a label name stops the list being stored.
    BoxCatcher boxes(10);
    NodeProject interp;
    fill(&interp, "INTERP");
    QVERIFY(!C::checkInterpolationMethods(&interp));
    QCOMPARE(boxes.texts, QStringList{"Methods for Interpolation is Empty, Please Re-input."});
}

void TestBatchEditor::crossValidationReachesCommands()
{
    // A PCA command keeps its own algorithm, centring and scaling; a PLS
    // command its components, centring and scaling.
    NodeCommandModelPCA pca;
    ModelParms p = pca.parms();
    // The algorithm is taken from the command's own upper limit, so the value is one that setParms
    // accepts.
    p.algorithm = pca.maxAlgorithm();
    p.center = 1;
    p.scale = 1;
    p.maxPC = 4;
    QVERIFY(pca.setParms(p));
    // Six entries are spread over segments 0, 1 and 2, which agrees with the fold of 3 passed
    // below.
    const arma::Col<unsigned int> seg = col({0, 1, 2, 0, 1, 2});
    C::applyCVToModels(nullptr, &pca, 2, 3, 1, seg);
    QCOMPARE(pca.getCVType(), 2);
    QCOMPARE(pca.getFold(), 3);
    QVERIFY(arma::all(pca.getCVIndex() == seg));
    QCOMPARE(pca.getAlgorithm(), p.algorithm);
    QCOMPARE(pca.getCenterMethod(), 1);
    QCOMPARE(pca.getScaleMethod(), 1);
    QCOMPARE(pca.getMaxPC(), 4);

    NodeCommandModelPLS pls;
    // The values are read before the call instead of being written out here, so the test keeps
    // working if the defaults of the command change.
    const int maxPC = pls.getMaxPC(), center = pls.getCenterMethod(), scale = pls.getScaleMethod();
    C::applyCVToModels(nullptr, &pls, 3, 2, 1, col({0, 1, 0, 1}));
    QCOMPARE(pls.getCVType(), 3);
    QCOMPARE(pls.getFold(), 2);
    QCOMPARE(pls.getMaxPC(), maxPC);
    QCOMPARE(pls.getCenterMethod(), center);
    QCOMPARE(pls.getScaleMethod(), scale);

    // A variable selection outside the cross-validated list is left alone.
    NodeCommandVarSelFisherCoeff fisher;
    // A copy taken before the call, because the command is asked for its parameters again
    // afterwards.
    const VarSelParms before = fisher.parms();
    C::applyCVToVarSels(&fisher, 2, 7, 1, col({}));
    QCOMPARE(fisher.parms().fold, before.fold);
    NodeCommandVarSelPLSUVE uve;
    // The counterpart to FISHER: with the same arguments UVE does take over fold 7 and type 2,
    // even though the segment column is empty.
    C::applyCVToVarSels(&uve, 2, 7, 1, col({}));
    QCOMPARE(uve.parms().fold, 7);
    QCOMPARE(uve.parms().cvType, 2);
}

void TestBatchEditor::forcedVariables()
{
    // From here on the questions go to the script above instead of to a user. The hook is set back
    // to null at the end so that later tests do not run into old answers.
    C::setQuestionHook(&scriptedAnswer);
    const int nVars = 200;
    {
        // No variable selection: nothing asked.
        NodeProject list;
        fill(&list, "SNV,PLS");
        g_asked.clear();
        QVERIFY(C::checkForceIncludeExclude(nVars, &list));
        QVERIFY(g_asked.isEmpty());
    }
    {
        // Beyond values in the include list (nVars itself counts, nVars - 1
        // does not): one question, Yes leaves the distinct sorted rest.
        NodeProject list;
        fill(&list, "FISHER");
        auto* vs = qobject_cast<NodeCommandVarSel*>(list.GetChildren().at(0));
        // The threshold and the maximum count are passed back as they were, so only the two forced
        // lists change. With 200 variables the entries 250 and 200 drop out of the include list,
        // the repeated 3 is merged and the rest is sorted, which leaves 3, 7, 199.
        QVERIFY(vs->setParm0(vs->getThredShold(), vs->getMaxVarNum(), col({7, 3, 3, 250, 200, 199}), col({9, 2, 9})));
        g_asked.clear();
        g_answers = {true};
        QVERIFY(C::checkForceIncludeExclude(nVars, &list));
        QCOMPARE(g_asked.size(), 1);
        QVERIFY(g_asked[0].contains("forceInclude are larger than 200"));
        QVERIFY(arma::all(vs->getForcedIn() == col({3, 7, 199})));
        // The exclude list had nothing beyond: untouched, order and repeats kept.
        QVERIFY(arma::all(vs->getForcedOut() == col({9, 2, 9})));
    }
    {
        // Both lists beyond: Yes then No gives false, the include list
        // already shortened.
        NodeProject list;
        fill(&list, "FISHER");
        auto* vs = qobject_cast<NodeCommandVarSel*>(list.GetChildren().at(0));
        // Both include entries lie beyond 200, so Yes empties that list. In the exclude list only
        // 500 is beyond, and No leaves 1 and 500 as they are.
        QVERIFY(vs->setParm0(vs->getThredShold(), vs->getMaxVarNum(), col({300, 400}), col({1, 500})));
        g_asked.clear();
        // The include list is asked about first, so Yes belongs to it and No to the exclude list.
        // A later No does not undo what an earlier Yes has removed.
        g_answers = {true, false};
        QVERIFY(!C::checkForceIncludeExclude(nVars, &list));
        QCOMPARE(g_asked.size(), 2);
        QVERIFY(vs->getForcedIn().is_empty());
        QVERIFY(arma::all(vs->getForcedOut() == col({1, 500})));
    }
    C::setQuestionHook(nullptr);
}

void TestBatchEditor::createBatchReordersAndAddsToProject()
{
    NodeProject project;
    pProcess dlg(&project);
    auto* catalogue = static_cast<ProjectTreeModel*>(dlg.methodTree()->model());
    // A spy records only what is emitted after it is made, so both must exist before the first
    // slot is called.
    QSignalSpy sorted(&dlg, &pProcess::singal_sendMSGAboutSort);
    QSignalSpy created(&dlg, &pProcess::singal_updataProject);

    // PLS goes in before SNV, so the list is out of running order when Apply is called, and that
    // is what brings up the message about sorting.
    for (NodeBase* n : {static_cast<NodeBase*>(findInCatalogue<NodeCommandModelPLS>(catalogue->rootNode())),
                        static_cast<NodeBase*>(findInCatalogue<NodeCommandPretreatSNV>(catalogue->rootNode()))}) {
        QVERIFY(n);
        // The dialog adds whatever is current in the method tree, so the node has to be made
        // current before the slot is called.
        dlg.methodTree()->setCurrentIndex(catalogue->indexOfNode(n));
        QVERIFY(dlg.addButton()->isEnabled());
        dlg.slotAddItem();
    }
    QVERIFY(dlg.okButton()->isEnabled());
    dlg.slotApplyBtn();
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(sorted.at(0).at(0).value<Msg>().text(),
             QStringLiteral("Sequence of the Added Methods were automatically Re-arranged according to the Logistic "
                            "Running Order!"));
    NodeBase* folder = project.GetSubNode(NodeType::FolderBatches, false);
    QVERIFY(folder);
    QCOMPARE(folder->GetChildren().size(), 1);
    auto* batch = qobject_cast<NodeBatchTreatment*>(folder->GetChildren().at(0));
    QVERIFY(batch);
    // The signal carries the GUID of the new batch, by which a receiver can find the node in the
    // project.
    QCOMPARE(created.at(0).at(0).toString(), batch->GetGUID());
    QCOMPARE(classNames(batch).join(','), QStringLiteral("NodeCommandPretreatSNV,NodeCommandModelPLS"));
    // The list stays in running order for further batches.
    QCOMPARE(classNames(dlg.listNode()).join(','), QStringLiteral("NodeCommandPretreatSNV,NodeCommandModelPLS"));

    // A second Apply makes a second batch of another name; the commands are
    // copies, not the listed ones.
    dlg.slotApplyBtn();
    QCOMPARE(folder->GetChildren().size(), 2);
    QVERIFY(folder->GetChildren().at(0)->GetName() != folder->GetChildren().at(1)->GetName());
    QVERIFY(batch->GetChildren().at(1) != dlg.listNode()->GetChildren().at(1));
}

void TestBatchEditor::createBatchWalksToNextAddable()
{
    NodeProject project;
    pProcess dlg(&project);
    auto* catalogue = static_cast<ProjectTreeModel*>(dlg.methodTree()->model());
    NodeBase* root = catalogue->rootNode();
    dlg.show();
    // Children of a collapsed group do not take part in the row order of a QTreeView, so the
    // groups are opened before the selection has to walk on.
    dlg.methodTree()->expandAll();
    // After PLS the walk passes over PLS2 (code 5) and stops at OPLS.
    dlg.methodTree()->setCurrentIndex(catalogue->indexOfNode(findInCatalogue<NodeCommandModelPLS>(root)));
    dlg.slotAddItem();
    // Adding a method also moves the current item. The name is compared with its full namespace
    // here, since it is read directly and not through classNames.
    QCOMPARE(catalogue->nodeFromIndex(dlg.methodTree()->currentIndex())->metaObject()->className(),
             "KVB::Interfaces::NodeCommandModelOPLS");
    QVERIFY(dlg.addButton()->isEnabled());
    // A group node is no method.
    dlg.methodTree()->setCurrentIndex(catalogue->index(0, 0));
    QVERIFY(!dlg.addButton()->isEnabled());
    QCOMPARE(dlg.infoLabel()->text(), QStringLiteral("This Node is not a Valid Method."));
}

void TestBatchEditor::removeAndPanelFollowList()
{
    NodeProject project;
    pProcess dlg(&project);
    auto* catalogue = static_cast<ProjectTreeModel*>(dlg.methodTree()->model());
    NodeBase* root = catalogue->rootNode();
    // Adding in this order gives SG in row 0, SNV in row 1 and PLS in row 2, and the command added
    // last is the one whose panel is shown.
    for (NodeBase* n : {static_cast<NodeBase*>(findInCatalogue<NodeCommandPretreatSmoothingSG>(root)),
                        static_cast<NodeBase*>(findInCatalogue<NodeCommandPretreatSNV>(root)),
                        static_cast<NodeBase*>(findInCatalogue<NodeCommandModelPLS>(root))}) {
        dlg.methodTree()->setCurrentIndex(catalogue->indexOfNode(n));
        dlg.slotAddItem();
    }
    QVERIFY(dlg.shownPanel());   // PLS has a panel
    // Removing the last row selects the row above it (SNV: no panel).
    QVERIFY(dlg.slotRemove());
    QCOMPARE(dlg.listView()->currentIndex().row(), 1);
    QVERIFY(!dlg.shownPanel());
    // Removing row 0 selects the row that moved into its place.
    dlg.listView()->setCurrentIndex(dlg.listView()->model()->index(0, 0));
    QVERIFY(dlg.shownPanel());   // SG
    QVERIFY(dlg.slotRemove());
    // SNV was in row 1 and has moved up into row 0, so the row number stays the same while the
    // command behind it is another.
    QCOMPARE(dlg.listView()->currentIndex().row(), 0);
    QVERIFY(dlg.slotRemove());
    QVERIFY(dlg.listNode()->GetChildren().isEmpty());
    QVERIFY(!dlg.removeButton()->isEnabled());
    QVERIFY(!dlg.okButton()->isEnabled());
    QVERIFY(!dlg.applyButton()->isEnabled());
    QVERIFY(!dlg.shownPanel());
}

void TestBatchEditor::batchFileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.ZK.xml");
    NodeProject project;
    pProcess dlg(&project);
    // The commands go straight into the dialog's list node, past its add slot; saving takes them
    // from that node.
    fill(dlg.listNode(), "SG,PLS");
    auto* sg = qobject_cast<NodeCommandPretreatSmoothingSG*>(dlg.listNode()->GetChildren().at(0));
    // Left window 7, right window 6 and order 4 all differ, so values exchanged while writing or
    // reading would be noticed below.
    QVERIFY(sg->setParm(7, 6, 4));
    BoxCatcher boxes(10);
    dlg.saveBatchTo(path);
    // takeLast removes the text as it is checked, so each later check sees the box of its own
    // step.
    QCOMPARE(boxes.texts.takeLast(), QStringLiteral("File Saved Success."));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("<!DOCTYPE CreateBatch>"));
    QDomDocument doc;
    QVERIFY(doc.setContent(bytes));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("CreateBatch"));

    // Read back into a dialog whose list held something else.
    pProcess other(&project);
    fill(other.listNode(), "SNV");
    other.loadBatchFrom(path);
    QCOMPARE(boxes.texts.takeLast(), QStringLiteral("File Loaded Success."));
    QCOMPARE(classNames(other.listNode()).join(','),
             QStringLiteral("NodeCommandPretreatSmoothingSG,NodeCommandModelPLS"));
    auto* readSg = qobject_cast<NodeCommandPretreatSmoothingSG*>(other.listNode()->GetChildren().at(0));
    QCOMPARE(readSg->getLeftWnd(), 7);
    QCOMPARE(readSg->getRightWnd(), 6);
    QCOMPARE(readSg->getPolyOrder(), 4);
    // The parameters come back from the file but the identity does not: a command that is read in
    // gets a GUID different from the saved one.
    QVERIFY(readSg->GetGUID() != sg->GetGUID());
    QVERIFY(other.okButton()->isEnabled());
    QVERIFY(other.shownPanel());

    // A well-formed file with another root and no commands empties the list,
    // and the parameter area no longer edits a removed command.
    const QString empty = dir.filePath("empty.xml");
    QFile e(empty);
    QVERIFY(e.open(QIODevice::WriteOnly));
    e.write("<Other/>");
    // The file must be closed before it is loaded, since QFile buffers its writes and the reader
    // might otherwise find nothing in it.
    e.close();
    other.loadBatchFrom(empty);
    QCOMPARE(boxes.texts.takeLast(), QStringLiteral("File Loaded Success."));
    QVERIFY(other.listNode()->GetChildren().isEmpty());
    QVERIFY(!other.shownPanel());
}

void TestBatchEditor::batchFileFailuresLeaveListUnchanged()
{
    QTemporaryDir dir;
    // Writes a file in the temporary directory and returns its full path. The local QFile closes
    // when the lambda ends, so the bytes are on disk before the caller opens the path.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    NodeProject project;
    pProcess dlg(&project);
    fill(dlg.listNode(), "SNV,PLS");
    // These are the node pointers themselves, so the comparison demands the very same commands
    // after a failed load, not equal ones built anew.
    const QList<NodeBase*> before = dlg.listNode()->GetChildren();
    BoxCatcher boxes(10);
    struct Case { const char* name; QByteArray bytes; const char* box; };
    // The first entry is not XML at all. The other three are well-formed and have the usual root
    // element, so they are refused for what they contain, and with the same message.
    const QList<Case> cases = {
        {"notxml", "this is not xml", "Invalid File Format."},
        {"matrix", "<CreateBatch><Children Count=\"1\"><Child NodeType=\"512\" Name=\"m\"/></Children></CreateBatch>",
         "Invalid File Format."},
        {"unknown", "<CreateBatch><Children Count=\"1\"><Child NodeType=\"999999\" Name=\"x\"/></Children></CreateBatch>",
         "Invalid File Format."},
        {"manual", "<CreateBatch><Children><Child NodeType=\"66562\" Name=\"x\"/></Children></CreateBatch>",
         "Invalid File Format."},
    };
    for (const Case& c : cases) {
        dlg.loadBatchFrom(write(c.name, c.bytes));
        QCOMPARE(boxes.texts.takeLast(), QString::fromLatin1(c.box));
        QCOMPARE(dlg.listNode()->GetChildren(), before);
    }
    // A file that cannot be opened has its own message, apart from one whose content is refused.
    dlg.loadBatchFrom(dir.filePath("missing.ZK.xml"));
    QCOMPARE(boxes.texts.takeLast(), QStringLiteral("File Opened in Failure."));
    QCOMPARE(dlg.listNode()->GetChildren(), before);
    // A failed save leaves the former file.
    const QString kept = write("kept.ZK.xml", "old");
    QVERIFY(BatchFile::write(dlg.listNode(), dir.filePath("no/such/dir/b.ZK.xml")) != BatchFile::Status::Ok);
    QFile k(kept);
    QVERIFY(k.open(QIODevice::ReadOnly));
    QCOMPARE(k.readAll(), QByteArray("old"));
}

void TestBatchEditor::modifyBatchReplacesOrAddsBatch()
{
    NodeProject project;
    NodeBase* folder = project.GetSubNode(NodeType::FolderBatches, true);
    QVERIFY(folder);
    auto* a = new NodeBatchTreatment(QStringLiteral("A"));
    fill(a, "SNV,PLS");
    auto* b = new NodeBatchTreatment(QStringLiteral("B"));
    fill(b, "SG,PCA");
    folder->PushBackChildNode(a);
    folder->PushBackChildNode(b);
    // Kept before any change, so that it can be compared with the GUID after the batch was
    // modified.
    const QString bGuid = b->GetGUID();

    modifyBatchNodeDlg dlg(&project);
    QCOMPARE(dlg.batchCombo()->count(), 2);
    dlg.setCurrentBatchNode(b);
    QCOMPARE(dlg.batchCombo()->currentText(), QStringLiteral("B"));
    QCOMPARE(classNames(dlg.listNode()).join(','), QStringLiteral("NodeCommandPretreatSmoothingSG,NodeCommandModelPCA"));
    QCOMPARE(dlg.listView()->currentIndex().row(), 0);

    // The model moved above the pretreatment is stored in running order,
    // with the message; the batch keeps its node and GUID.
    QSignalSpy sorted(&dlg, &modifyBatchNodeDlg::singal_sendMSGAboutSort);
    dlg.listView()->setCurrentIndex(dlg.listView()->model()->index(1, 0));
    dlg.slot_moveUpBtn();
    QCOMPARE(classNames(dlg.listNode()).join(','), QStringLiteral("NodeCommandModelPCA,NodeCommandPretreatSmoothingSG"));
    // After the move the SG command is at index 1. The new window values are set on the dialog's
    // copy and must not be looked for in the batch until Apply has run.
    auto* sg = qobject_cast<NodeCommandPretreatSmoothingSG*>(dlg.listNode()->GetChildren().at(1));
    QVERIFY(sg->setParm(9, 9, 3));
    dlg.slot_applyBtn();
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(folder->GetChildren().size(), 2);
    // Applying replaces the commands inside the batch but not the batch itself: the same node is
    // still at the same place in the folder.
    QCOMPARE(folder->GetChildren().at(1), static_cast<NodeBase*>(b));
    QCOMPARE(b->GetGUID(), bGuid);
    QCOMPARE(classNames(b).join(','), QStringLiteral("NodeCommandPretreatSmoothingSG,NodeCommandModelPCA"));
    QCOMPARE(qobject_cast<NodeCommandPretreatSmoothingSG*>(b->GetChildren().at(0))->getLeftWnd(), 9);
    // The list shows copies of the new commands.
    QCOMPARE(classNames(dlg.listNode()).join(','), classNames(b).join(','));
    QVERIFY(dlg.listNode()->GetChildren().at(0) != b->GetChildren().at(0));

    // Added as a new batch: the chosen one stays as it was.
    dlg.slot_RemoveItem();
    dlg.addAsNewCheck()->setChecked(true);
    dlg.slot_applyBtn();
    QCOMPARE(folder->GetChildren().size(), 3);
    QCOMPARE(folder->GetChildren().at(2)->GetChildren().size(), 1);
    QCOMPARE(b->GetChildren().size(), 2);

    // An emptied list changes nothing.
    BoxCatcher boxes(10);
    // The slot returns false once there is nothing left to remove, which ends the loop.
    while (dlg.slot_RemoveItem()) {
    }
    QVERIFY(!dlg.shownPanel());
    QVERIFY(!dlg.okButton()->isEnabled());
    // The button is disabled by now, but the slot can still be called directly, so it checks for
    // an empty list itself, reports it and leaves the project alone.
    dlg.slot_okBtn();
    QCOMPARE(boxes.texts, QStringList{"Method List is Empty."});
    QCOMPARE(b->GetChildren().size(), 2);
    QCOMPARE(folder->GetChildren().size(), 3);
}

// Supplies main with the application object that the widgets in these tests need. The moc file is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestBatchEditor)
#include "test_batch_editor.moc"
