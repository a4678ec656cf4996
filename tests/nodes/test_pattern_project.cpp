// Project-information node, the global that names it, and a whole workflow
// tree (information node, every step node, a batch) through a project file.
#include <QtTest>

#include <QTemporaryDir>

#include <memory>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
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
#include "ProjectXmlEdit.h"

using namespace KVB::Interfaces;

namespace {

// A command-like node: commands are matched by class, not by type code.
class ModelCommandStandIn : public NodeBase
{
    Q_OBJECT
public:
    using NodeBase::NodeBase;
    // A code of its own, which firstChildOfClass does not look at: the lookups below find this
    // node by its class name.
    int GetNodeType() const override { return 0x20c00; }
};

// Looks the node up without creating it and gives null if it is missing or of another class. A
// null parent is accepted too, so lookups can be chained and only the last result checked.
template <class T>
T* child(NodeBase* parent, int type)
{
    return qobject_cast<T*>(parent ? parent->GetSubNode(type, false) : nullptr);
}

} // namespace

class TestPatternProject : public QObject
{
    Q_OBJECT
private slots:
    void patternModes_data();
    void patternModes();
    void currentStepIsClamped_data();
    void currentStepIsClamped();
    void infoNodeIsNotCreatedOnDemand();
    void globalFollowsLiveNodes();
    void globalAfterReadingFiles();
    void firstCommandByClass();
    void workflowRoundTrip();
};

// Odd patterns stand for classification and even ones for regression. The pairs 1 and 2, 3 and 4,
// 5 and 6 are the plain, validation and prediction modes, so at most one of the two flags is set.
void TestPatternProject::patternModes_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("validation");
    QTest::addColumn<bool>("prediction");
    QTest::newRow("classification") << 1 << false << false;
    QTest::newRow("regression") << 2 << false << false;
    QTest::newRow("validation classification") << 3 << true << false;
    QTest::newRow("validation regression") << 4 << true << false;
    QTest::newRow("prediction classification") << 5 << false << true;
    QTest::newRow("prediction regression") << 6 << false << true;
}

void TestPatternProject::patternModes()
{
    QFETCH(int, pattern);
    QFETCH(bool, validation);
    QFETCH(bool, prediction);
    Pattern_NodeProjectInfo info(QStringLiteral("Pattern Info"), pattern, 0x20a000);
    QCOMPARE(info.getProject_Pattern(), pattern);
    QCOMPARE(info.isValiditon(), validation);
    QCOMPARE(info.isPrediction(), prediction);
    // The combined query is true for patterns 3 to 6 and false for 1 and 2.
    QCOMPARE(info.isValiditonPrediction(), validation || prediction);
    QCOMPARE(info.getModelingType(), 0x20a000);
    // Until the user's choice is set separately, it equals the modeling type given to the
    // constructor.
    QCOMPARE(info.getUserSelectedModelingType(), 0x20a000);

    // Patterns outside 1..6 are refused by the setter and replaced by 1 in
    // the constructor (a stray setting must not make a project unsavable).
    QVERIFY(!info.setProject_Pattern(0));
    QVERIFY(!info.setProject_Pattern(7));
    // A refused value changes nothing: after 0 and 7 the pattern is still the one from the data
    // row.
    QCOMPARE(info.getProject_Pattern(), pattern);
    // The constructor cannot report a refusal, so 42 is replaced by 1.
    Pattern_NodeProjectInfo stray(QStringLiteral("x"), 42, 0);
    QCOMPARE(stray.getProject_Pattern(), 1);
}

// Values are limited to 0 to 9. The upper end is one more than the highest step number, 8, so 9 is
// kept as it is while 1000 is cut down to it.
void TestPatternProject::currentStepIsClamped_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("kept");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("step 5") << 5 << 5;
    QTest::newRow("past the last step") << 9 << 9;
    QTest::newRow("far past") << 1000 << 9;
    QTest::newRow("negative") << -4 << 0;
}

void TestPatternProject::currentStepIsClamped()
{
    QFETCH(int, asked);
    QFETCH(int, kept);
    Pattern_NodeProjectInfo info;
    info.setCurrentStep(asked);
    QCOMPARE(info.getCurrentStep(), kept);
}

void TestPatternProject::infoNodeIsNotCreatedOnDemand()
{
    NodeProject p;
    QVERIFY(!p.GetSubNode(NodeType::ProjectInfo, true));
    // The refused request must not leave a half-made child behind either.
    QVERIFY(p.GetChildren().isEmpty());
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, &p);
    // Once the node exists, the same call returns it; the flag matters only when there is nothing
    // to find.
    QCOMPARE(p.GetSubNode(NodeType::ProjectInfo, true), info);
}

