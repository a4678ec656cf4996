// Workflow step nodes: input lookups, marks and settings, method sets,
// deletion of later steps and copies.
#include <QtTest>

#include <QPointer>

#include <memory>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Prediction4New.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "nodes/workflow/Pattern_Validation.h"
#include "nodes/workflow/Pattern_Validation4New.h"
#include "nodes/workflow/Pattern_VariableSelection.h"

using namespace KVB::Interfaces;

namespace {

// A node of any type code, standing in for matrices and row sets.
class TypedNode : public NodeBase
{
    Q_OBJECT
public:
    // The base starts without a parent and the node is attached in the body, so parent must not be
    // null. From then on the tree holds the node, and the tests never delete one themselves.
    TypedNode(int type, const QString& name, NodeBase* parent) : NodeBase(name, nullptr), m_type(type)
    {
        parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return m_type; }

private:
    int m_type;
};

// A command-like node with one parameter, made by the factory so that it can
// be copied.
constexpr int kCommandA = 0x7f100;
// The second code lets a lookup by type miss: an optimised A must not be applied to a B.
constexpr int kCommandB = 0x7f200;

// The parameter travels as the XML attribute Param, so the writing and the reading override must
// keep the same name. If they differ, a copy loses its value and the comparisons through paramOf
// fail.
class TestCommand : public NodeBase
{
    Q_OBJECT
public:
    // The factory calls this without a parent, and the new node then stays loose until it is
    // attached. The type goes into the name in base 16, so kCommandA gives "cmd 7f100".
    explicit TestCommand(int type = kCommandA, int param = 0, NodeBase* parent = nullptr)
        : NodeBase(QStringLiteral("cmd %1").arg(type, 0, 16), nullptr), m_type(type), param(param)
    {
        if (parent)
            parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return m_type; }
    void Save2XML_Content(QDomDocument&, QDomElement& c) override { c.setAttribute(QStringLiteral("Param"), param); }
    void ReadFromXML_Content(QDomElement& c) override
    {
        param = NodeContentIO::readInt(c, QStringLiteral("Param"), 0, 0, 1000);
    }

    int m_type;
    int param;
};

// Answers -1 for null and for a node of another class, since qobject_cast accepts both. The tests
// expect values from 1 to 9, so a missing command shows as a failed comparison instead of a crash.
int paramOf(NodeBase* n)
{
    auto* c = qobject_cast<TestCommand*>(n);
    return c ? c->param : -1;
}

} // namespace

// Qt Test runs initTestCase once and then the other slots in the order of declaration. Each test
// builds its own nodes; what they share is the factory registration and the global
// gPattern_NodeProjectInfo.
class TestPatternSteps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void inputLookupsCheckTypes();
    void referencesSurviveDetaching();
    void marksAndSettingChanged();
    void pretreatMethodSets();
    void variableSelectionRecoverParameter();
    void deleteLaterStepsWithOutputs();
    void laterStepsNeverDeleteTheTreeAboveThem();
    void copiesRemapInnerReferences();
};

void TestPatternSteps::initTestCase()
{
    // Both codes must be registered before a test copies a command. The cast gives the lambda the
    // return type NodeBase* instead of TestCommand*.
    NodeFactrory::registerType(kCommandA, [] { return static_cast<NodeBase*>(new TestCommand(kCommandA)); });
    NodeFactrory::registerType(kCommandB, [] { return static_cast<NodeBase*>(new TestCommand(kCommandB)); });
}

