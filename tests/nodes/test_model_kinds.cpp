// The model kinds of the classifiers, clusterings and discriminant and
// orthogonal models: each command builds its model node with its tagged
// results from the algorithm's own figures, the model survives a project
// file and a clone and predicts new samples as it did before; bad input
// builds nothing. (The algorithms themselves are checked against their
// references in tests/algorithms.)
#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "algorithms/classify/Clustering.h"
#include "algorithms/models/Gfun.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeModelClustering.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelSIMCA.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/models/NodeModelPCA.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeModelSIMCA.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/core/NodeFactrory.h"
#include "support/TestFixtures.h"
#include "kinds_extra.h"
#include "algorithms/classify/Simca.h"
#include "algorithms/models/LatentModel.h"

using namespace KVB;
using namespace KVB::Interfaces;

// Makes the stored weights of a K-means model from the whole ones.
using WeightsChange = std::function<arma::mat(const arma::mat&)>;
// QTest moves the values of a data column in QVariants, so the alias has to be a declared metatype
// before addColumn<WeightsChange> and QFETCH can use it. The macro specializes a template and so
// stands at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(WeightsChange)

namespace {

// One model kind: its command, set up; what its model predicts for X (a
// matrix whatever the kind: classes, clusters, y); and a result tag it
// must have with the algorithm's own figures for it.
struct Kind
{
    // Gives a new command on the heap with its parameters already set. The caller owns it; the
    // tests put it straight into a unique_ptr.
    std::function<NodeCommandModel*()> command;
    // Checked against the node type of the built model, and used again to find that model in the
    // project that is read back.
    int modelType = 0;
    // Gives 0 on success and -1 when the node is not of the class the kind expects. The test
    // compares the matrix between the model, its clone and its reread copy, so it has to hold all
    // figures that must survive.
    std::function<int(const NodeBase*, const arma::mat&, arma::mat&, QString&)> predict;
    // The folder handed to findResult together with the tag below.
    int folder = 0;
    QString tag;
    // Runs the algorithm directly, without nodes, and gives the figures the tagged result must
    // match to 1e-9. Its settings have to mirror those in the kind's command: change a cluster
    // count or a centring on one side and the comparison no longer means anything.
    std::function<arma::mat(const arma::mat& X, const arma::vec& y)> expected;
    // False for kinds that take no reference values; refusesBadInput_data then adds no rows with a
    // faulty y for them.
    bool withY = true;
    int yNamed = -1;   // whether the model names a y (-1: as withY)
};

int predictKnn(const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg)
{
    auto* m = qobject_cast<const NodeModelKNN*>(n);
    arma::vec c;
    // The cast gives null for a node of another class, and that becomes code -1 rather than a
    // crash, so the test fails on its comparison with 0.
    const int code = m ? m->predictClasses(X, 0, c, msg) : -1;
    out = c;
    return code;
}

int predictKMeans(const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg)
{
    auto* m = qobject_cast<const NodeModelKMeans*>(n);
    arma::uvec l;
    arma::mat d;
    const int code = m ? m->predictClusters(X, l, d, msg) : -1;
    // Labels and distances go side by side into one matrix, so that a single approx_equal covers
    // both. The labels are unsigned integers and have to be converted first, since join_rows takes
    // operands of one element type.
    out = arma::join_rows(arma::conv_to<arma::mat>::from(l), d);
    return code;
}

int predictHca(const NodeBase* n, const arma::mat&, arma::mat& out, QString&)
{
    // A tree places no new sample: its "prediction" is the stored tree.
    auto* m = qobject_cast<const NodeModelHCA*>(n);
    // A node of another class leaves an empty matrix and code -1. The linkage is compared before
    // and after cloning and saving, just as predictions are for the other kinds.
    out = m ? m->getLinkage() : arma::mat();
    return m ? 0 : -1;
}

// Builds the whole map anew on each call. The keys name the data rows and are looked up by name in
// the tests, so a misspelt name gives a default Kind whose functions are empty, and calling one of
// those throws std::bad_function_call.
QMap<QString, Kind> kinds()
{
    QMap<QString, Kind> k;
    // The fields are filled by position: command, modelType, predict, folder, tag, expected, then
    // the optional withY and yNamed. Inserting a field in the middle of Kind shifts the
    // initializers of every entry here.
    k[QStringLiteral("KNN")] = Kind{
        [] {
            auto* c = new NodeCommandModelKNN();
            // The 5 neighbours, the split into 5 blocks and the mean centring return in the
            // parameters of the direct fit below; both sides have to change together.
            c->setParm({}, 5, 0, -1, 0, 2, {}, CV_Blocks, CV_Y_Original, 5, 1, CDataPretreat::CenterMean,
                       CDataPretreat::ScaleNone);
            return static_cast<NodeCommandModel*>(c);
        },
        NodeType::ModelKNN, predictKnn, NodeType::FolderValidation, QStringLiteral("Class Predicted Validation"),
        [](const arma::mat& X, const arma::vec& y) {
            KNN::KnnParameters p;
            p.maxK = 5;
            p.distanceWeight = KNN::DistanceWeightReciprocal;
            p.center = CDataPretreat::CenterMean;
            // The split into blocks is worked out before the fit, because the figures compared are
            // the validated class predictions and these depend on which samples are left out
            // together.
            Gfun::makeCVindex(CV_Blocks, 5, 1, int(X.n_rows), p.cvIndex);
            KNN::KnnResult r;
            KNN::fitKnn(X, y, p, r);
            return r.validation.predicted;
        }};
    k[QStringLiteral("K-means")] = Kind{
        [] {
            auto* c = new NodeCommandModelKMeans();
            // Three clusters and at most 100 passes. The direct fit below sets no limit of passes
            // of its own, so the two agree on the centroids as long as both settle before their
            // limits.
            c->setParm({}, 3, 100, 1, false, {}, false, false, 1, 100, {}, 0, 2, CDataPretreat::CenterMean,
                       CDataPretreat::ScaleNone);
            return static_cast<NodeCommandModel*>(c);
        },
        NodeType::ModelKMeans, predictKMeans, NodeType::FolderResults, QStringLiteral("Centroids"),
        [](const arma::mat& X, const arma::vec&) {
            KMeans::KMeansParameters p;
            p.clusters = 3;
            p.runningTimes = 1;
            p.percentage = 1;
            p.center = CDataPretreat::CenterMean;
            KMeans::KMeansResult r;
            KMeans::fitKMeans(X, p, r);
            return r.centroids;
        },
        false};
    k[QStringLiteral("HCA")] = Kind{
        [] {
            auto* c = new NodeCommandModelHCA();
            // The fourth argument is the linkage code: 2 here goes with HCA::AverageLinkage in the
            // direct fit, while hcaTreeNode passes 4 in the same place for Ward.
            c->setParm({}, 0, 2, 2, CDataPretreat::CenterNone, CDataPretreat::ScaleNone);
            return static_cast<NodeCommandModel*>(c);
        },
        NodeType::ModelHCA, predictHca, NodeType::FolderResults, QStringLiteral("Linkage"),
        [](const arma::mat& X, const arma::vec&) {
            HCA::HcaParameters p;
            p.linkage = HCA::AverageLinkage;
            HCA::HcaResult r;
            HCA::fitHca(X, p, r);
            return r.linkage;
        },
        false};
    k[QStringLiteral("SIMCA")] = Kind{
        [] {
            auto* c = new NodeCommandModelSIMCA();
            // Three components by NIPALS with mean centring, the same as the LatentModelParameters
            // given to fitSimca below. The entry ends with yNamed 0: the model needs classes to be
            // built, yet it must name no y.
            c->setParm(PCA::PCA_NIPALS, 3, {}, CDataPretreat::CenterMean, CDataPretreat::ScaleNone);
            return static_cast<NodeCommandModel*>(c);
        },
        NodeType::ModelSIMCA,
        [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
            auto* m = qobject_cast<const NodeModelSIMCA*>(n);
            arma::vec c;
            arma::mat d;
            const int code = m ? m->predictClasses(X, c, d, msg) : -1;
            // The assigned class comes first and the distances to the classes follow, so that a
            // change in either shows in the one comparison.
            out = arma::join_rows(c, d);
            return code;
        },
        NodeType::FolderResults, QStringLiteral("Class Predicted"),
        [](const arma::mat& X, const arma::vec& y) {
            LatentModelParameters p;
            p.kind = LatentModelKind::PCA;
            p.algorithm = PCA::PCA_NIPALS;
            p.maxComponents = 3;
            p.center = CDataPretreat::CenterMean;
            SIMCA::SimcaResult r;
            SIMCA::fitSimca(X, y, p, r);
            return r.calibration.predicted;
        },
        true, 0};
    // A model kind of the earlier issues, for the lists of the hierarchy.
    k[QStringLiteral("PLS")] = Kind{
        [] {
            auto* c = new NodeCommandModelPLS();
            // The 4 returns as the second argument of kindsLatentParameters below; the two have to
            // stay equal for the validated predictions to match.
            c->setParm(PLS1::PLS_Algorithm(1), CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {}, CDataPretreat::CenterMean,
                       CDataPretreat::ScaleNone);
            return static_cast<NodeCommandModel*>(c);
        },
        NodeType::ModelPLS,
        [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString&) {
            // The cast to the common NodeModel is enough, since predict is called through it. The
            // empty matrix passed for Y means that no reference values go with the new samples.
            auto* m = qobject_cast<const NodeModel*>(n);
            LatentPrediction p;
            const int code = m ? m->predict(X, arma::mat(), p) : -1;
            out = p.yPredicted;
            return code;
        },
        NodeType::FolderValidation, QStringLiteral("Y Predicted Validation"),
        [](const arma::mat& X, const arma::vec& y) {
            LatentModelParameters p = kindsLatentParameters(int(X.n_rows), 4);
            p.computeXResiduals = true;
            LatentModelResult r;
            Models::fitLatentModel(X, arma::mat(y), p, r);
            return r.yCV;
        }};
    // The tests below also look up SVR, SVC, PLS-DA, O-PLS and O-PLS-DA by name. None of these is
    // set above, so they have to come from here.
    addExtraKinds(k);
    return k;
}

} // namespace