void TestPatternProject::globalFollowsLiveNodes()
{
    // The global is shared by the whole process, so this also checks that the information nodes of
    // earlier test functions have cleared it.
    QVERIFY(!gPattern_NodeProjectInfo);
    {
        auto project = std::make_unique<NodeProject>();
        // Constructing the node is enough to publish it; no separate call is needed.
        auto* first = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 1, 0x20e000, project.get());
        QCOMPARE(gPattern_NodeProjectInfo, first);

        // A second node (a temporary copy, a node being imported) takes over
        // while it lives and hands back when it goes.
        std::unique_ptr<NodeBase> copy(first->Clone());
        QVERIFY(qobject_cast<Pattern_NodeProjectInfo*>(copy.get()));
        // Clone constructs a second information node, which takes the global over although it
        // belongs to no project.
        QCOMPARE(gPattern_NodeProjectInfo, copy.get());
        copy.reset();
        // The global has to return to the earlier node, not just become null, because the open
        // project still relies on it.
        QCOMPARE(gPattern_NodeProjectInfo, first);

        // Deleting the node itself clears the global.
        project->RemoveChildNode(first);
        // RemoveChildNode deletes the node, so first must not be used after this point.
        QVERIFY(!gPattern_NodeProjectInfo);

        // No pointer is kept: the project owns the node and destroys it at the end of this block.
        new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, project.get());
        QVERIFY(gPattern_NodeProjectInfo);
    }
    // The project went, and its node with it.
    QVERIFY(!gPattern_NodeProjectInfo);
}

void TestPatternProject::globalAfterReadingFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.nzk"));
    {
        // Saved from a project that exists only in this block, so its information node no longer
        // holds the global when the reading starts.
        NodeProject saved;
        auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 4, 0x20a000, &saved);
        info->setCurrentStep(8);
        QVERIFY(ProjectFile::save(&saved, path).ok());
    }
    QVERIFY(!gPattern_NodeProjectInfo);

    NodeProject open;
    // Stands for the project that is open while other files are read. Its pattern, 1, differs from
    // the 4 in the file, so the two nodes cannot be confused.
    auto* old = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 1, 0x20e000, &open);

    // A file that cannot be read leaves the open project's node in charge.
    const QString damaged = dir.filePath(QStringLiteral("damaged.nzk"));
    {
        // Both files close at the end of this block, which puts the damaged copy on disk before it
        // is read.
        QFile in(path), out(damaged);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        const QByteArray bytes = in.readAll();
        // Only the XML part is taken out, changed and put back, so the rest of the file stays as
        // it was saved.
        QByteArray xml = ProjectXmlEdit::xmlOf(bytes);
        // Matches the pattern 4 saved above. If the attribute were written differently, nothing
        // would be replaced and the leftOut check below would fail.
        xml.replace("Pattern=\"4\"", "Pattern=\"x\"");
        out.write(ProjectXmlEdit::withXml(bytes, xml));
    }
    ProjectFile::Result r;
    {
        // Read without its refused node, which does not stay published.
        std::unique_ptr<NodeProject> partly = ProjectFile::read(damaged, &r);
        QVERIFY(partly);
        QCOMPARE(r.leftOut.size(), 1);
        QVERIFY2(r.leftOut[0].contains(QLatin1String("Pattern")), qPrintable(r.leftOut[0]));
        QVERIFY(!child<Pattern_NodeProjectInfo>(partly.get(), NodeType::ProjectInfo));
        // Checked while the partly read project is still alive: the refused node has already
        // handed the global back.
        QCOMPARE(gPattern_NodeProjectInfo, old);
    }
    // Destroying the partly read project must not disturb the global either.
    QCOMPARE(gPattern_NodeProjectInfo, old);

    // Opening a file into the project replaces the node; the global follows.
    QVERIFY(ProjectFile::open(&open, path).ok());
    // Opening replaced the project's content, and old went with it; only the node looked up again
    // here may be used.
    auto* read = child<Pattern_NodeProjectInfo>(&open, NodeType::ProjectInfo);
    QVERIFY(read);
    QCOMPARE(gPattern_NodeProjectInfo, read);
    QCOMPARE(read->getProject_Pattern(), 4);
    QCOMPARE(read->getCurrentStep(), 8);
}