// The step lookups are given the GUID of a node of the wrong type and one of the right type. A
// GUID that exists in the project is therefore not enough: row set inputs refuse a matrix, and
// matrix inputs refuse a row set.
void TestPatternSteps::inputLookupsCheckTypes()
{
    NodeProject p;
    auto* matrix = new TypedNode(NodeType::Matrix, QStringLiteral("m"), &p);
    auto* second = new TypedNode(NodeType::Matrix, QStringLiteral("m2"), &p);
    auto* rows = new TypedNode(NodeType::RowSet, QStringLiteral("r"), &p);
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, &p);
    const QString m = matrix->GetGUID(), r = rows->GetGUID();

    auto* s3 = new Pattern_SamplePartition(QStringLiteral("Sample Partition"), info);
    // The matrix is refused although it is in the same project, and the row set is then taken. The
    // unknown GUID comes last, so that there is an input to lose.
    QVERIFY(!s3->get_NormalyDataMatrixRowSet_FromProjectTree(m));
    QVERIFY(s3->get_NormalyDataMatrixRowSet_FromProjectTree(r));
    QVERIFY(!s3->get_NormalyDataMatrixRowSet_FromProjectTree(QStringLiteral("{nothing}")));
    QCOMPARE(s3->getNormalyDataMatrixRowSet(), rows);   // a failed lookup keeps the input

    auto* s4 = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
    QVERIFY(!s4->get_CalibrationMatrixRowSet_FromProjectTree(m));
    QCOMPARE(s4->get_CalibrationMatrixRowSet_FromProjectTree(r), rows);
    QCOMPARE(s4->getCalibrationMatrixRowSetGUID(), r);

    auto* s5 = new Pattern_VariableSelection(QStringLiteral("Variable Selection"), info);
    QVERIFY(!s5->get_PretreatedMatrix_FromProjectTree(r));
    QCOMPARE(s5->get_PretreatedMatrix_FromProjectTree(m), matrix);

    auto* s6 = new Pattern_Modeling(QStringLiteral("Modeling"), info);
    QVERIFY(!s6->get_VarSelectedMatrix_FromProjectTree(r));
    QCOMPARE(s6->get_VarSelectedMatrix_FromProjectTree(m), matrix);

    auto* s7 = new Pattern_Validation(QStringLiteral("Validation"), info);
    QVERIFY(!s7->get_ValidationMatrixRowSet_FromProjectTree(m));
    QCOMPARE(s7->get_ValidationMatrixRowSet_FromProjectTree(r), rows);

    Pattern_Validation4New v8;
    Pattern_Prediction4New p8;
    // The lookup goes through the project tree, so the step has to hang below info while it is
    // asked.
    info->PushBackChildNode(&v8);
    QCOMPARE(v8.get_NewSampleMatrix_FromProjectTree(second->GetGUID()), second);
    QVERIFY(!v8.get_NewSampleMatrix_FromProjectTree(r));
    // v8 lives on the stack and must leave the tree before the project takes its children down.
    // Taking it out detaches it without deleting it, unlike RemoveChildNode.
    info->takeChildNode(&v8);
    // Out of the tree nothing is found.
    QVERIFY(!p8.get_NewSampleMatrix_FromProjectTree(m));

    // The raw data: the import step's matrix, else the project's first one.
    auto* s2 = new Pattern_AnomalyDetection(QStringLiteral("Anomaly Detection"), info);
    // There is no import step yet, so the answer is the first matrix added to the project, m and
    // not m2.
    QCOMPARE(s2->getRawDataMatrixFromProjectTree(), matrix);
    auto* s1 = new Pattern_ImportData(QStringLiteral("Import Data"), info);
    QCOMPARE(s1->getRawDataMatrix(), matrix);
    s1->setRawDataMatrixGUID(second->GetGUID());
    // Step 2 asks the import step anew: once that names m2, the earlier answer m is replaced, and
    // the stored GUID follows.
    QCOMPARE(s2->getRawDataMatrixFromProjectTree(), second);
    QCOMPARE(s2->getRawDataMatrixGUID(), second->GetGUID());
}

