// The lists of model kinds the dialogs, menus, workflow and result windows
// keep are answered by the model kinds' descriptors: each answers exactly
// the codes it always answered, and a kind added as a descriptor reaches
// them without a line of their own.
#include <QtTest>

#include <memory>
#include <set>

#include "app/MdiChild4.h"
#include "app/ProgramRegistries.h"
#include "base/WindowFactory.h"
#include "import/core/MarkedTableAssembler.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/NodeMatrixRowSetPlot_3D.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_VariableSelection.h"
#include "nodes/workflow/StepSearch.h"
#include "predict/ModelTransfer_CCA_Dialog.h"
#include "predict/ModelTransfer_PDS_Dialog.h"
#include "predict/ModelTransfer_SB_Dialog.h"
#include "predict/ModelUpdate_TR_Dialog.h"
#include "predict/predictBaseDlg.h"
#include "project/ProjectKind.h"
#include "results/MdiModelScoresBase.h"
#include "results/ResultWindows.h"
#include "workflow/MW_Modeling.h"
#include "workflow/tabs/ResultTabWidgetBase.h"

using namespace KVB::Interfaces;

namespace {

// Every model node type of this program, and codes around them.
const QList<int> kModelTypes{0x201000, 0x202000, 0x204000, 0x206000, 0x208000, 0x209000, 0x20a000, 0x20b000,
                             0x20e000, 0x20f000, 0x211000, 0x213000, 0x214000, 0x216000, 0x217000, 0x21a000};
const QList<int> kOtherTypes{0x0, 0x200, 0x203000, 0x205000, 0x20c000, 0x210000, 0x212000, 0x215000,
                             0x218000, 0x240041, 0x20a11f, 0x20c00};

QList<int> sorted(QSet<int> set)
{
    QList<int> out = set.values();
    std::sort(out.begin(), out.end());
    return out;
}

// The result window codes of the window factory as the result tabs knew
// them.
std::set<int> earlierResultWindowCodes()
{
    std::set<int> codes{0x0, 0x2, 0x200, 0x207, 0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 0x208, 0x209, 0x210,
                        0x208001, 0x213010, 0x214010, 0x401030, 0x401031};
    auto add = [&codes](int base, std::initializer_list<int> lows) {
        for (int low : lows)
            codes.insert(base + low);
    };
    add(0x201100, {0x08, 0x0a, 0x12, 0x13, 0x14, 0x15, 0x17, 0x18, 0x19});
    add(0x202100, {0x03, 0x05, 0x06, 0x0a, 0x0e, 0x1e, 0x1f, 0x20, 0x22, 0x23, 0x24, 0x25});
    add(0x209100, {0x01, 0x02});
    add(0x20a100, {0x06, 0x0a, 0x0e, 0x1e, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26});
    add(0x20b100, {0x06, 0x0e, 0x0f, 0x1e, 0x1f, 0x20});
    add(0x20e100, {0x06, 0x0e, 0x1e, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28});
    add(0x20f100, {0x06, 0x0e, 0x1e, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
                   0x2a, 0x2b, 0x3e, 0x3f, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48});
    for (int low = 0x00; low <= 0x2a; ++low)
        if (low != 0x0c && low != 0x20)
            codes.insert(0x401000 + low);
    return codes;
}

// A result plot of a model kind that has no window class of its own.
class LooseScores : public NodeModelScoresBase
{
public:
    static constexpr int Type = 0x2fe101;
    int GetNodeType() const override { return Type; }
};

} // namespace

class TestModelKindLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramParts(); }

    void newSampleDialogsTakeTheirKinds()
    {
        QCOMPARE(sorted(predictBaseDlg::classificationModelTypes()),
                 (QList<int>{0x206000, 0x20e000, 0x20f000, 0x211000, 0x213000, 0x215000, 0x217000, 0x240041,
                             0x240042, 0x240051, 0x240052, 0x240061, 0x240062, 0x240081, 0x240082}));
        QCOMPARE(sorted(predictBaseDlg::regressionModelTypes()),
                 (QList<int>{0x202000, 0x209000, 0x20a000, 0x20b000, 0x214000, 0x216000, 0x240091, 0x240092,
                             0x240093, 0x240095, 0x2400a1, 0x2400a2, 0x2400a3, 0x2400a5, 0x2400b1, 0x2400b2,
                             0x2400b3, 0x2400b5, 0x2400d1, 0x2400d2, 0x2400d3, 0x2400d5}));
        QCOMPARE(sorted(predictBaseDlg::exploratoryModelTypes()),
                 (QList<int>{0x201000, 0x204000, 0x208000, 0x240011, 0x240012}));
    }

    void transferDialogsTakeTheirKinds()
    {
        const QList<int> ten{0x201000, 0x202000, 0x206000, 0x209000, 0x20a000,
                             0x20b000, 0x20e000, 0x20f000, 0x211000, 0x216000};
        const QList<int> five{0x202000, 0x209000, 0x20a000, 0x20b000, 0x216000};
        QCOMPARE(ModelTransfer_PDS_Dialog::modelTypes(), ten);
        QCOMPARE(ModelTransfer_CCA_Dialog::modelTypes(), ten);
        QCOMPARE(ModelTransfer_SB_Dialog::modelTypes(), five);
        QCOMPARE(ModelUpdate_TR_Dialog::modelTypes(), five);
    }

    // The result tabs open what the window factory opens: the same codes as
    // before, and none of the codes between them.
    void resultTabsOpenTheFactoryCodes()
    {
        const std::set<int> expected = earlierResultWindowCodes();
        QList<int> wrong;
        auto probe = [&](int from, int to) {
            for (int code = from; code <= to; ++code)
                if (ResultTabWidgetBase::hasResultWindow(code) != (expected.count(code) == 1))
                    wrong << code;
        };
        probe(0x0, 0x300);
        probe(0x200000, 0x21ffff);
        probe(0x300000, 0x320000);
        probe(0x400000, 0x402000);
        for (int code : {0x500101, 0x500110, 0x610000})
            if (ResultTabWidgetBase::hasResultWindow(code))
                wrong << code;
        QCOMPARE(wrong, QList<int>());
    }

    // The workflow's kinds: the command of a project's model, the y it is
    // judged by, the modeling step's tabs and the classes of its y.
    void workflowKindsAsBefore()
    {
        const QMap<int, int> commands{{0x201000, 0x20300}, {0x202000, 0x20400}, {0x20a000, 0x20c00},
                                      {0x20e000, 0x21000}, {0x211000, 0x21300}, {0x213000, 0x21500},
                                      {0x214000, 0x21600}, {0x216000, 0x21800}, {0x217000, 0x21900}};
        const QSet<int> tabs{0x202000, 0x20a000, 0x20b000, 0x20e000, 0x20f000,
                             0x211000, 0x213000, 0x214000, 0x216000, 0x217000};
        const QSet<int> classes{0x20e000, 0x211000, 0x213000, 0x217000};
        for (int type : kModelTypes + kOtherTypes) {
            const QByteArray hex = QByteArray::number(type, 16);
            const char* code = hex.constData();
            QVERIFY2(StepSearch::modelCommandType(type) == commands.value(type, 0), code);
            QVERIFY2(StepSearch::judgesByY(type) == (commands.contains(type) && type != 0x201000), code);
            QVERIFY2(MW_Modeling::showsModelKind(type) == tabs.contains(type), code);
            QVERIFY2(MarkedTableAssembler::isClassificationKind(type) == classes.contains(type), code);
        }
        const int c = Pattern_NodeProjectInfo::PatternClassification;
        const int r = Pattern_NodeProjectInfo::PatternRegression;
        const QList<QPair<ProjectKind, ProjectKind>> kinds{
            {ProjectKinds::PCA, {r, 0x201000}},    {ProjectKinds::PCR, {r, 0x202000}},
            {ProjectKinds::PLS, {r, 0x20a000}},    {ProjectKinds::PLS2, {r, 0x216000}},
            {ProjectKinds::SVR, {r, 0x214000}},    {ProjectKinds::PLSDA, {c, 0x20e000}},
            {ProjectKinds::PLS2DA, {c, 0x217000}}, {ProjectKinds::SVC, {c, 0x213000}},
            {ProjectKinds::PCAMD, {c, 0x211000}},  {ProjectKinds::Default, {c, 0x20e000}}};
        for (const auto& k : kinds) {
            QCOMPARE(k.first.pattern, k.second.pattern);
            QCOMPARE(k.first.modelType, k.second.modelType);
        }
    }

    // The variable-selection step offers the selections of the project's model.
    void selectionsOfEachKind()
    {
        const QMap<int, QList<int>> offered{
            {0x20a000, {0x51205, 0x51a00, 0x50a00, 0x50e00, 0x50601, 0x50701, 0x50d00}},
            {0x20e000, {0x51300, 0x51b00, 0x52400, 0x50602, 0x50702, 0x50f00}},
            {0x216000, {0x51d00, 0x52100}},
            {0x217000, {0x51e00, 0x52500}},
            {0x202000, {0x51600, 0x52000, 0x50605, 0x50705}},
            {0x20b000, {0x51400, 0x51c00, 0x50603, 0x50800}},
            {0x20f000, {0x51500, 0x51f00, 0x50604, 0x50900}},
            {0x209000, {0x50500}},
            {0x214000, {0x50b00}},
            {0x213000, {0x50c00}}};
        for (int type : kModelTypes + kOtherTypes) {
            Pattern_VariableSelection step;
            QVERIFY(step.initMethodList(type));
            QList<int> listed;
            for (NodeBase* c : step.getMethodList()->GetChildren())
                listed << c->GetNodeType();
            QVERIFY2(listed == offered.value(type), QByteArray::number(type, 16).constData());
        }
    }

    // New samples: every kind a dialog, a batch's sets, a transfer or an
    // update lists is applied to them (HCA, which only the exploratory
    // prediction dialog lists, is refused there with its reason), and the
    // kinds applied are these.
    void everyListedKindIsApplied()
    {
        using K = ModelKind;
        const unsigned listed = K::Validated | K::Predicted | K::Transferred | K::Updated | K::ValidationSet
                                | K::PredictionSet;
        QList<int> applied, refused;
        for (const ModelKind* kind : ModelKinds::all()) {
            const QByteArray code = QByteArray::number(kind->modelType, 16);
            std::unique_ptr<NodeBase> node(NodeFactrory::CreateNode(kind->modelType));
            auto* model = qobject_cast<NodeModelX*>(node.get());
            if (!model)
                continue;   // a kind a test registered
            if (NewSampleResults::appliedKind(model)) {
                applied << kind->modelType;
                // Validated where a validation is offered, a prediction always.
                const bool validated = kind->takes(K::Validated) || kind->takes(K::ValidationSet)
                                       || (kind->purpose != K::Exploration && kind->purpose != K::Clustering
                                           && kind->takes(K::Transferred));
                QVERIFY2(!validated || NewSampleResults::takesValidation(model), code.constData());
                QVERIFY2(NewSampleResults::refusal(model).isEmpty(), code.constData());
            } else if ((kind->uses & listed) != 0) {
                refused << kind->modelType;
                // Listed all the same: refused with a reason of its own,
                // never a type code.
                const QString why = NewSampleResults::refusal(model);
                QVERIFY2(kind->newSamples.refusal && !why.isEmpty(), code.constData());
                QVERIFY2(!why.contains(QStringLiteral("0x")), code.constData());
                QCOMPARE(kind->uses & listed, unsigned(K::Predicted));
            }
        }
        std::sort(applied.begin(), applied.end());
        QCOMPARE(applied, (QList<int>{0x201000, 0x202000, 0x204000, 0x206000, 0x209000, 0x20a000, 0x20b000,
                                      0x20e000, 0x20f000, 0x211000, 0x213000, 0x214000, 0x216000, 0x217000}));
        QCOMPARE(refused, QList<int>{0x208000});
        QVERIFY(!NewSampleResults::appliedKind(nullptr));
    }

    // A kind described once: its result plots open in the window base of
    // their kind, with no window class or table line of their own.
    void describedKindOpensItsResults()
    {
        NodeFactrory::registerType(LooseScores::Type, [] { return static_cast<NodeBase*>(new LooseScores()); });
        QVERIFY(!WindowFactory::instance().has(LooseScores::Type));
        ModelKind kind;
        kind.modelType = 0x2fe000;
        kind.commandType = 0x2ff00;
        kind.resultTypes = {LooseScores::Type};
        ModelKinds::add(kind);
        registerResultBaseWindows(WindowFactory::instance());
        QVERIFY(ResultTabWidgetBase::hasResultWindow(LooseScores::Type));
        NodeProject project;
        auto* node = new LooseScores();
        project.PushBackChildNode(node);
        std::unique_ptr<MdiChild> window(WindowFactory::instance().create(node));
        QVERIFY(window);
        QCOMPARE(window->metaObject(), &MdiModelScoresBase::staticMetaObject);
    }

    // A layout window's panes: the classes of its own table, made as the
    // window factory makes them; no pane for other kinds.
    void layoutPanesOfTheirTable()
    {
        NodeProject project;
        auto* m = new NodeMatrix(QStringLiteral("m"), arma::mat(4, 5, arma::fill::randu), false, false);
        project.PushBackChildNode(m);
        const QStringList rows = m->getRowGUIDs().mid(0, 2);
        auto* set = new NodeMatrixRowSet(QStringLiteral("rows"), m, rows, m->GetSubNode(NodeType::FolderRowSets, true));
        NodeBase* plots = m->GetSubNode(NodeType::FolderPlots, true);
        auto* line = new NodeMatrixRowSetPlot(QStringLiteral("Line"), 0, 0, m, rows, plots);
        auto* cube = new NodeMatrixRowSetPlot_3D(QStringLiteral("3D"), 0, 6, m, rows, plots);
        auto* result = new NodeMatrixDataRef(QStringLiteral("Scores"), m->getMat()->head_cols(2), false, false, m);
        const QList<QPair<NodeBase*, QString>> panes{{m, QStringLiteral("MdiChildMatrix")},
                                                     {set, QStringLiteral("MdiChildMatrixSubSet")},
                                                     {line, QStringLiteral("MdiChildMatrixPlot")},
                                                     {cube, QString()},
                                                     {result, QString()}};
        for (const auto& pane : panes) {
            std::unique_ptr<MdiChild> child(MdiChild4::createChildWindow(pane.first));
            QCOMPARE(child ? QString::fromLatin1(child->metaObject()->className()) : QString(), pane.second);
            if (child)
                QCOMPARE(child->node(), pane.first);
        }
    }
};

QTEST_MAIN(TestModelKindLists)
#include "test_model_kind_lists.moc"