void TestPatternProject::firstCommandByClass()
{
    Pattern_NodeProjectInfo info;
    // Placed before the commands so that the first child and the first command are different
    // nodes.
    new Pattern_ImportData(QStringLiteral("Import Data"), &info);
    auto* cmd = new ModelCommandStandIn(QStringLiteral("PLS"), &info);
    new ModelCommandStandIn(QStringLiteral("PLS 2"), &info);
    // Two children have this class; the one added first wins.
    QCOMPARE(info.firstChildOfClass("ModelCommandStandIn"), cmd);
    // Base classes match as well, so asking for NodeBase returns the very first child, the import
    // step. The name has to be given with its namespaces, as the meta-object records it.
    QCOMPARE(info.firstChildOfClass("KVB::Interfaces::NodeBase"), info.GetChildren().first());
    QVERIFY(!info.firstChildOfClass("KVB::Interfaces::NodeFolder"));
    // No command classes exist in this build: the lookups find nothing.
    QVERIFY(!info.firstModelCommand());
    QVERIFY(!info.firstSVCCommand());
    QVERIFY(!info.firstSVRCommand());
}

// Fills every step, saves and lets the whole project go before reading, so whatever is found
// afterwards can only come from the file. Only the GUIDs collected in target outlive the first
// part.
void TestPatternProject::workflowRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("workflow.nzk"));

    // Every GUID field points at a node of the project; folders stand in for
    // matrices, sets, models and results (references are kept by GUID).
    QHash<QString, QString> target;   // field -> GUID
    // The field name serves both as the folder's name and as the key under which its GUID is
    // looked up after reading.
    auto makeTarget = [&](NodeBase* p, const QString& field) {
        auto* n = new NodeFolder(NodeType::FolderOverview, field, p);
        target.insert(field, n->GetGUID());
        return n->GetGUID();
    };

    {
        NodeProject p(QStringLiteral("Workflow"));
        // The names res7 to res9 must keep this form, because the loops further down build them
        // from a counter.
        for (const char* f : {"raw", "model2", "normal", "pca", "cal", "val", "pretreated", "data",
                              "marker", "varsel", "input6", "model6", "in7", "res7", "in8", "res8", "in9", "res9"})
            makeTarget(&p, QString::fromLatin1(f));
        // The folder is created on demand here; after reading it is looked up with false, so a
        // lost one is not quietly replaced.
        auto* batches = p.GetSubNode(NodeType::FolderBatches, true);
        auto* batch = new NodeBatchTreatment(QStringLiteral("Batch1"), batches);
        new NodeFolder(NodeType::FolderOverview, QStringLiteral("method a"), batch);
        new NodeFolder(NodeType::FolderOverview, QStringLiteral("method b"), batch);

        auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 3, 0x20e000, &p);
        // Different from the modeling type passed to the constructor, so that writing or reading
        // one field in place of the other would be noticed.
        info->setUserSelectedModelingType(0x201000);
        info->setCurrentStep(8);
        info->setNewSampleMatrixGUID(target["in8"]);

        auto* s1 = new Pattern_ImportData(QStringLiteral("Import Data"), info);
        s1->setRawDataMatrixGUID(target["raw"]);

        auto* s2 = new Pattern_AnomalyDetection(QStringLiteral("Anomaly Detection"), info);
        s2->setModelGUID(target["model2"]);
        s2->set_NormalyMatrix_guid(target["normal"]);
        QStringList outliers{QStringLiteral("r3"), QStringLiteral("r9")};
        s2->changedAnomalySample(outliers);
        // Two rows are selected and only r3 is applied. This difference is what makes
        // isSettingChanged() true after reading.
        s2->setAppliedRowsGuid({QStringLiteral("r3")});

        auto* s3 = new Pattern_SamplePartition(QStringLiteral("Sample Partition"), info);
        s3->setPCAModelGUID(target["pca"]);
        s3->set_CalibrationMatrix_guid(target["cal"]);
        s3->set_ValidationMatrix_guid(target["val"]);
        // The numbers 5, 2 and 3 differ from each other, so fields mixed up between writing and
        // reading cannot go unnoticed.
        QVERIFY(s3->setPCNum(5));
        QVERIFY(s3->setCenterMethod(2));
        QVERIFY(s3->setScaleMethod(3));
        QStringList cal{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        s3->changedSamplePartition(cal);
        // Selected and applied rows are the same list here, so this step must come back with
        // isSettingChanged() false, the opposite of the step before.
        s3->setAppliedRowsGuid(cal);

        auto* s4 = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
        s4->setPretreatedMatrixGUID(target["pretreated"]);
        QVERIFY(s4->setSearchMode(Pattern_Pretreat::OptimizeParameters));
        s4->setSearchCandidates({QStringLiteral("SNV"), QStringLiteral("MSC")});
        // The step already has its batch of user-selected methods; the test only adds a child to
        // it.
        new NodeFolder(NodeType::FolderOverview, QStringLiteral("SNV"), s4->getUserSelectedBatch());
        // Called directly, as no signal is connected here. The step is expected to report a
        // changed setting after reading.
        s4->slot_UserSelected_Batch_Changed();

        auto* s5 = new Pattern_VariableSelection(QStringLiteral("Variable Selection"), info);
        // The current command hangs under the step's own method holder, so the file has to restore
        // both its place in the tree and the reference to it.
        auto* current = new NodeFolder(NodeType::FolderOverview, QStringLiteral("UVE"), s5->getMethodHolder());
        s5->setCurrentCommand(current);
        s5->setMarkerPlotGUID(target["marker"]);
        s5->setVarSelectedMatrixGUID(target["varsel"]);
        // Added by hand because this node is not one of the folders made by makeTarget.
        target.insert(QStringLiteral("current"), current->GetGUID());

        auto* s6 = new Pattern_Modeling(QStringLiteral("Modeling"), info);
        s6->setModelGUID(target["model6"]);
        new NodeFolder(NodeType::FolderOverview, QStringLiteral("PLS"), s6->getBatch());

        auto* s7 = new Pattern_Validation(QStringLiteral("Validation"), info);
        auto* s8 = new Pattern_Validation4New(QStringLiteral("Validation"), info);
        auto* s9 = new Pattern_Prediction4New(QStringLiteral("Prediction"), info);
        int k = 7;
        // The casts give the three steps one common pointer type, which the braced list needs.
        for (Pattern_ModelApplyBase* s : {static_cast<Pattern_ModelApplyBase*>(s7), static_cast<Pattern_ModelApplyBase*>(s8),
                                          static_cast<Pattern_ModelApplyBase*>(s9)}) {
            s->setModelGUID(target["model6"]);
            // The counter runs from 7, so the steps receive res7, res8 and res9 in list order. The
            // loop after reading must visit the types in the same order.
            s->setResultGUID(target[QStringLiteral("res%1").arg(k++)]);
        }
        QVERIFY(ProjectFile::save(&p, path).ok());
    }

    ProjectFile::Result r;
    std::unique_ptr<NodeProject> p = ProjectFile::read(path, &r);
    QVERIFY2(p, qPrintable(r.message));
    // The getters return nodes, not GUIDs, so this holds only if the stored reference leads to a
    // live node. The saved project is gone by then, so that node must come from the file.
    auto resolved = [&](NodeBase* n, const QString& field) { return n && n->GetGUID() == target.value(field); };

    auto* batches = p->GetSubNode(NodeType::FolderBatches, false);
    auto* batch = child<NodeBatchTreatment>(batches, NodeType::BatchTreatment);
    QVERIFY(batch);
    QCOMPARE(batch->GetName(), QStringLiteral("Batch1"));
    QCOMPARE(batch->GetChildren().size(), 2);
    // The second child is still "method b": the order of the children survives the file.
    QCOMPARE(batch->GetChildren().at(1)->GetName(), QStringLiteral("method b"));

    auto* info = child<Pattern_NodeProjectInfo>(p.get(), NodeType::ProjectInfo);
    QVERIFY(info);
    // The saved node gave the global up when its project was destroyed, and the node that was read
    // has taken it.
    QCOMPARE(gPattern_NodeProjectInfo, info);
    QCOMPARE(info->getProject_Pattern(), 3);
    QCOMPARE(info->getModelingType(), 0x20e000);
    QCOMPARE(info->getUserSelectedModelingType(), 0x201000);
    QCOMPARE(info->getCurrentStep(), 8);
    QVERIFY(resolved(info->getNewSampleMatrix(), QStringLiteral("in8")));

    auto* s1 = child<Pattern_ImportData>(info, NodeType::StepImportData);
    QVERIFY(s1);
    QVERIFY(resolved(s1->getRawDataMatrix(), QStringLiteral("raw")));
    QCOMPARE(s1->getStepNum(), 1);
    // The step finds its information node through its place in the restored tree.
    QCOMPARE(s1->getProjectInfoNode(), info);

    auto* s2 = child<Pattern_AnomalyDetection>(info, NodeType::StepAnomalyDetection);
    QVERIFY(s2);
    QVERIFY(resolved(s2->getModel(), QStringLiteral("model2")));
    QCOMPARE(s2->get_NormalyMatrix_guid(), target["normal"]);
    QCOMPARE(s2->getselectedRowsGuid(), (QStringList{QStringLiteral("r3"), QStringLiteral("r9")}));
    QCOMPARE(s2->getAppliedRowsGuid(), QStringList{QStringLiteral("r3")});
    // r3 and r9 are selected and only r3 is applied, so the step still counts as changed.
    QVERIFY(s2->isSettingChanged());

    auto* s3 = child<Pattern_SamplePartition>(info, NodeType::StepSamplePartition);
    QVERIFY(s3);
    QVERIFY(resolved(s3->getPCAModel(), QStringLiteral("pca")));
    QCOMPARE(s3->get_CalibrationMatrix_guid(), target["cal"]);
    QCOMPARE(s3->get_ValidationMatrix_guid(), target["val"]);
    QCOMPARE(s3->getPCNum(), 5);
    QCOMPARE(s3->getCenterMethod(), 2);
    QCOMPARE(s3->getScaleMethod(), 3);
    QCOMPARE(s3->getselectedRowsGuid().size(), 3);
    // All three selected rows are applied, so nothing is pending.
    QVERIFY(!s3->isSettingChanged());

    auto* s4 = child<Pattern_Pretreat>(info, NodeType::StepPretreat);
    QVERIFY(s4);
    QVERIFY(resolved(s4->getPretreatedMatrix(), QStringLiteral("pretreated")));
    QCOMPARE(s4->getSearchMode(), int(Pattern_Pretreat::OptimizeParameters));
    QCOMPARE(s4->getSearchCandidates(), (QStringList{QStringLiteral("SNV"), QStringLiteral("MSC")}));
    QVERIFY(s4->isSettingChanged());
    // The method sets come back once each, with their content.
    QCOMPARE(s4->GetChildren().size(), 4);
    // Four children are the available, recommended, optimized and user-selected sets. The step has
    // such sets of its own from the start, so the reader must fill them instead of adding a second
    // group.
    QVERIFY(s4->getAvailableMethods() && s4->getRecommendedMethods() && s4->getOptimizedParameters());
    QCOMPARE(s4->getUserSelectedBatch()->GetChildren().size(), 1);
    QCOMPARE(s4->getUserSelectedBatch()->GetChildren().first()->GetName(), QStringLiteral("SNV"));

    auto* s5 = child<Pattern_VariableSelection>(info, NodeType::StepVariableSelection);
    QVERIFY(s5);
    QCOMPARE(s5->GetChildren().size(), 3);
    QVERIFY(resolved(s5->getCurrentCommand(), QStringLiteral("current")));
    // The reference alone is not enough: the command must also be back under the holder and not
    // somewhere else in the step.
    QCOMPARE(s5->getCurrentCommand()->GetParent(), s5->getMethodHolder());
    QVERIFY(resolved(s5->getMarkerPlot(), QStringLiteral("marker")));
    QVERIFY(resolved(s5->getVarSelectedMatrix(), QStringLiteral("varsel")));

    auto* s6 = child<Pattern_Modeling>(info, NodeType::StepModeling);
    QVERIFY(s6);
    QVERIFY(resolved(s6->getModel(), QStringLiteral("model6")));
    QCOMPARE(s6->getBatch()->GetChildren().size(), 1);

    int k = 7;
    // Same order as in the saving loop, so that the counter pairs each type with its own result.
    for (int type : {NodeType::StepValidation, NodeType::StepValidation4New, NodeType::StepPrediction4New}) {
        // Cast to the common base class, which is why the exact type is checked separately two
        // lines further on.
        auto* s = child<Pattern_ModelApplyBase>(info, type);
        QVERIFY(s);
        QCOMPARE(s->GetNodeType(), type);
        // The two steps for new samples share number 8, so a step number does not identify a node
        // type.
        QCOMPARE(s->getStepNum(), type == NodeType::StepValidation ? 7 : 8);
        QVERIFY(resolved(s->getModel(), QStringLiteral("model6")));
        // The counter moves on inside the check, once per round: res7, res8, res9.
        QVERIFY(resolved(s->getResult(), QStringLiteral("res%1").arg(k++)));
        QVERIFY(s->getBatch());
    }
    // The steps for StepValidation and StepValidation4New were both saved as "Validation", so they
    // are told apart by type and not by name.
    QCOMPARE(child<Pattern_Validation4New>(info, NodeType::StepValidation4New)->GetName(), QStringLiteral("Validation"));
    QCOMPARE(child<Pattern_Prediction4New>(info, NodeType::StepPrediction4New)->GetName(), QStringLiteral("Prediction"));
}

QTEST_GUILESS_MAIN(TestPatternProject)
#include "test_pattern_project.moc"
