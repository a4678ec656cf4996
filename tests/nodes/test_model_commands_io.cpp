// Model commands and their default records with values off their defaults
// (segment vectors, weights, counts at the upper limit, every code changed)
// open from a project written by an earlier build as that build read them,
// hold the values they were saved with, and save again to the same content.
//
// To make the fixture anew (only when the file format itself is meant to
// change and the change is reviewed), run the test with --write DIR: it
// writes saved_models.nzk and saved_models.txt into DIR.
#include <QtTest>

#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "CanonicalXml.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/models/CommandModel_PCA.h"
#include "nodes/models/CommandModel_PCAMD.h"
#include "nodes/models/CommandModel_PCR.h"
#include "nodes/models/CommandModel_PLS.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "support/Tolerance.h"

using namespace KVB;
using namespace KVB::Interfaces;
using namespace CanonicalXml;
namespace P = KVB::CDataPretreat;

namespace {

// The macro must expand to a string literal, because it is joined with the text after it at
// compile time.
QString fixture(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/projects/") + name;
}

constexpr int kTop = 10000000; // the largest count a model command takes

// The own parameters of the commands whose computations come later, set
// away from their defaults: key and value.
const QList<QPair<int, QPair<const char*, double>>>& ownValues()
{
    // Only buildProject uses this list, so a change here has no effect on the stored fixture until
    // that is written anew. readsTheValuesSaved repeats some of these values and must change along
    // with them. Counts and codes are held as double like the rest; kTop is far below 2^53 and
    // therefore exact.
    static const QList<QPair<int, QPair<const char*, double>>> v{
        {NodeType::CommandModelHCA, {"Distance", 7}},
        {NodeType::CommandModelHCA, {"DistanceParameter", -37}},
        {NodeType::CommandModelHCA, {"Linkage", 6}},
        {NodeType::CommandModelKMeans, {"Classes", kTop}},
        {NodeType::CommandModelKMeans, {"MaxIterations", 1234567}},
        {NodeType::CommandModelKMeans, {"RunningTimes", 3}},
        {NodeType::CommandModelKMeans, {"OverClustering", 1.0 / 3.0 + 2}},
        {NodeType::CommandModelKMeans, {"Percentage", 0.0001}},
        {NodeType::CommandModelKMeans, {"AllowEmptyClusters", 1}},
        {NodeType::CommandModelKMeans, {"RefinedStart", 1}},
        {NodeType::CommandModelKMeans, {"Distance", 15}},
        {NodeType::CommandModelKMeans, {"DistanceParameter", 100}},
        {NodeType::CommandModelKNN, {"K", 11}},
        {NodeType::CommandModelKNN, {"Distance", 2}},
        {NodeType::CommandModelKNN, {"DistanceParameter", -100}},
        {NodeType::CommandModelSVC, {"SvmType", 1}},
        {NodeType::CommandModelSVC, {"KernelType", 0}},
        {NodeType::CommandModelSVC, {"Degree", 100}},
        {NodeType::CommandModelSVC, {"Gamma", 1e10}},
        {NodeType::CommandModelSVC, {"C", 1e-10}},
        {NodeType::CommandModelSVC, {"Coef0", -0.1}},
        {NodeType::CommandModelSVC, {"Nu", 0.7}},
        {NodeType::CommandModelSVR, {"SvmType", 4}},
        {NodeType::CommandModelSVR, {"KernelType", 3}},
        {NodeType::CommandModelSVR, {"Gamma", 0.0}},
        {NodeType::CommandModelSVR, {"C", 123456.789}},
        {NodeType::CommandModelSVR, {"P", 2.5e-7}},
        {NodeType::CommandModelOPLS, {"OrthogonalPC", kTop}},
        {NodeType::CommandModelOPLSDA, {"OrthogonalPC", 0}},
    };
    return v;
}

// Applies the entries of ownValues whose node type is that of the command, in list order. It stops
// at the first value the command refuses, with the earlier ones already set. A command without
// entries counts as a success.
template <class C>
bool setOwn(C* command)
{
    for (const auto& v : ownValues())
        if (v.first == command->GetNodeType() && !command->setParm(QLatin1String(v.second.first), v.second.second))
            return false;
    return true;
}

// The project of the fixture: one batch of model commands and a folder of
// the default records, every one with values off its defaults.
std::unique_ptr<NodeProject> buildProject()
{
    // Collects the result of every setter in ok and returns null if one refuses its values, so no
    // fixture is written from a half-filled project. Once ok is false, the setters that follow are
    // skipped.
    auto project = std::make_unique<NodeProject>(QStringLiteral("Models saved before"));
    auto* batch = new NodeBatchTreatment(QStringLiteral("Models"), project->GetSubNode(NodeType::FolderBatches, true));

    // The batch holds one command of each class, since childOf finds a command by its class and
    // returns the first.
    auto* pca = new NodeCommandModelPCA(batch);
    // The setters do not share one order of arguments. Here the weights and the segment vector
    // come first, then 7 as the largest number of components, the cross-validation type, 3 as the
    // fold and 2 as the start index; the commands below begin with the algorithm or, for MLR, the
    // intercept.
    bool ok = pca->setParm({0.0, 0.25, 3.5}, {0, 1, 2, 0, 1, 2}, 7, CV_Custom, 3, 2, PCA::PCA_NIPALS, P::CenterMedian,
                           P::ScaleIQR);
    auto* pcamd = new NodeCommandModelPCAMD(batch);
    // A weight of 1e-300 would become 0 if it were written with a fixed number of decimals. kTop -
    // 1 lies just inside the limit and needs all of its digits.
    ok = ok && pcamd->setParm(PCA::PCA_SVD, CV_Random, CV_Y_Sorted, 4, kTop - 1, 0, {}, {1e-300, 2.0},
                              P::CenterMinimum, P::ScalePareto);
    auto* pcr = new NodeCommandModelPCR(batch);
    // Leave-one-out goes with a fold of 0 here, and readsTheValuesSaved expects that 0 back
    // unchanged. The weight 0.1 has no exact binary form, so it depends on enough digits being
    // written.
    ok = ok && pcr->setParm(PCR1::PCR_NIPALS, CV_LeaveOneOut, CV_Y_Sorted, 0, 3, 5, {3, 2, 1}, {}, {0.1},
                            P::CenterNone, P::ScaleStandardDeviation);
    auto* pls = new NodeCommandModelPLS(batch);
    // All three counts sit at the upper limit, while the segment vector and both weight lists stay
    // empty.
    ok = ok && pls->setParm(PLS1::PLS_Kernel, CV_Blocks, CV_Y_Original, kTop, kTop, kTop, {}, {}, {}, P::CenterMean,
                            P::ScaleNone);
    auto* pls2 = new NodeCommandModelPLS2(batch);
    ok = ok && pls2->setParm(PLS1::PLS_SIMPLS, CV_Interleaved, CV_Y_Sorted, 7, 2, 1, {0, 0, 1}, {2.0, 2.0},
                             {0.5, 4.0}, P::CenterMedian, P::ScalePareto);
    auto* mlr = new NodeCommandModelMLR(batch);
    // The first argument turns the intercept off, which is read back through getWithIntercept.
    ok = ok && mlr->setParm(false, CV_Custom, CV_Y_Sorted, 2, 3, {1, 0}, {0.5}, {3.0}, P::CenterNone, P::ScaleIQR);
    ok = ok && setOwn(new NodeCommandModelHCA(batch)) && setOwn(new NodeCommandModelKMeans(batch))
         && setOwn(new NodeCommandModelKNN(batch)) && setOwn(new NodeCommandModelSVC(batch))
         && setOwn(new NodeCommandModelSVR(batch)) && setOwn(new NodeCommandModelOPLS(batch))
         && setOwn(new NodeCommandModelOPLSDA(batch));

    // readsTheValuesSaved finds this folder by its name, so the two must stay alike.
    auto* records = new NodeFolder(NodeType::FolderData, QStringLiteral("records"), project.get());
    auto* rPca = new CommandModel_PCA(QStringLiteral("CommandModel_PCA"), records);
    // A default record takes its values in two calls, the second for centering and scaling; both
    // must succeed.
    ok = ok && rPca->setDefaultPara(PCA::PCA_NIPALS, CV_Blocks, 5, 9, 3)
         && rPca->setDefaultPara2(P::CenterMedian, P::ScaleStandardDeviation);
    auto* rPcamd = new CommandModel_PCAMD(QStringLiteral("CommandModel_PCAMD"), records);
    ok = ok && rPcamd->setDefaultPara(PCA::PCA_SVD, CV_Random, CV_Y_Sorted, 4, 6, 2)
         && rPcamd->setDefaultPara2(P::CenterMinimum, P::ScaleIQR);
    auto* rPcr = new CommandModel_PCR(QStringLiteral("CommandModel_PCR"), records);
    ok = ok && rPcr->setDefaultParm(PCR1::PCR_SVD, CV_LeaveOneOut, CV_Y_Sorted, 0, kTop, 0, P::CenterNone,
                                    P::ScalePareto);
    auto* rPls = new CommandModel_PLS(QStringLiteral("CommandModel_PLS"), records);
    ok = ok && rPls->setDefaultParm(PLS1::PLS_Kernel, CV_Custom, CV_Y_Original, kTop, 1, kTop, P::CenterMinimum,
                                    P::ScaleIQR);
    if (!ok)
        return nullptr;
    return project;
}

// Opened without the Text flag, so line ends stay \n on every platform, as the comparison by lines
// and the stored text need. A partial write counts as a failure.
bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty string; the caller must check
// for that before comparing.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString firstDifference(const QString& expected, const QString& actual)
{
    const QStringList a = expected.split(QLatin1Char('\n')), b = actual.split(QLatin1Char('\n'));
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        // Both lines go into a single arg() call, so a % sequence inside the first is not taken as
        // a place marker for the second.
        if (a[i] != b[i])
            return QStringLiteral("line %1:\n  saved: %2\n  read:  %3").arg(i + 1).arg(a[i].left(400), b[i].left(400));
    }
    // Reached when all the common lines agree, so one text is longer: "a\nb" against "a" gives 2
    // lines saved, 1 read.
    return QStringLiteral("%1 lines saved, %2 read").arg(a.size()).arg(b.size());
}

