// The method catalogue: its tree in its fixed order, stored or library
// defaults for the six models that keep command nodes as defaults, ownership,
// and the new command classes (type codes, parameters, files, copies).
#include <QtTest>

#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

#include "project/MethodsNodeProject.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "projectmodel/ProjectTreeModel.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"

using namespace KVB::Interfaces;

namespace {

// "Class" for a leaf, "Class[children...]" for a folder.
QString shape(const NodeBase* node)
{
    // The class name comes from the Qt meta-object, so it is the node's real class although the
    // pointer is a NodeBase. The namespace prefix is cut off to keep the expected strings short.
    QString s = QString::fromLatin1(node->metaObject()->className()).remove(QStringLiteral("KVB::Interfaces::"));
    if (!node->GetChildren().isEmpty()) {
        QStringList parts;
        for (const NodeBase* c : node->GetChildren())
            parts << shape(c);
        // The recursion runs depth first and keeps child order, so a folder F holding A and B
        // gives "F[A,B]". A folder without children prints like a leaf, so a folder that lost its
        // content shows up as a difference.
        s += QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return s;
}

} // namespace

// Each slot builds its own catalogue and frees the tree it gets from it, so the slots do not
// depend on each other's trees. What they do share is the NodeDefultValue instance, which
// storedOrLibraryDefaults changes.
class TestMethodCatalogue : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the other slots. QSignalSpy stores signal arguments as QVariants, so the
    // argument types of reportMsg have to be known to the meta-type system before
    // modelsNotYetComputedSayWhy spies on it.
    void initTestCase() { ReportMsg::registerMetaTypes(); }
    void orderMatchesSpec();
    void namesOfFolders();
    void storedOrLibraryDefaults();
    void ownership();
    void commandsHoldTheirParameters();
    void commandsRoundTripThroughFiles();
    void typeCodesAreDistinct();
    void modelsNotYetComputedSayWhy();
};

void TestMethodCatalogue::orderMatchesSpec()
{
    MethodsNodeProject catalogue(false);
    // The tree belongs to the caller once project() has returned it, hence the unique_ptr here and
    // in the other slots.
    std::unique_ptr<NodeProject> project(catalogue.project());
    QStringList top;
    for (const NodeBase* c : project->GetChildren())
        top << shape(c);
    // The adjacent literals join into one string, so the comma closing each piece is part of the
    // expected text. Class names must match the code letter for letter, including spellings such
    // as "Aliment" and "GaussiaFilter".
    const QString pretreat =
        "NodeCommandPretreat[NodeCommandPretreatReduceAverage,NodeCommandPretreatInterpolate,"
        "NodeCommandPretreatTranspose,NodeCommandPretreatNoise,"
        "NodeCommandPretreatNormalize[NodeCommandPretreatNormalizeAreaNorm,NodeCommandPretreatNormalizeUnitVector,"
        "NodeCommandPretreatNormalizeMeanNorm,NodeCommandPretreatNormalizeMaxNorm,"
        "NodeCommandPretreatNormalizeRangeNorm,NodeCommandPretreatNormalizePeakNorm],"
        "NodeCommandPretreatCenterScale,NodeCommandPretreatSNV,NodeCommandPretreatQuantileNorm,"
        "NodeCommandPretreatSmoothing[NodeCommandPretreatSmoothingMoveAverage,"
        "NodeCommandPretreatSmoothingGaussiaFilter,NodeCommandPretreatSmoothingMedianFilter,"
        "NodeCommandPretreatSmoothingSG,NodeCommandPretreatSmoothingPLS],"
        "NodeCommandPretreatDerivative[NodeCommandPretreatDerivativeGap,NodeCommandPretreatDerivativeGapSeg,"
        "NodeCommandPretreatDerivativeSG,NodeCommandPretreatDerivativeDiff],"
        "NodeCommandPretreatBaseLineRemove[NodeCommandPretreatBaseLineRemoveAirPLS],"
        "NodeCommandPretreatAliment[NodeCommandPretreatAlimentCOW],"
        "NodeCommandPretreatMSC,NodeCommandPretreatOSC,NodeCommandPretreatDeTrending]";
    const QString varSel =
        "NodeCommandVarSel[NodeCommandVarSelUnweightedW,NodeCommandVarSelWeightedW,NodeCommandVarSelFisherCoeff,"
        "NodeCommandVarSelStepMLR,"
        "NodeCommandVarSelVIP[NodeCommandVarSelVIPPLS,NodeCommandVarSelVIPPLSDA,NodeCommandVarSelVIPOPLS,"
        "NodeCommandVarSelVIPOPLSDA,NodeCommandVarSelVIPPCR],"
        "NodeCommandVarSelSR[NodeCommandVarSelSRPLS,NodeCommandVarSelSRPLSDA,NodeCommandVarSelSROPLS,"
        "NodeCommandVarSelSROPLSDA,NodeCommandVarSelSRPCR],"
        "NodeCommandVarSelUVE[NodeCommandVarSelPLSUVE,NodeCommandVarSelPLSDAUVE,NodeCommandVarSelOPLSUVE,"
        "NodeCommandVarSelOPLSDAUVE,NodeCommandVarSelPCRUVE],"
        "NodeCommandVarSelMCUVE[NodeCommandVarSelPLSMCUVE,NodeCommandVarSelPLSDAMCUVE,NodeCommandVarSelOPLSMCUVE,"
        "NodeCommandVarSelOPLSDAMCUVE,NodeCommandVarSelPCRMCUVE],"
        "NodeCommandVarSelMWPLS,NodeCommandVarSelOplsSPlot,NodeCommandVarSelOplsDASPlot,NodeCommandVarSelCarsPLS,"
        "NodeCommandVarSelRandomfrogPLS,NodeCommandVarSelRandomfrogPLSDA,NodeCommandVarSelMIA4SVC,"
        "NodeCommandVarSelMIA4SVR]";
    const QString model =
        "NodeCommandModel[NodeCommandModelPCA,NodeCommandModelHCA,NodeCommandModelKMeans,NodeCommandModelKNN,"
        "NodeCommandModelPCAMD,NodeCommandModelPLSDA,NodeCommandModelPLS2DA,NodeCommandModelOPLSDA,"
        "NodeCommandModelSVC,NodeCommandModelPCR,NodeCommandModelMLR,NodeCommandModelPLS,NodeCommandModelPLS2,"
        "NodeCommandModelOPLS,NodeCommandModelSVR]";
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE(top, (QStringList{pretreat, varSel, model}));
}