void TestPatternSteps::referencesSurviveDetaching()
{
    // A search moves the step node into a temporary batch; what it found
    // before stays reachable, and the project information is the global.
    NodeProject p;
    auto* matrix = new TypedNode(NodeType::Matrix, QStringLiteral("m"), &p);
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 1, 0x20e000, &p);
    auto* s5 = new Pattern_VariableSelection(QStringLiteral("Variable Selection"), info);
    QVERIFY(s5->get_PretreatedMatrix_FromProjectTree(matrix->GetGUID()));
    QCOMPARE(s5->getProjectInfoNode(), info);

    NodeBatchTreatment temp(QStringLiteral("Batch Methods Used"));
    // Pushing the step into another parent moves it, with no separate removal from info. The batch
    // has no project above it, so a search upwards could reach neither the matrix nor the
    // information node.
    temp.PushBackChildNode(s5);
    QCOMPARE(s5->getDataMatrix(), matrix);
    // The first comparison shows that the answer is the global, the second that the global is the
    // information node of this test and not one left from an earlier test.
    QCOMPARE(s5->getProjectInfoNode(), gPattern_NodeProjectInfo);
    QCOMPARE(s5->getProjectInfoNode(), info);
    // temp is destroyed before p at the end of the scope. Moving the step back returns it to the
    // project's tree, so that it does not end with the batch.
    info->PushBackChildNode(s5);

    // A node that is gone is not answered.
    p.RemoveChildNode(matrix);
    // The step must notice that the matrix was deleted and answer null; a plain remembered pointer
    // would dangle here.
    QVERIFY(!s5->getDataMatrix());
}

void TestPatternSteps::marksAndSettingChanged()
{
    NodeProject p;
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 1, 0x20e000, &p);
    auto* output = new NodeFolder(NodeType::FolderOverview, QStringLiteral("out"), &p);

    auto* s2 = new Pattern_AnomalyDetection(QStringLiteral("Anomaly Detection"), info);
    // The signal passes its list by reference, which QSignalSpy cannot hold.
    int echoes2 = 0;
    QStringList echoed;
    // The connection is direct, as sender and receiver share a thread, so the count is up to date
    // when changedAnomalySample returns. The list is copied because the reference serves only
    // during the call.
    connect(s2, &Pattern_AnomalyDetection::markThisSignal, this, [&](QStringList& guids, bool isRows) {
        ++echoes2;
        echoed = guids;
        QVERIFY(isRows);
    });
    QVERIFY(s2->isSettingChanged());   // no output yet, even without marks
    QStringList marks{QStringLiteral("a"), QStringLiteral("b")};
    s2->changedAnomalySample(marks);
    QCOMPARE(echoes2, 1);
    QCOMPARE(echoed, marks);
    // The same two GUIDs in reverse order: marks are compared as a set, so a mere change of order
    // must not send the signal again.
    QStringList same{QStringLiteral("b"), QStringLiteral("a")};
    s2->changedAnomalySample(same);      // the same samples: no echo
    QCOMPARE(echoes2, 1);
    s2->set_NormalyMatrix_guid(output->GetGUID());
    // Two things make the setting unchanged: an output that is still in the project, and applied
    // rows that match the marks. Setting only one of them is not enough.
    s2->setAppliedRowsGuid(marks);
    QVERIFY(!s2->isSettingChanged());
    QStringList more{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    s2->changedAnomalySample(more);
    QVERIFY(s2->isSettingChanged());
    // Resetting drops the mark c and returns to the applied rows a and b, which makes the setting
    // unchanged again without a new calculation.
    s2->resetAnomalySample();
    QCOMPARE(s2->getselectedRowsGuid(), marks);
    QVERIFY(!s2->isSettingChanged());

    auto* s3 = new Pattern_SamplePartition(QStringLiteral("Sample Partition"), info);
    int echoes3 = 0;
    connect(s3, &Pattern_SamplePartition::markThisSignal, this, [&](QStringList&, bool) { ++echoes3; });
    s3->changedSamplePartition(marks);
    s3->changedSamplePartition(same);
    QCOMPARE(echoes3, 1);
    QVERIFY(s3->isSettingChanged());
    s3->set_CalibrationMatrix_guid(output->GetGUID());
    // Applied as b, a while the marks are a, b: the comparison with the applied rows ignores the
    // order too.
    s3->setAppliedRowsGuid(same);
    QVERIFY(!s3->isSettingChanged());
    s3->changedSamplePartition(more);
    s3->resetCalibrationSample();
    QVERIFY(!s3->isSettingChanged());
    // An output that was deleted counts as none.
    p.RemoveChildNode(output);
    // Both steps name the same output. They still hold its GUID, but it no longer leads to a node,
    // so both report a change although their marks equal the applied rows.
    QVERIFY(s3->isSettingChanged());
    QVERIFY(s2->isSettingChanged());

    // PCA settings refuse codes the algorithms do not know.
    QVERIFY(!s3->setPCNum(0));
    QVERIFY(!s3->setCenterMethod(3));
    QVERIFY(!s3->setScaleMethod(-2));
    // Nothing valid was set before, so these are the starting values, and the refused calls left
    // them alone. The scale code -1 is valid while -2 is not.
    QCOMPARE(s3->getPCNum(), 2);
    QCOMPARE(s3->getCenterMethod(), 0);
    QCOMPARE(s3->getScaleMethod(), -1);
}