// Searches the direct children only and returns null if none fits. The cast alone would also
// accept classes derived from C, so the meta-object must be that of C itself; this needs Q_OBJECT
// in C.
template <class C>
C* childOf(NodeBase* parent)
{
    for (NodeBase* c : parent->GetChildren())
        if (auto* found = qobject_cast<C*>(c))
            if (found->metaObject() == &C::staticMetaObject)
                return found;
    return nullptr;
}

// Set by main before the tests start; empty means an ordinary run that writes no fixture.
QString writeDir;

} // namespace

// Qt Test calls initTestCase first and then the other slots. Each of those reads the stored
// fixture or builds its own commands, so they do not depend on each other. With --write they still
// read from the test data directory, not from the directory just written to.
class TestModelCommandsIO : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        // An ordinary run ends the setup here; the rest writes the fixture pair.
        if (writeDir.isEmpty())
            return;
        std::unique_ptr<NodeProject> project = buildProject();
        QVERIFY(project);
        const QString path = writeDir + QStringLiteral("/saved_models.nzk");
        const ProjectFile::Result saved = ProjectFile::save(project.get(), path);
        QVERIFY2(saved.ok(), qPrintable(saved.message));
        // The text is made from the tree read back, not from the one in memory, because
        // opensAndSavesAsBefore also compares a tree that came from a file.
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, nullptr);
        QVERIFY(back);
        QVERIFY(writeText(writeDir + QStringLiteral("/saved_models.txt"), canonicalTree(back.get()).toUtf8()));
    }

    // The file reads to the tree the earlier build read, and a save and a
    // read of that tree give the same again.
    void opensAndSavesAsBefore()
    {
        const QString expected = readText(fixture(QStringLiteral("saved_models.txt")));
        // Catches a missing text file here, where it would otherwise look like a difference in the
        // content.
        QVERIFY(!expected.isEmpty());
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> project = ProjectFile::read(fixture(QStringLiteral("saved_models.nzk")), &r);
        QVERIFY2(project, qPrintable(r.message));
        QVERIFY(r.skippedTypes.isEmpty());
        QString actual = canonicalTree(project.get());
        QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));

        // The second save goes to a temporary directory, so the fixture itself is not touched.
        QTemporaryDir dir;
        const QString again = dir.filePath(QStringLiteral("again.nzk"));
        QVERIFY(ProjectFile::save(project.get(), again).ok());
        std::unique_ptr<NodeProject> back = ProjectFile::read(again, &r);
        QVERIFY2(back, qPrintable(r.message));
        actual = canonicalTree(back.get());
        // Compared with the stored text again and not just with the first tree, so a value lost in
        // writing shows even if reading is right.
        QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));
    }

    // The values read are the values set when the file was written.
    void readsTheValuesSaved()
    {
        std::unique_ptr<NodeProject> project = ProjectFile::read(fixture(QStringLiteral("saved_models.nzk")), nullptr);
        QVERIFY(project);
        // value(0) gives null for an empty list, which the next check reports, where at(0) would
        // abort.
        NodeBase* batch = project->GetSubNode(NodeType::FolderBatches, false)->GetChildren().value(0);
        QVERIFY(batch);

        auto* pca = childOf<NodeCommandModelPCA>(batch);
        QVERIFY(pca);
        // The expected values here and below repeat the arguments in buildProject, so a change
        // there needs the same change here once the fixture is rewritten.
        QCOMPARE(pca->getAlgorithm(), int(PCA::PCA_NIPALS));
        QCOMPARE(pca->getCVType(), int(CV_Custom));
        QCOMPARE(pca->getFold(), 3);
        QCOMPARE(pca->getMaxPC(), 7);
        QCOMPARE(pca->getStartIndex(), 2);
        QCOMPARE(pca->getCenterMethod(), int(P::CenterMedian));
        QCOMPARE(pca->getScaleMethod(), int(P::ScaleIQR));
        QVERIFY(TestSupport::equalElements(pca->getCVIndex(), {0, 1, 2, 0, 1, 2}));
        QVERIFY(TestSupport::equalElements(pca->getXWeights(), {0.0, 0.25, 3.5}));

        auto* pcamd = childOf<NodeCommandModelPCAMD>(batch);
        QVERIFY(pcamd);
        QCOMPARE(pcamd->getCVYOrder(), int(CV_Y_Sorted));
        QCOMPARE(pcamd->getMaxPC(), kTop - 1);
        QCOMPARE(pcamd->getStartIndex(), 0);
        QVERIFY(TestSupport::equalElements(pcamd->getXWeights(), {1e-300, 2.0}));

        auto* pcr = childOf<NodeCommandModelPCR>(batch);
        QVERIFY(pcr);
        QCOMPARE(pcr->getCVType(), int(CV_LeaveOneOut));
        QCOMPARE(pcr->getFold(), 0);
        QVERIFY(TestSupport::equalElements(pcr->getYWeights(), {0.1}));

        auto* pls = childOf<NodeCommandModelPLS>(batch);
        QVERIFY(pls);
        QCOMPARE(pls->getAlgorithm(), int(PLS1::PLS_Kernel));
        QCOMPARE(pls->getFold(), kTop);
        QCOMPARE(pls->getMaxPC(), kTop);
        QCOMPARE(pls->getStartIndex(), kTop);

        auto* pls2 = childOf<NodeCommandModelPLS2>(batch);
        QVERIFY(pls2);
        QCOMPARE(pls2->getAlgorithm(), int(PLS1::PLS_SIMPLS));
        QVERIFY(TestSupport::equalElements(pls2->getYWeights(), {0.5, 4.0}));

        auto* mlr = childOf<NodeCommandModelMLR>(batch);
        QVERIFY(mlr);
        QVERIFY(!mlr->getWithIntercept());
        QCOMPARE(mlr->getCVType(), int(CV_Custom));
        QVERIFY(TestSupport::equalElements(mlr->getCVIndex(), {1, 0}));

        auto* svr = childOf<NodeCommandModelSVR>(batch);
        QVERIFY(svr);
        // parm() gives a double for every key, codes and counts included, hence 4.0 for the code
        // and the conversion of kTop below.
        QCOMPARE(svr->parm(QStringLiteral("P")), 2.5e-7);
        QCOMPARE(svr->parm(QStringLiteral("SvmType")), 4.0);
        auto* kmeans = childOf<NodeCommandModelKMeans>(batch);
        QVERIFY(kmeans);
        // The same expression as in ownValues, so both sides start from the same double.
        QCOMPARE(kmeans->parm(QStringLiteral("OverClustering")), 1.0 / 3.0 + 2);
        QCOMPARE(kmeans->parm(QStringLiteral("Classes")), double(kTop));

        // The folder is picked out by name among the children of the project; if two had that
        // name, the last would be used.
        NodeBase* records = nullptr;
        for (NodeBase* c : project->GetChildren())
            if (c->GetName() == QLatin1String("records"))
                records = c;
        QVERIFY(records);
        auto* rPls = childOf<CommandModel_PLS>(records);
        QVERIFY(rPls);
        QCOMPARE(rPls->getAlgorithm(), int(PLS1::PLS_Kernel));
        QCOMPARE(rPls->getCVType(), int(CV_Custom));
        // Fold and start index are both kTop while the largest number of components is 1, so a
        // mix-up of that count with either of the others shows.
        QCOMPARE(rPls->getFold(), kTop);
        QCOMPARE(rPls->getMaxPC(), 1);
        QCOMPARE(rPls->getStartIndex(), kTop);
        QCOMPARE(rPls->getCenterMethod(), int(P::CenterMinimum));
        QCOMPARE(rPls->getScaleMethod(), int(P::ScaleIQR));
        auto* rPcamd = childOf<CommandModel_PCAMD>(records);
        QVERIFY(rPcamd);
        QCOMPARE(rPcamd->getCVYOrder(), int(CV_Y_Sorted));
        QCOMPARE(rPcamd->getScaleMethod(), int(P::ScaleIQR));
    }

    // A value refused in one part of the content, or a bad list, leaves the
    // values of every part as they were.
    void refusedReadKeepsEveryPart()
    {
        // The source gets 7 and 5 where a new command has 10 and 1, so a part that was applied
        // before the refusal would show in the target.
        NodeCommandModelSVR src;
        QVERIFY(src.setParm(QStringLiteral("maxPC"), 7));
        QVERIFY(src.setParm(QStringLiteral("C"), 5));
        // Each case spoils one place in otherwise valid content. A null attribute means the value
        // is added as text of the element, here a segment list with a negative number.
        const struct { const char* element; const char* attribute; const char* value; } bad[] = {
            {"Parameters", "Nu", "2"}, {"ModelParameters", "scale", "9"}, {"CVIndex", nullptr, "0 -1"}};
        for (const auto& b : bad) {
            QDomDocument doc;
            QDomElement content = doc.createElement(QStringLiteral("Content"));
            doc.appendChild(content);
            src.Save2XML_Content(doc, content);
            // An element that is not directly under Content is looked for one level down, inside
            // ModelParameters.
            QDomElement e = content.firstChildElement(QLatin1String(b.element));
            if (e.isNull())
                e = content.firstChildElement(QStringLiteral("ModelParameters")).firstChildElement(QLatin1String(b.element));
            QVERIFY(!e.isNull());
            if (b.attribute)
                e.setAttribute(QLatin1String(b.attribute), QLatin1String(b.value));
            else
                e.appendChild(doc.createTextNode(QLatin1String(b.value)));
            // A new target for each case, so the values checked below are its defaults and not
            // leftovers of the case before.
            NodeCommandModelSVR dst;
            QVERIFY_EXCEPTION_THROWN(dst.ReadFromXML_Content(content), FileFormatError);
            QCOMPARE(dst.getMaxPC(), 10);
            QCOMPARE(dst.parm(QStringLiteral("C")), 1.0);
        }
    }

    // The common setter refuses bad weights and keeps a class's own fields.
    void commonSetterKeepsOwnFields()
    {
        // The qualified calls bypass virtual dispatch and reach the setter of the base class even
        // if the command has one of its own. That setter knows nothing of K, so K must still be 9
        // after a successful call.
        NodeCommandModelKNN knn;
        QVERIFY(knn.setParm(QStringLiteral("K"), 9));
        ModelParms p = knn.NodeCommandModel::parms();
        p.maxPC = 3;
        // The negative weight makes the setter refuse the whole record, so the 3 beside it is not
        // taken over either and the count stays at 10.
        p.xWeights = {1.0, -1.0};
        QVERIFY(!knn.NodeCommandModel::setParms(p));
        QCOMPARE(knn.getMaxPC(), 10);
        // A zero among the X weights is accepted next to a positive one, whereas the single zero Y
        // weight below is refused and leaves the Y weights empty.
        p.xWeights = {1.0, 0.0};
        QVERIFY(knn.NodeCommandModel::setParms(p));
        QCOMPARE(knn.getMaxPC(), 3);
        QCOMPARE(knn.parm(QStringLiteral("K")), 9.0);
        p.yWeights = {0.0};
        QVERIFY(!knn.NodeCommandModel::setParms(p));
        QVERIFY(knn.getYWeights().is_empty());
    }
};

// Written by hand instead of with a Qt Test macro, because --write and its directory must be taken
// out before Qt Test parses the arguments and meets an option it does not know.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--write"));
    // Index 0 is the program name. Without a directory after it, --write stays in the list and
    // goes on to Qt Test.
    if (at > 0 && at + 1 < args.size()) {
        writeDir = args.at(at + 1);
        // The directory is removed first so that the index of --write stays valid: from prog,
        // --write, out, -v1 with at = 1, entry 2 goes and then entry 1, leaving prog, -v1.
        args.removeAt(at + 1);
        args.removeAt(at);
    }
    TestModelCommandsIO test;
    return QTest::qExec(&test, args);
}

#include "test_model_commands_io.moc"