void TestMethodCatalogue::namesOfFolders()
{
    MethodsNodeProject catalogue(false);
    std::unique_ptr<NodeProject> project(catalogue.project());
    QCOMPARE(project->GetName(), QStringLiteral("Methods Selection"));
    const QList<NodeBase*>& top = project->GetChildren();
    QCOMPARE(top.at(0)->GetName(), QStringLiteral("Methods Selection for Data Pre-processing."));
    QCOMPARE(top.at(1)->GetName(), QStringLiteral("Variable Selection"));
    // Positions 6 and 7 follow from the fixed order: four single commands at 0 to 3, the VIP
    // folder at 4, SR at 5, then UVE and MC-UVE.
    QCOMPARE(top.at(1)->GetChildren().at(6)->GetName(), QStringLiteral("UVE Methods"));
    QCOMPARE(top.at(1)->GetChildren().at(7)->GetName(), QStringLiteral("MC-UVE Methods"));
    // Every node has a name to show in a tree.
    for (const NodeBase* n : project->GetChildrenAll())
        QVERIFY2(!n->GetName().isEmpty(), n->metaObject()->className());
    // The catalogue still refers to the tree it handed out, so a rename after project() reaches
    // the caller's root node.
    catalogue.setName(QStringLiteral("Default Parameter"));
    QCOMPARE(project->GetName(), QStringLiteral("Default Parameter"));
    // A tree model shows it.
    ProjectTreeModel model(project.get());
    // The three folders are the top rows; the project node itself is not counted as one. Row 2 is
    // the model folder with its 15 commands.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.rowCount(model.index(2, 0)), 15);
}

void TestMethodCatalogue::storedOrLibraryDefaults()
{
    // This pointer leads into the shared store and is not owned here, so it must not be deleted.
    auto* stored = NodeDefultValue::Instance()->getDefault<NodeCommandModelSVR>(QStringLiteral("NodeCommandModelSVR"));
    QVERIFY(stored);
    QVERIFY(stored->setParm(QStringLiteral("C"), 42));
    auto svrOf = [](NodeProject* p) {
        // Relies on the fixed order: models are the third folder and SVR is its last command. If
        // either moves, the cast gives null and the QVERIFY below stops the slot.
        return qobject_cast<NodeCommandModelSVR*>(p->GetChildren().at(2)->GetChildren().last());
    };
    // Built after C was set to 42, because the value has to be in the store before a catalogue
    // takes its defaults from it.
    MethodsNodeProject withStored(true);
    std::unique_ptr<NodeProject> a(withStored.project());
    QVERIFY(svrOf(a.get()));
    QCOMPARE(svrOf(a.get())->parm(QStringLiteral("C")), 42.0);
    QVERIFY(svrOf(a.get()) != stored);
    // Editing the catalogue's copy never reaches the store.
    svrOf(a.get())->setParm(QStringLiteral("C"), 7);
    QCOMPARE(stored->parm(QStringLiteral("C")), 42.0);

    // The store still holds C = 42 at this point, so reading 1 proves that a catalogue made with
    // false ignores it.
    MethodsNodeProject library(false);
    std::unique_ptr<NodeProject> b(library.project());
    QCOMPARE(svrOf(b.get())->parm(QStringLiteral("C")), 1.0);
    // Keys are looked up exactly as written, and MLR's key does not follow its class name as the
    // others do.
    for (const char* key : {"NodeCommandModelHCA", "NodeCommandModelKMeans", "NodeCommandModelKNN",
                            "NodeCommandModelSVC", "CommandModel_MLR", "NodeCommandModelSVR"})
        QVERIFY2(NodeDefultValue::Instance()->getDefaultNode(QLatin1String(key)), key);
    // The store outlives this slot, so C goes back to the library value 1 instead of leaving 42
    // for later users.
    stored->setParm(QStringLiteral("C"), 1);
}