void TestPatternSteps::pretreatMethodSets()
{
    NodeProject p;
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, &p);
    auto* s4 = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
    // The step creates its method sets itself, so they can be used straight after construction.
    // chain stays the same batch throughout; the recover calls change only its content.
    NodeBatchTreatment* chain = s4->getUserSelectedBatch();
    QVERIFY(chain && s4->getAvailableMethods() && s4->getRecommendedMethods() && s4->getOptimizedParameters());
    QVERIFY(s4->getAvailableMethods() != chain);

    auto* chosen = new TestCommand(kCommandB, 1, chain);
    const QString chosenGuid = chosen->GetGUID();
    // With no recommendation the call must fail before it empties the chain, or the user's own
    // choice would be lost. The list comparison below checks for the very same node.
    QVERIFY(!s4->RecoverMethod());       // nothing recommended: chain kept
    QVERIFY(!s4->RecoverParameter());    // nothing optimised
    QCOMPARE(chain->GetChildren(), QList<NodeBase*>{chosen});

    new TestCommand(kCommandB, 9, s4->getOptimizedParameters());
    // The optimised command of the same type passes its value on, so chosen goes from 1 to 9. The
    // unchanged GUID shows that the node was updated in place and not replaced.
    QVERIFY(s4->RecoverParameter());
    QCOMPARE(paramOf(chosen), 9);
    QCOMPARE(chosen->GetGUID(), chosenGuid);

    auto* recA = new TestCommand(kCommandA, 3, s4->getRecommendedMethods());
    new TestCommand(kCommandB, 4, s4->getRecommendedMethods());
    // The whole chain is replaced: the single B with 9 gives way to A with 3 and B with 4, in the
    // recommended order. chosen is no longer used from here on.
    QVERIFY(s4->RecoverMethod());
    QCOMPARE(chain->GetChildren().size(), 2);
    QCOMPARE(paramOf(chain->GetChildren().at(0)), 3);
    QCOMPARE(paramOf(chain->GetChildren().at(1)), 4);
    // The chain receives copies with GUIDs of their own, and the recommended set keeps its two
    // commands, so it can be applied again.
    QVERIFY(chain->GetChildren().at(0)->GetGUID() != recA->GetGUID());
    QCOMPARE(s4->getRecommendedMethods()->GetChildren().size(), 2);

    // The output matches the chain until the chain changes.
    auto* out = new NodeFolder(NodeType::FolderOverview, QStringLiteral("pretreated"), &p);
    QVERIFY(s4->isSettingChanged());
    // Naming the output also marks the current chain as applied. The slot below, called directly
    // here, ends that state even though no command was altered.
    s4->setPretreatedMatrixGUID(out->GetGUID());
    QVERIFY(!s4->isSettingChanged());
    s4->slot_UserSelected_Batch_Changed();
    QVERIFY(s4->isSettingChanged());

    QVERIFY(!s4->setSearchMode(2));
    QVERIFY(s4->setSearchMode(Pattern_Pretreat::OptimizeParameters));
    QCOMPARE(s4->getSearchMode(), 1);
}

void TestPatternSteps::variableSelectionRecoverParameter()
{
    // No project is needed: the method sets belong to the step itself.
    Pattern_VariableSelection s5;
    new TestCommand(kCommandA, 7, s5.getOptimizedParameters());
    auto* a = new TestCommand(kCommandA, 1, s5.getMethodHolder());
    auto* b = new TestCommand(kCommandB, 1, s5.getMethodHolder());
    QVERIFY(s5.RecoverParameter(a));
    QCOMPARE(a->param, 7);
    // The optimised set holds only a command of type A, so b finds no match, the call fails and
    // its value stays 1. Null is refused in the same way.
    QVERIFY(!s5.RecoverParameter(b));
    QCOMPARE(b->param, 1);
    QVERIFY(!s5.RecoverParameter(nullptr));
    s5.setCurrentCommand(a);
    QCOMPARE(s5.getCurrentCommand(), a);
    s5.setCurrentCommand(nullptr);
    QVERIFY(!s5.getCurrentCommand());
}