// Tests each model kind through its command, its node and its stored form. The data sets are made
// once in initTestCase and shared by all tests, so a test that needs damaged values has to change
// a clone; writing to m_data or m_classData would leak into the tests that run after it. Functions
// ending in _data supply the rows of the test of the same name. Tests of stored models save the
// content into an XML element in memory, edit the element and read it into a node.
class TestModelKinds : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before all other tests, and runs none of them if it fails, so the
    // tests may use the members without checking them.
    void initTestCase()
    {
        // QSignalSpy keeps signal arguments as QVariants, so the types carried by reportMsg have
        // to be known to the meta-object system before the first spy is made.
        ReportMsg::registerMetaTypes();
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
        // Two classes: octane above (2) and at most (1) its median; the
        // continuous octane stays for the regressions.
        m_octane = *m_data->getY();
        const arma::vec y = m_octane.col(0);
        // A sample exactly at the median falls into class 1: octanes 84, 86 and 88 have median 86
        // and give classes 1, 1, 2.
        const double med = arma::median(y);
        m_classes.set_size(y.n_elem);
        for (arma::uword i = 0; i < y.n_elem; ++i)
            m_classes[i] = y[i] > med ? 2.0 : 1.0;
        // The classes are written into the Y of a clone, so m_data keeps its octane numbers. X is
        // the same in both, which lets one matrix serve regressions and classifiers alike.
        m_classData.reset(qobject_cast<NodeMatrix*>(m_data->Clone()));
        for (arma::uword i = 0; i < y.n_elem; ++i)
            QVERIFY(m_classData->setY(int(i), 0, m_classes[i]));
    }

    // One row for each key of the map: a kind added to kinds() is tested here without further
    // changes.
    void computesStoresPredicts_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& k : kinds().keys())
            QTest::newRow(qPrintable(k)) << k;
    }

    // Takes one kind through its whole life: run the command, check the node and its tagged
    // result, then predict with the model, with a clone and with the model read back from a
    // project file.
    void computesStoresPredicts()
    {
        QFETCH(QString, kind);
        const Kind k = kinds().value(kind);
        // Kinds that take no y run on the class data too; for them just X matters.
        NodeMatrix* data = isRegression(kind) ? m_data.get() : m_classData.get();
        const arma::mat& X = *data->getMat();

        NodeProject project;
        std::unique_ptr<NodeCommandModel> cmd(k.command());
        NodeBase* out = nullptr;
        QSignalSpy messages(cmd.get(), &NodeBase::reportMsg);
        const int code = cmd->Apply2Matrix(out, data, {}, false, KVB_OrvaneDLL_Control_Data());
        QVERIFY2(code == 0, messages.isEmpty() ? "" : qPrintable(messages.first().first().toString()));
        auto* model = qobject_cast<NodeModelX*>(out);
        QVERIFY(model);
        // The model has to hang in the project because ProjectFile::save below writes the
        // project's tree. It is not deleted here afterwards.
        project.PushBackChildNode(model);
        QCOMPARE(model->GetNodeType(), k.modelType);

        // The hierarchy: variables and the six lists; y names for models with y.
        QCOMPARE(model->getXVariableCount(), int(X.n_cols));
        QCOMPARE(model->getAllSampleGUIDs(), data->getRowGUIDs());
        QCOMPARE(model->getUnmarkedVariableGUIDs(), data->getColGUIDs());
        QVERIFY(model->getMarkedSampleGUIDs().isEmpty());
        auto* xy = qobject_cast<NodeModelXY*>(model);
        QVERIFY(xy);
        // The names must be empty exactly when the kind names no y. For PLS yNamed is -1, so withY
        // (true) decides and names are expected; for SIMCA yNamed is 0, so 0 == 1 is false and the
        // list must be empty although withY is true.
        QCOMPARE(xy->getYNames().isEmpty(), !(k.yNamed < 0 ? k.withY : k.yNamed == 1));
        // Marks the fourth sample so that the clone and the reread model have a marking to lose.
        // It has to come after the checks above, which expect a new model to have nothing marked.
        model->setMarked({data->getRowGUIDs().at(3)}, {});

        // The tagged result holds the algorithm's figures.
        const NodeMatrix* res = model->findResult(k.folder, k.tag);
        QVERIFY2(res, qPrintable(k.tag));
        // The direct fit gets the same y as the command did: the octane numbers for a regression,
        // the classes 1 and 2 otherwise.
        const arma::mat want = k.expected(X, isRegression(kind) ? arma::vec(m_octane.col(0)) : m_classes);
        // approx_equal is also false when the sizes differ, so this checks the shape of the stored
        // result along with its values.
        QVERIFY(arma::approx_equal(*res->getMat(), want, "absdiff", 1e-9));
        // Nothing else of the command is left pending.
        QVERIFY(!cmd->takeModel());

        // The reference for the clone and for the reread model. Both are held to 1e-12, tighter
        // than the 1e-9 above, because nothing is fitted again: they predict from copied or stored
        // numbers.
        arma::mat before;
        QString message;
        QCOMPARE(k.predict(model, X, before, message), 0);
        // An empty reference would leave the comparisons below with no values to compare.
        QVERIFY(!before.is_empty());

        // A clone predicts the same.
        std::unique_ptr<NodeBase> clone(model->Clone());
        arma::mat cloned;
        QCOMPARE(k.predict(clone.get(), X, cloned, message), 0);
        QVERIFY(arma::approx_equal(cloned, before, "absdiff", 1e-12));
        QCOMPARE(qobject_cast<NodeModelX*>(clone.get())->getMarkedSampleGUIDs(), model->getMarkedSampleGUIDs());

        // A project file round trip keeps the model whole.
        QTemporaryDir dir;
        // QTemporaryDir deletes the directory and the file in it when it goes out of scope, also
        // when a check returns early.
        const QString path = dir.filePath(QStringLiteral("kind.lmx"));
        QVERIFY(ProjectFile::save(&project, path).ok());
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
        QVERIFY2(back, qPrintable(r.message));
        // The project holds a single model, so its type is enough to find it again.
        auto* again = qobject_cast<NodeModelX*>(back->GetSubNode(k.modelType));
        QVERIFY(again);
        arma::mat after;
        QCOMPARE(k.predict(again, X, after, message), 0);
        QVERIFY(arma::approx_equal(after, before, "absdiff", 1e-12));
        QCOMPARE(again->getMarkedSampleGUIDs(), QStringList{data->getRowGUIDs().at(3)});
        // With one sample marked, the other list holds all the rest: 59 of 60 samples.
        QCOMPARE(again->getUnmarkedSampleGUIDs().size(), int(X.n_rows) - 1);
        QVERIFY(again->findResult(k.folder, k.tag));
    }

    // The number of rows follows from the kind: K-means has no y and gets one, PLS gets two (NaN
    // in X and in y), and KNN gets four, since a classifier can also be given one class or a class
    // of one sample.
    void refusesBadInput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        for (const QString& k : kinds().keys()) {
            QTest::newRow(qPrintable(k + QStringLiteral(": NaN in X"))) << k << QStringLiteral("nanX");
            if (!kinds().value(k).withY)
                continue;
            QTest::newRow(qPrintable(k + QStringLiteral(": NaN in y"))) << k << QStringLiteral("nanY");
            // The faults that follow concern classes, and a regression has none: equal octane
            // numbers or a lone value of 3 would be another case altogether.
            if (isRegression(k))
                continue;
            QTest::newRow(qPrintable(k + QStringLiteral(": one class"))) << k << QStringLiteral("oneClass");
            QTest::newRow(qPrintable(k + QStringLiteral(": class of one sample"))) << k << QStringLiteral("single");
        }
    }

    void refusesBadInput()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        // The fault is written into a clone, as the shared data serve the tests that follow.
        std::unique_ptr<NodeMatrix> x(
            qobject_cast<NodeMatrix*>((isRegression(kind) ? m_data.get() : m_classData.get())->Clone()));
        const int n = int(x->getMat()->n_rows);
        // Indices count from 0, so the NaN goes to the fifth sample, at the eighth variable of X
        // or the first column of y. One bad value among all others has to be enough for a refusal.
        if (fault == QLatin1String("nanX"))
            x->setMat(4, 7, std::nan(""));
        else if (fault == QLatin1String("nanY"))
            x->setY(4, 0, std::nan(""));
        else if (fault == QLatin1String("oneClass"))
            for (int i = 0; i < n; ++i)
                x->setY(i, 0, 1.0);
        else
            x->setY(0, 0, 3.0);   // a third class of one sample
        std::unique_ptr<NodeCommandModel> cmd(kinds().value(kind).command());
        QSignalSpy messages(cmd.get(), &NodeBase::reportMsg);
        NodeBase* out = nullptr;
        // A refusal has three parts: a code other than 0, no node left in out, and exactly one
        // message, so that the user is neither left without a reason nor told twice.
        QVERIFY(cmd->Apply2Matrix(out, x.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0);
        QVERIFY(!out);
        QCOMPARE(messages.count(), 1);
    }

    // Samples appended without reference values reach a model with an
    // empty (NaN) Y: the refusal names them, whatever model takes the Y.
    void missingYNamesTheSamples_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* k : {"PLS", "SVR", "SVC", "PLS-DA", "MLR"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }

    void missingYNamesTheSamples()
    {
        QFETCH(QString, kind);
        const bool mlr = kind == QLatin1String("MLR");
        // MLR is made directly and runs with its default parameters; the other kinds come from the
        // map with theirs set. MLR is a regression that isRegression does not list, hence the
        // extra test for it when the data are chosen.
        std::unique_ptr<NodeCommandModel> cmd(mlr ? new NodeCommandModelMLR() : kinds().value(kind).command());
        std::unique_ptr<NodeMatrix> x(qobject_cast<NodeMatrix*>(
            (isRegression(kind) || mlr ? m_data.get() : m_classData.get())->Clone()));
        QVERIFY(x->setY(4, 0, std::nan("")));
        // An infinite value counts as missing just as NaN does. Rows 4 and 17, counted from 0,
        // carry the names G5 and G18, which the message must give in this order.
        QVERIFY(x->setY(17, 0, arma::datum::inf));
        QCOMPARE(refusal(*cmd, x.get()),
                 cmd->GetName() + QStringLiteral(": Y is missing for 2 samples: G5, G18. Enter their Y values or "
                                                 "leave them out of the model."));
    }

    void missingYListAndUnnamedSamples()
    {
        std::unique_ptr<NodeMatrix> x(qobject_cast<NodeMatrix*>(m_data->Clone()));
        std::unique_ptr<NodeCommandModel> pls(kinds().value(QStringLiteral("PLS")).command());
        // One sample without a name goes by its row number.
        QVERIFY(x->setY(2, 0, std::nan("")));
        // With its name gone, row 2 has to appear as 3: row numbers in the message count from 1.
        QVERIFY(x->setRowName(2, 0, QString()));
        QCOMPARE(refusal(*pls, x.get()),
                 pls->GetName() + QStringLiteral(": Y is missing for 1 sample: 3. Enter its Y value or leave it out "
                                                 "of the model."));
        // Many: the first ten, then how many more; the count is all of them.
        for (int i = 30; i < 42; ++i)
            QVERIFY(x->setY(i, 0, std::nan("")));
        // Twelve more samples lost their Y (rows 30 to 41, G31 to G42), which makes 13 with the
        // unnamed one. The list shows ten of them, 3 and G31 to G39, and G40, G41 and G42 become
        // the 3 more.
        QCOMPARE(refusal(*pls, x.get()),
                 pls->GetName() + QStringLiteral(": Y is missing for 13 samples: 3, G31, G32, G33, G34, G35, G36, G37, "
                                                 "G38, G39 and 3 more. Enter their Y values or leave them out of "
                                                 "the model."));
        // A Y column that the model does not take is no concern of it.
        std::unique_ptr<NodeMatrix> two(qobject_cast<NodeMatrix*>(m_data->Clone()));
        QVERIFY(two->fixColTableAppendY());
        // Makes sure that the appended column really is empty; otherwise the run below would
        // succeed without showing anything.
        QVERIFY(!arma::is_finite(two->getY(0, 1)));
        QVERIFY(two->setY_Title(1, QStringLiteral("empty")));
        NodeBase* out = nullptr;
        // Naming the Y to model leaves the second, empty column out, so its missing values must
        // not stop the run.
        QCOMPARE(pls->Apply2Matrix(out, two.get(), {QStringLiteral("octane")}, false, KVB_OrvaneDLL_Control_Data()), 0);
        delete out;
        // A PCA takes no Y: it runs on the same data.
        NodeCommandModelPCA pca;
        QVERIFY(pca.setParm({}, {}, 3, CV_Blocks, 5, 1, PCA::PCA_SVD, CDataPretreat::CenterMean,
                            CDataPretreat::ScaleNone));
        QCOMPARE(pca.Apply2Matrix(out, x.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> model(out);
        QVERIFY(qobject_cast<NodeModelPCA*>(out));
    }

    void simcaClassModels()
    {
        NodeCommandModelSIMCA cmd;
        QVERIFY(cmd.setParm(PCA::PCA_NIPALS, 3, {}, CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        QCOMPARE(cmd.Apply2Matrix(out, m_classData.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        // owner keeps the model alive on its own, because out is used again for the refused run at
        // the end and has to be null after it.
        std::unique_ptr<NodeBase> owner(out);
        auto* model = qobject_cast<NodeModelSIMCA*>(out);
        QVERIFY(model);
        // Each class model is the PCA of that class's samples alone, and a
        // distance is the residual deviation relative to the class's own.
        const arma::mat& X = *m_classData->getMat();
        const NodeMatrix* dist = model->findResult(NodeType::FolderResults, QStringLiteral("Class Distances"));
        QVERIFY(dist);
        for (double c : {1.0, 2.0}) {
            const NodeModelPCA* pca = model->classModel(c);
            QVERIFY(pca);
            QCOMPARE(pca->getComponents(), 3);
            const arma::uvec rows = arma::find(m_classes == c);
            // The training matrix of a class model has as many rows as the class has samples: the
            // other class takes no part in its fit.
            QCOMPARE(pca->getTrainMatrix()->getMat()->n_rows, rows.n_elem);
            LatentPrediction own, all;
            QCOMPARE(pca->predict(X.rows(rows), arma::mat(), own), 0);
            QCOMPARE(pca->predict(X, arma::mat(), all), 0);
            // Column 3 of the Q residuals goes with the three components. A sample's Q is divided
            // by the mean Q of the class's own samples and the root taken: a Q of 8 against a mean
            // of 2 gives a distance of 2.
            const arma::vec want = arma::sqrt(all.xSampleQ.col(3) / arma::mean(own.xSampleQ.col(3)));
            // The distance columns follow the classes, so class 1 is in column 0 and class 2 in
            // column 1.
            QVERIFY(arma::approx_equal(dist->getMat()->col(arma::uword(c - 1)), want, "reldiff", 1e-9));
        }
        // Every sample goes to its nearest class.
        arma::vec cls;
        arma::mat d;
        QString message;
        QCOMPARE(model->predictClasses(X, cls, d, message), 0);
        // index_min counts from 0 and the classes from 1: distances 3.2 and 0.9 have their minimum
        // at index 1, which is class 2. This holds because the classes are numbered 1 and 2 in the
        // order of the columns.
        for (arma::uword i = 0; i < cls.n_elem; ++i)
            QCOMPARE(cls[i], d.row(i).index_min() + 1.0);
        // Two samples in a class are too few for a class model.
        std::unique_ptr<NodeMatrix> x(qobject_cast<NodeMatrix*>(m_classData->Clone()));
        // Samples 1 and 2 become a third class. A class of one sample is tested in
        // refusesBadInput; two samples must be refused as well.
        x->setY(0, 0, 3.0);
        x->setY(1, 0, 3.0);
        // The spy is made after the first, successful run, so that messages of that run do not
        // count here.
        QSignalSpy messages(&cmd, &NodeBase::reportMsg);
        QVERIFY(cmd.Apply2Matrix(out, x.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0);
        QVERIFY(!out);
        QCOMPARE(messages.count(), 1);
    }

    void unavailableModelsSaySo()
    {
        // These commands get no parameters, because none of them may build anything: each run must
        // fail with its one message. The nodes themselves have to exist all the same, so that
        // their type codes can be turned into objects.
        std::vector<std::unique_ptr<NodeCommandModel>> commands;
        commands.emplace_back(new NodeCommandModelMCR());
        commands.emplace_back(new NodeCommandModelKMedians());
        commands.emplace_back(new NodeCommandModelANN());
        commands.emplace_back(new NodeCommandModelLPLS());
        commands.emplace_back(new NodeCommandModelLDA());
        for (auto& cmd : commands) {
            QSignalSpy messages(cmd.get(), &NodeBase::reportMsg);
            NodeBase* out = nullptr;
            QVERIFY(cmd->Apply2Matrix(out, m_classData.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0);
            QVERIFY(!out);
            QCOMPARE(messages.count(), 1);
            // The factory knows the class by its code.
            std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(cmd->GetNodeType()));
            QVERIFY(made && QString::fromLatin1(made->metaObject()->className()) == cmd->metaObject()->className());
        }
    }

    void svmPlotNodes()
    {
        const Kind k = kinds().value(QStringLiteral("SVR"));
        std::unique_ptr<NodeCommandModel> cmd(k.command());
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> model(out);
        NodeBase* plots = model->GetSubNode(NodeType::FolderPlots, false);
        QVERIFY(plots);
        auto* plot = qobject_cast<NodeModelPredictedReferenceBase*>(plots->GetSubNode(0x214010, false));
        QVERIFY(plot && plot->getPredictedCal());
        // Compares pointers, not values: the plot has to show the model's own result node, so that
        // there is no second copy which could come to differ from it.
        QVERIFY(plot->getPredictedCal() == qobject_cast<NodeModelX*>(out)->findResult(NodeType::FolderValidation,
                                                                                        QStringLiteral("Y Predicted Calibration")));
    }

    void knnRefusesTooLargeK()
    {
        NodeCommandModelKNN cmd;
        // 5 segments of 12: 48 samples outside any segment.
        QVERIFY(cmd.setParm({}, 49, -1, -1, 0, 2, {}, CV_Blocks, CV_Y_Original, 5, 1, CDataPretreat::CenterMean,
                            CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        // There are 60 samples, and leaving out a block of 12 keeps 48 to take neighbours from, so
        // K = 49 cannot be had in validation. setParm accepts the number without knowing the data;
        // the refusal has to come when the command meets the matrix.
        QVERIFY(cmd.Apply2Matrix(out, m_classData.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0);
        QVERIFY(!out);
    }

    void hcaTreeNode()
    {
        NodeCommandModelHCA cmd;
        cmd.setParm({}, 0, 2, 4, CDataPretreat::CenterNone, CDataPretreat::ScaleNone);
        // Code 5 is refused by this form of setParm. The run that follows needs the refused call
        // to have left the earlier code 4 in place.
        QVERIFY(!cmd.setParm({}, 0, 2, 5, CDataPretreat::CenterNone, CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        QCOMPARE(cmd.Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> model(out);
        NodeBase* plots = model->GetSubNode(NodeType::FolderPlots, false);
        QVERIFY(plots);
        auto* tree = qobject_cast<NodeHCATreePlot*>(plots->GetSubNode(0x208001, false));
        QVERIFY(tree);
        const int n = int(m_data->getMat()->n_rows);
        // A binary tree over n samples has n leaves and n - 1 joins: 60 samples give 119 nodes.
        QCOMPARE(int(tree->getNodes().size()), 2 * n - 1);
        const HCA::HcaTreeNode& root = tree->getNodes().at(size_t(tree->getRoot()));
        QCOMPARE(int(root.samples.size()), n);
        // The root is the node without a parent, which is stored as -1.
        QCOMPARE(root.parent, -1);
        // Heights rise towards the root (Ward on squared distances).
        QVERIFY(root.height >= tree->getNodes().at(size_t(root.firstChild)).height);
        // A linkage that is no tree is refused.
        arma::mat bad = tree->getLinkage();
        // Lets the second join take a cluster that the first join has already used up. No cluster
        // can have two parents, so this describes no tree.
        bad(1, 0) = bad(0, 0);
        QVERIFY(!tree->setLinkage(bad));
        // The refused linkage must leave the nodes as they were, not half rebuilt.
        QCOMPARE(int(tree->getNodes().size()), 2 * n - 1);

        // Codes 5 and 6 still read from files, but no run takes them.
        QVERIFY(cmd.setParm(QStringLiteral("Linkage"), 6));
        QVERIFY(cmd.Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0);
        QVERIFY(!out);
    }

    // A fit that stops at its iteration limit is kept and says so: the
    // command warns (its name, then why) and the model's information text,
    // which a project file keeps, names what stopped there (in English as
    // stored; the information pane shows it in the interface's language);
    // a fit that finished says nothing and shows nothing. K-means after one pass; linear nu-SVR
    // of the octane numbers on the spectra times 100 at C 1e9 (C 1e13 on
    // the spectra, where libsvm stops at its limit), and epsilon-SVR, which
    // converges.
    void fitsAtTheIterationLimitSaySo_data()
    {
        // The kind picks the branch that sets up the command, and limited says whether its fit is
        // meant to stop early. Each kind has a row that finishes, which shows that the warning
        // does not come with every fit.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("limited");
        QTest::newRow("K-means, 1 pass") << "K-means" << true;
        QTest::newRow("K-means, converged") << "K-means" << false;
        QTest::newRow("linear nu-SVR, C 1e13") << "SVR" << true;
        QTest::newRow("epsilon-SVR, C 10") << "SVR" << false;
    }
    void fitsAtTheIterationLimitSaySo()
    {
        QFETCH(QString, kind);
        QFETCH(bool, limited);
        std::unique_ptr<NodeCommandModel> cmd;
        std::unique_ptr<NodeMatrix> data(qobject_cast<NodeMatrix*>(m_data->Clone()));
        QString why, shown;
        if (kind == QLatin1String("K-means")) {
            auto* c = new NodeCommandModelKMeans();
            cmd.reset(c);
            // Just the pass limit differs between the two rows: one pass is too few for four
            // clusters to settle on these data, 300 are enough.
            QVERIFY(c->setParm({}, 4, limited ? 1 : 300, 1, false, {}, false, false, 1, 100, {}, 0, 2,
                               CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
            why = QStringLiteral("K-means stopped at its maximum number of iterations (1) before the clusters "
                                 "settled: samples still changed clusters on the last pass. A larger maximum lets it "
                                 "finish.");
            shown = QStringLiteral("Stopped at the iteration limit: Iterations 1");
        } else {
            auto* c = new NodeCommandModelSVR();
            cmd.reset(c);
            // The two SVR rows differ in machine type, C and kernel, not in the limit itself:
            // libsvm has to run into its own limit on the hard problem and converge on the easy
            // one.
            svm_parameter p = kindsSvm(limited ? NU_SVR : EPSILON_SVR, 0.05, limited ? 1e9 : 10);
            p.kernel_type = limited ? LINEAR : RBF;
            QVERIFY(c->setParm(p, CV_Blocks, CV_Y_Original, 0, 1, {}, {}, {}, CDataPretreat::CenterMean,
                               CDataPretreat::ScaleNone));
            // With a linear kernel, multiplying X by 100 acts like multiplying C by 100 squared,
            // that is 1e4. So C 1e9 on the scaled spectra poses the problem of C 1e13 on the
            // spectra themselves, as the row is named.
            if (limited)
                QVERIFY(data->setMat(*m_data->getMat() * 100.0));
            why = QStringLiteral("libsvm stopped at its iteration limit before its stopping tolerance was met, in "
                                 "the model of all calibration samples: such a model is where the solver stopped, "
                                 "not its optimum. A smaller C or a larger tolerance lets it finish.");
            shown = QStringLiteral("Stopped at the iteration limit: Model of all calibration samples");
        }
        QSignalSpy messages(cmd.get(), &NodeBase::reportMsg);
        NodeBase* out = nullptr;
        // Reaching the limit is no failure: the command still gives 0 and a model, and the limit
        // shows just in the warning and the description.
        QCOMPARE(cmd->Apply2Matrix(out, data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        QVERIFY(out);
        NodeProject project;
        project.PushBackChildNode(out);
        QStringList warnings;
        // Picks out the messages of type 1, the warnings. Messages of other types may come with
        // either run and are not counted.
        for (const QList<QVariant>& m : messages) {
            const auto msg = m.first().value<QSharedPointer<Msg>>();
            if (msg && msg->type() == 1)
                warnings << msg->text();
        }
        // Compares whole lists, so a second warning fails the limited rows and a single one fails
        // the converged rows.
        QCOMPARE(warnings, limited ? QStringList{cmd->GetName() + QStringLiteral(": ") + why} : QStringList());
        QCOMPARE(out->GetDescription(), limited ? shown : QString());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("limit.lmx"));
        QVERIFY(ProjectFile::save(&project, path).ok());
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
        QVERIFY2(back, qPrintable(r.message));
        // The description has to come back from the file as well, empty where nothing was limited.
        const NodeBase* again = back->GetSubNode(out->GetNodeType());
        QVERIFY(again);
        QCOMPARE(again->GetDescription(), limited ? shown : QString());
    }

    // A K-means model of the Mahalanobis distance as an earlier version
    // saved it, without the weights of its training samples: it opens, and
    // applying it says why it cannot be; with only part of them the file
    // is damaged.
    void kmeansSavedWithoutItsWeights()
    {
        std::unique_ptr<NodeCommandModelKMeans> cmd(NodeCommandModelKMeans::createDefaultNode(nullptr));
        // Takes the default parameters, changes the distance and sets them back, so that
        // everything else stays at its default.
        auto p = cmd->parms();
        p.distance = Gfun::Mahalanobis;
        QVERIFY(cmd->setParms(p));
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> model(out);
        QDomDocument doc;
        QDomElement content = doc.createElement(QStringLiteral("Content"));
        // Writes the model's content into an element in memory. The test can then damage the
        // stored form directly, without a project file.
        model->Save2XML_Content(doc, content);
        // Removes the stored values whose key starts with Metric, apart from the first keep of
        // them, and gives the number found before removal. A QDomElement is a handle to shared
        // data, so the tree changes although c is passed by value. The elements are collected
        // first, because a removed element no longer leads to its next sibling.
        const auto dropWeights = [](QDomElement c, int keep) {
            QDomElement state = c.firstChildElement(QStringLiteral("KeptModel"));
            QList<QDomElement> weights;
            for (QDomElement v = state.firstChildElement(QStringLiteral("Value")); !v.isNull();
                 v = v.nextSiblingElement(QStringLiteral("Value")))
                if (v.attribute(QStringLiteral("key")).startsWith(QLatin1String("Metric")))
                    weights << v;
            for (int i = keep; i < weights.size(); ++i)
                state.removeChild(weights[i]);
            return weights.size();
        };

        // A deep copy, as dropWeights edits what it is given and content has to stay whole for the
        // last part of the test.
        QDomElement earlier = content.cloneNode(true).toElement();
        // The three weight entries belong together: a model without any of them opens, and one
        // that keeps just the first is refused below.
        QCOMPARE(dropWeights(earlier, 0), 3);
        NodeModelKMeans opened;
        try {
            opened.ReadFromXML_Content(earlier);
        } catch (const FileFormatError& e) {
            QFAIL(e.what());
        }
        arma::uvec labels;
        arma::mat distances;
        QString message;
        // The model has opened, but there is nothing to measure with, so applying it must fail
        // with its reason rather than give distances.
        QVERIFY(opened.predictClusters(*m_data->getMat(), labels, distances, message) != 0);
        QCOMPARE(message, QStringLiteral("The model was saved without the weights its distance measure takes from the "
                                         "training samples; build it again to apply it to new samples."));

        QDomElement damaged = content.cloneNode(true).toElement();
        dropWeights(damaged, 1);
        NodeModelKMeans refused;
        QVERIFY_EXCEPTION_THROWN(refused.ReadFromXML_Content(damaged), FileFormatError);

        // The whole model reads and predicts as before.
        NodeModelKMeans whole;
        whole.ReadFromXML_Content(content);
        QCOMPARE(whole.predictClusters(*m_data->getMat(), labels, distances, message), 0);
    }

    // The weights of the standardized Euclidean and Mahalanobis distances as
    // a file holds them: weights that are missing, all zero, negative where
    // they are spreads, of the wrong shape, or Mahalanobis directions with
    // an entry changed would measure new samples wrongly (every one at
    // distance 0 from every centroid when none weigh anything); so would a
    // distance code changed to one that takes no weights. Such a model is
    // refused as incomplete, the reason naming the stored part, and the
    // node keeps what it had. Weights of another shape that still measure
    // are read.
    void kmeansWeightsCheckedWhenRead_data()
    {
        QTest::addColumn<int>("distance");
        // Makes the stored weights from the whole model's (p variables);
        // an empty function removes them.
        QTest::addColumn<WeightsChange>("change");
        // A code of 0 or more replaces the stored distance code while the weights stay, which
        // makes the two contradict each other.
        QTest::addColumn<int>("code");        // the distance code stored instead, -1: the model's own
        QTest::addColumn<QString>("reason");  // empty: the model is read
        using W = WeightsChange;
        const int standardized = Gfun::StandardizedEuclidean, mahalanobis = Gfun::Mahalanobis;
        // An empty std::function tests as false, and that is how the test tells removal from a
        // change.
        const W none;
        const W same = [](const arma::mat& w) { return w; };
        // Keeps the shape and clears the values, so the shape check alone cannot catch it.
        const W zero = [](const arma::mat& w) { return arma::mat(w.n_rows, w.n_cols, arma::fill::zeros); };
        // Has the right number of rows and no columns at all: nothing is left to measure with, and
        // the model must be refused with the same reason as when the weights are missing.
        const W noColumns = [](const arma::mat& w) { return arma::mat(w.n_rows, 0); };
        // Drops the first column. The standardized weights are a row with one column per variable,
        // so 401 become 400.
        const W shortRow = [](const arma::mat& w) { return arma::mat(w.cols(1, w.n_cols - 1)); };
        const W transposed = [](const arma::mat& w) { return arma::mat(w.t()); };
        // Drops the first row. The Mahalanobis weights have one row per variable, so this is their
        // counterpart to shortRow.
        const W firstRowOff = [](const arma::mat& w) { return arma::mat(w.rows(1, w.n_rows - 1)); };
        const W negative = [](const arma::mat& w) {
            arma::mat v = w;
            // Negative whatever was stored: 0.5 becomes -1.5, and 0 becomes -1.
            v(0, 3) = -std::abs(v(0, 3)) - 1.0;
            return v;
        };
        const W notFinite = [](const arma::mat& w) {
            arma::mat v = w;
            v(0, 0) = arma::datum::nan;
            return v;
        };
        const W oneZero = [](const arma::mat& w) {
            arma::mat v = w;
            // One zero weight among others is valid, since a variable that is constant over the
            // samples has no spread. The model must be read, unlike one whose weights are all
            // zero.
            v.col(2).zeros();
            return v;
        };
        // Keeps the first three directions. Those left are still at right angles to each other and
        // have a row for each variable, so the model must be read.
        const W fewerDirections = [](const arma::mat& w) { return arma::mat(w.cols(0, 2)); };
        const W entryChanged = [](const arma::mat& w) {
            arma::mat v = w;
            // One changed entry leaves shape and finiteness as they were, so that just the test
            // for right angles can find it.
            v(5, 1) = -1.0;
            return v;
        };
        const QString missing = QStringLiteral("its stored \"MetricWeights\" is missing");
        const QString allZero = QStringLiteral("its stored \"MetricWeights\" is all zero");
        const QString misfit = QStringLiteral("its stored \"MetricWeights\" does not fit its 401 variables");
        const QString notFiniteReason = QStringLiteral("its stored \"MetricWeights\" holds values that are not finite");
        // The distance code is changed and all weights are kept, so the reader has to notice that
        // the two do not belong together.
        const QString noWeightsTaken =
            QStringLiteral("its stored \"Parameters\" holds distance code 9, which takes no weights, yet the model "
                           "holds \"MetricScale\"");
        QTest::newRow("standardized, removed") << standardized << none << -1 << missing;
        QTest::newRow("standardized, all zero") << standardized << zero << -1 << allZero;
        QTest::newRow("standardized, a negative spread")
            << standardized << negative << -1 << QStringLiteral("its stored \"MetricWeights\" holds a negative spread");
        QTest::newRow("standardized, one variable short") << standardized << shortRow << -1 << misfit;
        QTest::newRow("standardized, a column") << standardized << transposed << -1 << misfit;
        QTest::newRow("standardized, not finite") << standardized << notFinite << -1 << notFiniteReason;
        QTest::newRow("standardized, a constant variable") << standardized << oneZero << -1 << QString();
        QTest::newRow("standardized, distance code 9") << standardized << same << 9 << noWeightsTaken;
        QTest::newRow("Mahalanobis, removed") << mahalanobis << none << -1 << missing;
        QTest::newRow("Mahalanobis, all zero") << mahalanobis << zero << -1 << allZero;
        QTest::newRow("Mahalanobis, no direction") << mahalanobis << noColumns << -1 << missing;
        QTest::newRow("Mahalanobis, one variable short") << mahalanobis << firstRowOff << -1 << misfit;
        QTest::newRow("Mahalanobis, transposed") << mahalanobis << transposed << -1 << misfit;
        QTest::newRow("Mahalanobis, not finite") << mahalanobis << notFinite << -1 << notFiniteReason;
        QTest::newRow("Mahalanobis, an entry -1")
            << mahalanobis << entryChanged << -1
            << QStringLiteral("its stored \"MetricWeights\" holds directions that are not at right angles");
        QTest::newRow("Mahalanobis, distance code 9") << mahalanobis << same << 9 << noWeightsTaken;
        QTest::newRow("Mahalanobis, fewer directions") << mahalanobis << fewerDirections << -1 << QString();
    }

    // Builds a whole model with the row's distance, damages its stored weights or distance code,
    // and reads the result into a node that already holds another model. A refusal must leave that
    // node predicting exactly as before.
    void kmeansWeightsCheckedWhenRead()
    {
        QFETCH(int, distance);
        QFETCH(WeightsChange, change);
        QFETCH(int, code);
        QFETCH(QString, reason);
        const bool read = reason.isEmpty();
        std::unique_ptr<NodeCommandModelKMeans> cmd(NodeCommandModelKMeans::createDefaultNode(nullptr));
        auto p = cmd->parms();
        p.distance = distance;
        QVERIFY(cmd->setParms(p));
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> model(out);
        QDomDocument doc;
        QDomElement content = doc.createElement(QStringLiteral("Content"));
        model->Save2XML_Content(doc, content);

        QDomElement weights, parameters;
        QDomElement state = content.firstChildElement(QStringLiteral("KeptModel"));
        // The kept values are Value elements told apart by their key, so the two that the test
        // edits are looked up by name and not by position.
        for (QDomElement v = state.firstChildElement(QStringLiteral("Value")); !v.isNull();
             v = v.nextSiblingElement(QStringLiteral("Value"))) {
            if (v.attribute(QStringLiteral("key")) == QLatin1String("MetricWeights"))
                weights = v;
            if (v.attribute(QStringLiteral("key")) == QLatin1String("Parameters"))
                parameters = v;
        }
        QVERIFY(!weights.isNull() && !parameters.isNull());
        if (code >= 0) {
            arma::mat p = XMLIO::readMatrix(parameters, QStringLiteral("M"));
            // The first number of the stored parameters is the distance code. This is confirmed
            // before it is overwritten, so that a changed layout fails here and not with a
            // misleading refusal later.
            QCOMPARE(p[0], double(distance));
            p[0] = code;
            // The old matrix is removed before the new one is saved; otherwise two M elements
            // would stand side by side, and the old one would be found first.
            parameters.removeChild(parameters.firstChildElement(QStringLiteral("M")));
            XMLIO::saveMatrix(doc, parameters, QStringLiteral("M"), p);
        }
        const arma::mat whole = XMLIO::readMatrix(weights, QStringLiteral("M"));
        const arma::uword vars = m_data->getMat()->n_cols;
        // The layout differs by distance: Mahalanobis weights have a row per variable,
        // standardized ones a column per variable. The changes above rely on this.
        QCOMPARE(distance == Gfun::Mahalanobis ? whole.n_rows : whole.n_cols, vars);
        // The changes need four columns: negative writes to index 3, and fewerDirections keeps
        // three and must have something to drop.
        QVERIFY(whole.n_cols >= 4);
        if (change) {
            weights.removeChild(weights.firstChildElement(QStringLiteral("M")));
            XMLIO::saveMatrix(doc, weights, QStringLiteral("M"), change(whole));
        } else {
            state.removeChild(weights);
        }

        // The node reading the file holds a whole model of the other
        // distance, which a refusal leaves as it was.
        std::unique_ptr<NodeCommandModelKMeans> other(NodeCommandModelKMeans::createDefaultNode(nullptr));
        auto q = other->parms();
        q.distance = Gfun::Euclidean;
        QVERIFY(other->setParms(q));
        // out is used again here; the first model is already owned by model and is not lost.
        QCOMPARE(other->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeModelKMeans> reader(qobject_cast<NodeModelKMeans*>(out));
        QVERIFY(reader);
        arma::uvec before, after;
        arma::mat beforeDistances, afterDistances;
        QString message;
        QCOMPARE(reader->predictClusters(*m_data->getMat(), before, beforeDistances, message), 0);

        QString refusal;
        try {
            reader->ReadFromXML_Content(content);
        } catch (const FileFormatError& e) {
            // The text is kept instead of failing at once, since a refusal is what most rows
            // expect. It stays empty when the content is read.
            refusal = QString::fromStdString(e.what());
        }
        if (!read) {
            QVERIFY2(refusal.contains(QStringLiteral("the K-means model is incomplete: ") + reason), qPrintable(refusal));
            QCOMPARE(reader->predictClusters(*m_data->getMat(), after, afterDistances, message), 0);
            QVERIFY(arma::all(after == before));
            // A tolerance of 0 asks for the very same numbers: a reader that changed part of the
            // node before it refused would show here.
            QVERIFY(arma::approx_equal(afterDistances, beforeDistances, "absdiff", 0.0));
            return;
        }
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QCOMPARE(reader->predictClusters(*m_data->getMat(), after, afterDistances, message), 0);
        // New samples lie at distances of their own, not all at 0.
        QVERIFY(afterDistances.is_finite());
        // Weights that weigh nothing would put all samples at distance 0 from all centroids, so a
        // distance above 0 shows that the weights that were read do take effect.
        QVERIFY(arma::all(arma::vectorise(afterDistances) > 0.0));
    }

    // The point a K-means model takes its distances from, as a file holds
    // it: one of another length or not finite would measure new samples
    // from elsewhere than the samples clustered, and the model is refused
    // naming it; the whole model predicts its own samples where the fit put
    // them, whatever the centring. (A model of an earlier version holds
    // none and measures from its centre: kmeansFileWithoutItsWeights.)
    void kmeansOriginCheckedWhenRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        // The whole row goes through the same removing and saving of the matrix as the others, so
        // it also shows that the editing alone does not get a model refused.
        QTest::newRow("whole") << "" << "";
        QTest::newRow("one variable short") << "short"
                                            << "its stored \"Origin\" does not fit its 401 variables";
        QTest::newRow("not finite") << "nan" << "its stored \"Origin\" holds values that are not finite";
    }
    void kmeansOriginCheckedWhenRead()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        std::unique_ptr<NodeCommandModelKMeans> cmd(NodeCommandModelKMeans::createDefaultNode(nullptr));
        auto p = cmd->parms();
        // With mean centring, samples and centroids are measured from a point other than zero, so
        // a wrong origin would show in the clusters predicted at the end.
        p.center = CDataPretreat::CenterMean;
        QVERIFY(cmd->setParms(p));
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> model(out);
        // The clusters as the fit assigned them, the reference for the predictions of the reread
        // model.
        const NodeMatrix* fitted = qobject_cast<NodeModelX*>(out)->findResult(NodeType::FolderResults,
                                                                              QStringLiteral("Cluster"));
        QVERIFY(fitted);
        QDomDocument doc;
        QDomElement content = doc.createElement(QStringLiteral("Content"));
        model->Save2XML_Content(doc, content);
        QDomElement origin;
        QDomElement state = content.firstChildElement(QStringLiteral("KeptModel"));
        for (QDomElement v = state.firstChildElement(QStringLiteral("Value")); !v.isNull();
             v = v.nextSiblingElement(QStringLiteral("Value")))
            if (v.attribute(QStringLiteral("key")) == QLatin1String("Origin"))
                origin = v;
        QVERIFY(!origin.isNull());
        arma::mat o = XMLIO::readMatrix(origin, QStringLiteral("M"));
        // The origin is stored as a row with one value per variable; dropping a column below
        // therefore makes it one variable short, 400 instead of 401.
        QCOMPARE(o.n_cols, m_data->getMat()->n_cols);
        if (change == QLatin1String("short"))
            o.shed_col(0);
        else if (change == QLatin1String("nan"))
            o(0, 7) = arma::datum::nan;
        origin.removeChild(origin.firstChildElement(QStringLiteral("M")));
        XMLIO::saveMatrix(doc, origin, QStringLiteral("M"), o);

        NodeModelKMeans reader;
        QString refusal;
        try {
            reader.ReadFromXML_Content(content);
        } catch (const FileFormatError& e) {
            refusal = QString::fromStdString(e.what());
        }
        if (!reason.isEmpty()) {
            QVERIFY2(refusal.contains(QStringLiteral("the K-means model is incomplete: ") + reason), qPrintable(refusal));
            return;
        }
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        arma::uvec labels;
        arma::mat distances;
        QString message;
        QCOMPARE(reader.predictClusters(*m_data->getMat(), labels, distances, message), 0);
        // Predicted labels count from 0 and the stored clusters from 1, so label 0 has to match
        // cluster 1. Labels are whole numbers, hence the tolerance of 0.
        QVERIFY(arma::approx_equal(arma::conv_to<arma::mat>::from(labels) + 1.0, *fitted->getMat(), "absdiff", 0.0));
    }

    // Samples all alike give the standardized and Mahalanobis distances no
    // weights: the fit is refused rather than a model that measures every
    // sample at distance 0 (and that its own file would refuse).
    void kmeansOfAlikeSamples()
    {
        std::unique_ptr<NodeMatrix> alike(qobject_cast<NodeMatrix*>(m_data->Clone()));
        // Every other row is overwritten with the first one, so each variable is constant and has
        // no spread to take a weight from.
        const arma::rowvec first = m_data->getMat()->row(0);
        for (int i = 1; i < int(alike->getMat()->n_rows); ++i)
            for (int j = 0; j < int(first.n_elem); ++j)
                QVERIFY(alike->setMat(i, j, first[arma::uword(j)]));
        for (int distance : {int(Gfun::StandardizedEuclidean), int(Gfun::Mahalanobis)}) {
            std::unique_ptr<NodeCommandModelKMeans> cmd(NodeCommandModelKMeans::createDefaultNode(nullptr));
            auto p = cmd->parms();
            p.distance = distance;
            QVERIFY(cmd->setParms(p));
            // refusal gives back a text of its own when the run succeeds or sends another number
            // of messages, so the check below fails in those cases too.
            const QString why = refusal(*cmd, alike.get());
            QVERIFY2(why.contains(QLatin1String("The samples are all alike")), qPrintable(why));
        }
    }

    // A project whose Mahalanobis K-means model lost its stored weights:
    // that model is left out as incomplete, named with the part it lacks,
    // and the rest is read, the K-means models of the other distances
    // measuring new samples.
    void kmeansFileWithoutItsWeights()
    {
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> project = ProjectFile::read(
            QStringLiteral(LUMETRIX_TEST_DATA "/models/kmeans-mahalanobis-weights-removed.nzk"), &r);
        QVERIFY2(project, qPrintable(r.message));
        // A model that cannot be read must not stop the project: it is listed in leftOut, and the
        // read still gives a project.
        QCOMPARE(r.leftOut.size(), 1);
        QCOMPARE(r.leftOut.first(),
                 QStringLiteral("\"KMeans Mahalanobis\": KMeans Mahalanobis: the K-means model is incomplete: its "
                                "stored \"MetricWeights\" is missing"));
        NodeMatrix* samples = nullptr;
        QStringList kmeans;
        // Relies on the order in the file: the new samples have to come before the first K-means
        // model, or the check on samples below fails.
        for (NodeBase* n : project->GetChildren()) {
            if (n->GetName() == QLatin1String("narrow new samples"))
                samples = qobject_cast<NodeMatrix*>(n);
            auto* m = qobject_cast<NodeModelKMeans*>(n);
            if (!m)
                continue;
            kmeans << m->GetName();
            QVERIFY(samples);
            arma::uvec labels;
            arma::mat distances;
            QString message;
            QVERIFY2(m->predictClusters(*samples->getMat(), labels, distances, message) == 0, qPrintable(message));
            QCOMPARE(distances.n_rows, samples->getMat()->n_rows);
            QVERIFY(distances.is_finite());
            QVERIFY2(arma::all(arma::vectorise(distances) > 0.0), qPrintable(m->GetName()));
        }
        // The list shows that the damaged model is really absent and that the other two were
        // reached by the loop, in the order of the file.
        QCOMPARE(kmeans, (QStringList{QStringLiteral("KMeans Euclidean"), QStringLiteral("KMeans StdEuclidean")}));
    }

    // A number a stored model takes as a code or a count, out of its range
    // (a damaged or made-up file): the model is refused when it is read,
    // and the number never reaches the computation (converted to an int it
    // cannot be).
    void storedCodesOutOfRangeAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("value");
        const QString svr = QStringLiteral("SVR"), svm = QStringLiteral("Svm"), opls = QStringLiteral("O-PLS");
        // The values fail in different ways. 3e9 is beyond the largest 32-bit int, 2147483647, as
        // are 1e19 and 1e300; 0.5 is no whole number; 3, 4 and 2 would convert without trouble but
        // lie outside the codes allowed in their places.
        QTest::newRow("SVR, centring -1.7e156") << svr << QStringLiteral("Preprocessing") << 0 << -1.7e156;
        QTest::newRow("SVR, centring 3") << svr << QStringLiteral("Preprocessing") << 0 << 3.0;
        QTest::newRow("SVR, scaling 0.5") << svr << QStringLiteral("Preprocessing") << 1 << 0.5;
        QTest::newRow("SVR, machine type 1e19") << svr << svm << 0 << 1e19;
        QTest::newRow("SVR, kernel 1e300") << svr << svm << 1 << 1e300;
        QTest::newRow("SVR, kernel 4") << svr << svm << 1 << 4.0;
        QTest::newRow("SVR, degree -3e9") << svr << svm << 2 << -3e9;
        QTest::newRow("SVR, shrinking 2") << svr << svm << 10 << 2.0;
        QTest::newRow("SVC, probability -1e10") << QStringLiteral("SVC") << svm << 11 << -1e10;
        QTest::newRow("O-PLS, calibration samples 1e300") << opls << QStringLiteral("Model") << 1 << 1e300;
        QTest::newRow("O-PLS, suggested components 3e9") << opls << QStringLiteral("Model") << 2 << 3e9;
        QTest::newRow("O-PLS-DA, suggested components -2")
            << QStringLiteral("O-PLS-DA") << QStringLiteral("Model") << 2 << -2.0;
        QTest::newRow("KNN, distance parameter 1e300") << QStringLiteral("KNN") << QStringLiteral("Parameters") << 4
                                                       << 1e300;
    }

    void storedCodesOutOfRangeAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(double, value);
        std::unique_ptr<NodeCommandModel> cmd(kinds().value(kind).command());
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, isRegression(kind) ? m_data.get() : m_classData.get(), {}, false,
                                   KVB_OrvaneDLL_Control_Data()),
                 0);
        std::unique_ptr<NodeBase> model(out);
        QDomDocument doc;
        QDomElement content = doc.createElement(QStringLiteral("Content"));
        model->Save2XML_Content(doc, content);
        // The model as saved reads back.
        std::unique_ptr<NodeBase> whole(NodeFactrory::CreateNode(model->GetNodeType()));
        QDomElement copy = content.cloneNode(true).toElement();
        whole->ReadFromXML_Content(copy);

        QDomElement state = content.firstChildElement(QStringLiteral("KeptModel"));
        // Walks to the value with the row's key. If the key is not found, the check below fails,
        // and the test does not go on to damage nothing.
        QDomElement v = state.firstChildElement(QStringLiteral("Value"));
        while (!v.isNull() && v.attribute(QStringLiteral("key")) != key)
            v = v.nextSiblingElement(QStringLiteral("Value"));
        QVERIFY(!v.isNull());
        arma::mat m = XMLIO::readMatrix(v, QStringLiteral("M"));
        QVERIFY(arma::uword(index) < m.n_elem);
        // A single index counts through an Armadillo matrix column by column, so the rows name a
        // number by its place whether it is stored as a row or a column.
        m[arma::uword(index)] = value;
        v.removeChild(v.firstChildElement(QStringLiteral("M")));
        XMLIO::saveMatrix(doc, v, QStringLiteral("M"), m);
        std::unique_ptr<NodeBase> damaged(NodeFactrory::CreateNode(model->GetNodeType()));
        QVERIFY_EXCEPTION_THROWN(damaged->ReadFromXML_Content(content), FileFormatError);
    }

private:
    // The one message of a run of cmd on x that must fail and build nothing.
    static QString refusal(NodeCommandModel& cmd, NodeMatrix* x)
    {
        QSignalSpy messages(&cmd, &NodeBase::reportMsg);
        NodeBase* out = nullptr;
        const int code = cmd.Apply2Matrix(out, x, {}, false, KVB_OrvaneDLL_Control_Data());
        delete out;
        // Anything but a single clean refusal gives a text with the code and the number of
        // messages. It differs from what the callers expect, so their comparison fails and prints
        // what happened.
        if (code == 0 || out || messages.count() != 1)
            return QStringLiteral("no single refusal (code %1, %2 messages)").arg(code).arg(messages.count());
        // The signal's first argument is a shared pointer to the message, and its text is what the
        // user reads.
        return messages.at(0).at(0).value<QSharedPointer<Msg>>()->text();
    }

    // Decides by name which data a kind runs on. The names are compared whole, so O-PLS-DA does
    // not match O-PLS and gets the classes. A new regression kind has to be added here, or it
    // would be run on classes 1 and 2 instead of the octane numbers.
    static bool isRegression(const QString& kind)
    {
        return kind == QLatin1String("O-PLS") || kind == QLatin1String("SVR") || kind == QLatin1String("PLS");
    }

    // The same spectra twice: m_data with the octane numbers as Y, m_classData with the classes.
    // Both are read by all tests and changed by none after initTestCase.
    std::unique_ptr<NodeMatrix> m_data, m_classData;
    arma::mat m_octane;
    // The classes written into m_classData, one per sample, kept as a vector for the direct fits
    // and for picking out the rows of a class.
    arma::vec m_classes;
};

// Makes a main with a QCoreApplication, so the tests run without a display. The moc file has to be
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestModelKinds)
#include "test_model_kinds.moc"