void TestMethodCatalogue::ownership()
{
    // A QPointer turns null when its QObject is destroyed, which lets the checks below ask whether
    // a node is alive without touching freed memory.
    QPointer<NodeProject> project;
    QPointer<NodeBase> folder;
    {
        auto* catalogue = new MethodsNodeProject(false);
        project = catalogue->project();
        folder = project->GetChildren().first();
        delete catalogue;
    }
    // Deleting the catalogue must leave the tree alone, since the caller owns it.
    QVERIFY(project);
    QVERIFY(folder);
    // Taken while the tree is alive, so that deleting the root can be seen to reach the second
    // level as well as the folders.
    QPointer<NodeBase> leaf = folder->GetChildren().first();
    delete project.data();
    QVERIFY(!folder);
    QVERIFY(!leaf);
}

void TestMethodCatalogue::commandsHoldTheirParameters()
{
    NodeCommandVarSelMWPLS mw;
    QCOMPARE(mw.GetNodeType(), 0x50a00);
    QCOMPARE(mw.GetName(), QStringLiteral("Moving Window PLS"));
    QCOMPARE(mw.parm(QStringLiteral("WindowWidth")), 9.0);
    // A window width must be a whole number above zero: 0 and 2.5 are refused, 25 is accepted.
    QVERIFY(!mw.setParm(QStringLiteral("WindowWidth"), 0));
    QVERIFY(!mw.setParm(QStringLiteral("WindowWidth"), 2.5));
    QVERIFY(mw.setParm(QStringLiteral("WindowWidth"), 25));
    QVERIFY(!mw.setParm(QStringLiteral("Nothing"), 1));
    // An unknown name reads as NaN, which never compares equal to itself, so isnan is needed
    // instead of QCOMPARE.
    QVERIFY(std::isnan(mw.parm(QStringLiteral("Nothing"))));
    QCOMPARE(mw.parm(QStringLiteral("MaxPC")), 10.0);
    QVERIFY(mw.setParm0(0.5, 20, arma::Col<unsigned int>{1, 2}, arma::Col<unsigned int>{7}));
    QVERIFY(!mw.setParm0(0.5, -1, {}, {}));
    // Still 20 from the accepted call, so the refused call with -1 changed nothing.
    QCOMPARE(mw.getMaxVarNum(), 20);

    NodeCommandVarSelPLSUVE uve;
    QCOMPARE(uve.GetNodeType(), 0x51205);
    QVERIFY(uve.hasParm(QStringLiteral("NoiseCount")));
    QVERIFY(qobject_cast<NodeCommandVarSelUVE*>(&uve));
    QVERIFY(qobject_cast<NodeCommandVarSelXY*>(&uve));
}