void TestPatternSteps::deleteLaterStepsWithOutputs()
{
    NodeProject p;
    // QPointer turns null when its node is destroyed, so the checks can ask about nodes that may
    // be gone. All outputs share one folder type, so only the stored GUIDs tell them apart.
    auto out = [&p](const char* name) { return QPointer<NodeBase>(new NodeFolder(NodeType::FolderOverview, QLatin1String(name), &p)); };
    QPointer<NodeBase> normal = out("normal"), pca = out("pca"), cal = out("cal"), val = out("val");
    QPointer<NodeBase> pretreated = out("pretreated"), varsel = out("varsel"), model = out("model"),
                       validation = out("validation"), raw = out("raw");
    // The marker belongs to step 5 but lies inside the output of step 4. It must go while the
    // folder around it stays, so outputs have to be found at any depth.
    QPointer<NodeBase> marker = new NodeFolder(NodeType::FolderPlots, QString(), pretreated);

    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, &p);
    QPointer<Pattern_NodeBase> s1 = new Pattern_ImportData(QStringLiteral("Import Data"), info);
    auto* s2 = new Pattern_AnomalyDetection(QStringLiteral("Anomaly Detection"), info);
    s2->set_NormalyMatrix_guid(normal->GetGUID());
    auto* s3 = new Pattern_SamplePartition(QStringLiteral("Sample Partition"), info);
    s3->setPCAModelGUID(pca->GetGUID());
    s3->set_CalibrationMatrix_guid(cal->GetGUID());
    s3->set_ValidationMatrix_guid(val->GetGUID());
    auto* s4 = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
    s4->setPretreatedMatrixGUID(pretreated->GetGUID());
    QPointer<Pattern_VariableSelection> s5 = new Pattern_VariableSelection(QStringLiteral("Variable Selection"), info);
    s5->setVarSelectedMatrixGUID(varsel->GetGUID());
    s5->setMarkerPlotGUID(marker->GetGUID());
    QPointer<Pattern_Modeling> s6 = new Pattern_Modeling(QStringLiteral("Modeling"), info);
    s6->setModelGUID(model->GetGUID());
    QPointer<Pattern_Validation> s7 = new Pattern_Validation(QStringLiteral("Validation"), info);
    s7->setResultGUID(validation->GetGUID());
    // Steps 6 and 7 name the same model. Deleting both steps must cope with a GUID whose node is
    // already gone.
    s7->setModelGUID(model->GetGUID());
    s7->get_ValidationMatrixRowSet_FromProjectTree(val->GetGUID());

    // Called on step 4, this removes steps 5, 6 and 7 with their outputs. Of seven steps four
    // remain, and what steps 1 to 4 produced stays.
    s4->slot_deleteUI_infoFile_LaterNode();
    QVERIFY(!s5 && !s6 && !s7);
    QVERIFY(!varsel && !marker && !model && !validation);
    QVERIFY(s1 && pretreated && normal && pca && cal && val && raw);
    QCOMPARE(info->GetChildren().size(), 4);

    // The first steps: step 2 takes steps 3 and 4 with their outputs.
    s2->slot_deleteUI_infoFile_LaterNode();
    // pca, cal and val come from step 3, pretreated from step 4. The output of step 2 itself
    // survives, as does raw, which no step names. s3 and s4 are dangling pointers from here on.
    QVERIFY(!pretreated && !cal && !val && !pca);
    QVERIFY(normal && raw && s1);
    QCOMPARE(info->GetChildren().size(), 2);
}

void TestPatternSteps::laterStepsNeverDeleteTheTreeAboveThem()
{
    // Output GUIDs that name the project, the information node, an earlier
    // step or the step itself are left alone.
    auto p = std::make_unique<NodeProject>();
    QPointer<NodeProject> project = p.get();
    QPointer<Pattern_NodeProjectInfo> info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, p.get());
    QPointer<Pattern_NodeBase> s3 = new Pattern_SamplePartition(QStringLiteral("Sample Partition"), info);
    QPointer<Pattern_Pretreat> s4 = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
    auto* s5 = new Pattern_VariableSelection(QStringLiteral("Variable Selection"), info);
    // Each GUID names a node that must survive: the project, the information node, then step 4,
    // whose slot is running, and step 3 before it. Deleting any of them as an output would destroy
    // the tree during the call.
    s5->setVarSelectedMatrixGUID(p->GetGUID());
    s5->setMarkerPlotGUID(info->GetGUID());
    auto* s6 = new Pattern_Modeling(QStringLiteral("Modeling"), info);
    s6->setModelGUID(s4->GetGUID());
    auto* s7 = new Pattern_Validation(QStringLiteral("Validation"), info);
    s7->setResultGUID(s3->GetGUID());
    s4->slot_deleteUI_infoFile_LaterNode();
    QVERIFY(project && info && s3 && s4);
    // Steps 5 to 7 themselves are still removed; only the nodes they named are spared, which
    // leaves steps 3 and 4.
    QCOMPARE(info->GetChildren().size(), 2);
}

void TestPatternSteps::copiesRemapInnerReferences()
{
    NodeProject p;
    auto* data = new TypedNode(NodeType::Matrix, QStringLiteral("pretreated"), &p);
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, &p);
    auto* s5 = new Pattern_VariableSelection(QStringLiteral("Variable Selection"), info);
    QVERIFY(s5->get_PretreatedMatrix_FromProjectTree(data->GetGUID()));
    auto* current = new TestCommand(kCommandA, 5, s5->getMethodHolder());
    s5->setCurrentCommand(current);
    s5->setMarkerPlotGUID(QStringLiteral("{marker}"));

    // The clone has no parent yet, so the caller owns it. The unique_ptr frees it if a check below
    // returns early.
    std::unique_ptr<NodeBase> copyNode(s5->Clone());
    auto* copy = qobject_cast<Pattern_VariableSelection*>(copyNode.get());
    QVERIFY(copy);
    // A new step already has its three method sets. Copying must fill these instead of adding the
    // source's sets beside them, which would give six.
    QCOMPARE(copy->GetChildren().size(), 3);                 // method sets not doubled
    QVERIFY(copy->getMethodHolder() != s5->getMethodHolder());
    NodeBase* copiedCurrent = copy->getCurrentCommand();     // follows into the copy
    QVERIFY(copiedCurrent && copiedCurrent != current);
    QCOMPARE(copiedCurrent->GetParent(), copy->getMethodHolder());
    QCOMPARE(paramOf(copiedCurrent), 5);
    QCOMPARE(copy->getDataMatrixGUID(), data->GetGUID());   // outside the copy: unchanged
    QCOMPARE(copy->getMarkerPlotGUID(), QStringLiteral("{marker}"));
    // Ownership passes to info, so the pointer is released first to avoid a double deletion. copy
    // stays valid, and its data GUID can now be resolved through the project.
    info->PushBackChildNode(copyNode.release());
    QCOMPARE(copy->getDataMatrix(), data);

    auto* s4 = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
    s4->setSearchCandidates({QStringLiteral("SNV")});
    new TestCommand(kCommandB, 2, s4->getAvailableMethods());
    Pattern_Pretreat other;
    QVERIFY(other.CloneFrom(s4));
    // As above, but copying into an existing step: this class has four method sets, and there must
    // still be four afterwards.
    QCOMPARE(other.GetChildren().size(), 4);
    QCOMPARE(other.getSearchCandidates(), QStringList{QStringLiteral("SNV")});
    QCOMPARE(paramOf(other.getAvailableMethods()->GetChildren().value(0)), 2);
}

// The test needs no window system, as it runs with a core application only. The moc file is
// included below because the Q_OBJECT classes are defined in this source file.
QTEST_GUILESS_MAIN(TestPatternSteps)
#include "test_pattern_steps.moc"