void TestMethodCatalogue::commandsRoundTripThroughFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.nzk"));
    {
        NodeProject project(QStringLiteral("p"));
        MethodsNodeProject catalogue(false);
        // The loop below walks a copy of the child list, so it does not depend on the tree's own
        // list staying the same while its nodes are attached to another project.
        std::unique_ptr<NodeProject> tree(catalogue.project());
        // Every folder and command goes into a project and back.
        for (NodeBase* c : QList<NodeBase*>(tree->GetChildren()))
            project.PushBackChildNode(c);
        auto* mw = project.GetSubNodeByTag(0x50a00, QString(), true);
        QVERIFY(mw);
        // 33 differs from the default 9, so a reader that merely rebuilt the command with its
        // defaults would fail the check after loading.
        static_cast<NodeCommandVarSelMWPLS*>(mw)->setParm(QStringLiteral("WindowWidth"), 33);
        static_cast<NodeCommandVarSelMWPLS*>(mw)->setParm0(0.25, 5, arma::Col<unsigned int>{3}, {});
        QVERIFY(ProjectFile::save(&project, path).ok());
    }
    // The saved project is already destroyed here, so everything checked from now on comes from
    // the file.
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> read = ProjectFile::read(path, &r);
    QVERIFY2(read, qPrintable(r.message));
    QVERIFY(r.skippedTypes.isEmpty());
    QStringList shapes;
    for (const NodeBase* c : read->GetChildren())
        shapes << QString::fromLatin1(c->metaObject()->className());
    QCOMPARE(shapes.size(), 3);
    // The temporary catalogue dies at the end of this statement; the tree survives it, as the
    // ownership slot shows.
    std::unique_ptr<NodeProject> fresh(MethodsNodeProject(false).project());
    QCOMPARE(read->GetChildrenAll().size(), fresh->GetChildrenAll().size());
    // A checked cast, since the class of the loaded node is itself under test.
    auto* mw = qobject_cast<NodeCommandVarSelMWPLS*>(read->GetSubNodeByTag(0x50a00, QString(), true));
    QVERIFY(mw);
    QCOMPARE(mw->parm(QStringLiteral("WindowWidth")), 33.0);
    QCOMPARE(mw->getThredShold(), 0.25);
    QCOMPARE(mw->getForcedIn().n_elem, arma::uword(1));
    // A copy keeps the parameters.
    std::unique_ptr<NodeBase> copy(mw->Clone());
    QCOMPARE(qobject_cast<NodeCommandVarSelMWPLS*>(copy.get())->parm(QStringLiteral("WindowWidth")), 33.0);
}

void TestMethodCatalogue::typeCodesAreDistinct()
{
    MethodsNodeProject catalogue(false);
    std::unique_ptr<NodeProject> project(catalogue.project());
    QSet<int> codes;
    for (const NodeBase* n : project->GetChildrenAll()) {
        // Tested before the insert, otherwise each code would find itself. A shared code would
        // leave the factory unable to tell two classes apart.
        QVERIFY2(!codes.contains(n->GetNodeType()), n->metaObject()->className());
        codes.insert(n->GetNodeType());
        // The factory makes every kind again, of the same class.
        std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(n->GetNodeType()));
        QVERIFY2(made, n->metaObject()->className());
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()),
                 QString::fromLatin1(n->metaObject()->className()));
    }
}

void TestMethodCatalogue::modelsNotYetComputedSayWhy()
{
    MethodsNodeProject catalogue(false);
    std::unique_ptr<NodeProject> project(catalogue.project());
    NodeMatrix data(QStringLiteral("d"), arma::mat(4, 3, arma::fill::ones), true, true);
    // A deep copy of the values; a reference would compare the matrix with itself at the end.
    const arma::mat before = *data.getMat();
    for (NodeBase* n : project->GetChildren().at(2)->GetChildren()) {
        auto* command = qobject_cast<NodeCommandModel*>(n);
        QVERIFY(command);
        // Commands listed here and just below are left out of the refusal checks. A command that
        // learns to compute has to be added, or its zero return fails the test.
        if (n->GetNodeType() == 0x20300 || n->GetNodeType() == 0x20400 || n->GetNodeType() == 0x20b00
            || n->GetNodeType() == 0x20c00 || n->GetNodeType() == 0x21800 || n->GetNodeType() == 0x21300)
            continue;   // computed models
        if (n->GetNodeType() == 0x20a00 || n->GetNodeType() == 0x20600)
            continue;   // HCA and K-means need no y: they compute on these data
        // Made anew for each command and before the call, so the count of 1 belongs to this
        // command alone.
        QSignalSpy messages(command, &NodeBase::reportMsg);
        QVERIFY(command->Apply2Matrix(&data, {}, false, KVB_OrvaneDLL_Control_Data(false, false)) != 0);
        QCOMPARE(messages.count(), 1);
        // After a refusal there must be no model to take.
        QVERIFY(!command->takeModel());
    }
    // The folder is a NodeCommandModel too, so it can be applied like its children and must also
    // refuse.
    auto* folder = qobject_cast<NodeCommandModel*>(project->GetChildren().at(2));
    QVERIFY(folder->Apply2Matrix(&data, {}, false, KVB_OrvaneDLL_Control_Data(false, false)) != 0);
    // Takes in nested folders as well as single commands, and each must return non-zero.
    for (NodeBase* n : project->GetChildren().at(1)->GetChildrenAll()) {
        auto* command = qobject_cast<NodeCommand*>(n);
        QVERIFY(command->Apply2Matrix(&data, {}, false, KVB_OrvaneDLL_Control_Data(false, false)) != 0);
    }
    // Tolerance 0.0 demands identical values, so none of the calls above may have altered the
    // input.
    QVERIFY(arma::approx_equal(*data.getMat(), before, "absdiff", 0.0));
}

// The moc include has to follow because the Q_OBJECT class is declared in this source file, not in
// a header.
QTEST_MAIN(TestMethodCatalogue)
#include "test_methodcatalogue.moc"
