/*
 * Stores fitted KNN, K-means and HCA models in tree nodes and brings them back for use. For KNN
 * and K-means a set method keeps the numbers under string keys and adds the result matrices, and a
 * second method reads the same keys, checks them and rebuilds the structure that prediction takes;
 * a key, shape or element order changed on one side must be changed on the other. stateError runs
 * the same checks and returns an empty string when the node can stand. For HCA the linkage matrix
 * is the model, and treeOf both checks it and turns it into linked nodes for the plot.
 */
#include "nodes/models/NodeModelClustering.h"

#include <QCoreApplication>

#include "nodes/core/NodeFolder.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelClassResults.h"
#include "nodes/models/ModelResultNodes.h"

namespace KVB {
namespace Interfaces {

namespace {

// Looks for the folder before adding one, so a model that already has a folder of this type does
// not get a second.
NodeBase* clusteringFolder(NodeBase* model, int type)
{
    NodeBase* f = model->GetSubNode(type, false);
    return f ? f : ModelResultNodes::addFolder(model, type);
}

// Codes are kept as doubles, so this makes sure that the cast to int which follows loses nothing:
// for 0 to 15, 3.0 passes, while 3.5, 16 and NaN do not.
bool keptIsCode(double v, int lo, int hi)
{
    return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi;
}

} // namespace

// ---------------------------------------------------------------- KNN

NodeModelKNN::NodeModelKNN(const QString& name, NodeBase* parent)
    : NodeModelKept(name, parent)
{
}

void NodeModelKNN::setKnnModel(const KNN::KnnResult& r, const NodeMatrix& train, const QString& classTitle,
                               const NodeBatchTreatment* batch)
{
    adoptSources(train, batch);
    m_yNames = QStringList{classTitle};
    keepScaler(QStringLiteral("X"), r.xScaler);
    // The training samples and their classes are kept whole, because prediction works from them
    // and the metric is computed from them again in knnModel.
    keep(QStringLiteral("TrainingData"), r.trainingData);
    keep(QStringLiteral("TrainingClasses"), arma::mat(r.trainingClasses));
    keep(QStringLiteral("Classes"), arma::mat(r.classes));
    const KNN::KnnParameters& p = r.parameters;
    // The order of these six numbers is the format: knnModel and getBestK read them by index, with
    // bestK at 5.
    keep(QStringLiteral("Parameters"), arma::mat{double(p.maxK), double(p.distanceWeight), double(p.sampleWeight),
                                                 double(p.distance), double(p.P), double(r.bestK)});

    const int n = int(r.trainingData.n_rows);
    const ResultRows samples = ModelResultNodes::sampleRows(train, n);
    const QStringList ks = numberedTitles(QStringLiteral("K = %1"), p.maxK);
    addClassSummary(clusteringFolder(this, NodeType::FolderResults), QString(), r.calibration, samples, ks, r.classes);
    NodeBase* val = clusteringFolder(this, NodeType::FolderValidation);
    addClassSummary(val, QStringLiteral(" Validation"), r.validation, samples, ks, r.classes);
    // The validation's predictions are preferred, and the calibration's stand in when there was no
    // validation. Column j belongs to K = j + 1, so a bestK of 3 takes column 2; a bestK outside
    // the columns adds no matrix.
    const arma::mat& chosen = r.validation.predicted.is_empty() ? r.calibration.predicted : r.validation.predicted;
    if (r.bestK >= 1 && arma::uword(r.bestK) <= chosen.n_cols)
        ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted"), arma::mat(chosen.col(arma::uword(r.bestK - 1))),
                                    samples, {QStringLiteral("K = %1").arg(r.bestK)});
}

// Looks only at the number of stored parameters, not at the rest of the model, and gives -1 when
// they are not six.
int NodeModelKNN::getBestK() const
{
    const arma::mat p = kept(QStringLiteral("Parameters"));
    return p.n_elem == 6 ? int(p[5]) : -1;
}

// Rebuilds the fitted result from the kept matrices. On false r may already be partly filled, so
// callers must go by the return value and not by what r holds.
bool NodeModelKNN::knnModel(KNN::KnnResult& r) const
{
    const arma::mat p = kept(QStringLiteral("Parameters"));
    const arma::mat data = kept(QStringLiteral("TrainingData"));
    const arma::mat cls = kept(QStringLiteral("TrainingClasses"));
    const arma::mat classes = kept(QStringLiteral("Classes"));
    // The order of the tests matters: p[0] has passed its own test before int(p[0]) serves as the
    // upper limit of bestK. With maxK 10 a bestK of 11 is refused. The limit 1 << 30 keeps maxK
    // within an int.
    if (p.n_elem != 6 || !p.is_finite() || !keptIsCode(p[0], 1, 1 << 30) || !keptIsCode(p[1], -1, 0)
        || !keptIsCode(p[2], -1, 0) || !keptIsCode(p[3], 0, 15) || !keptIsCode(p[4], -1000, 1000)
        || !keptIsCode(p[5], 1, int(p[0])))
        return false;
    // There must be one class per training row and at least two distinct entries in the class
    // list's length, that is, two or more elements.
    if (data.is_empty() || !data.is_finite() || cls.n_elem != data.n_rows || !cls.is_finite() || classes.n_elem < 2
        || !classes.is_finite())
        return false;
    if (!keptScaler(QStringLiteral("X"), r.xScaler) || r.xScaler.center().n_elem != data.n_cols)
        return false;
    r.parameters.maxK = int(p[0]);
    r.parameters.distanceWeight = KNN::KNN_DistanceWeight(int(p[1]));
    r.parameters.sampleWeight = KNN::KNN_SampleWeight(int(p[2]));
    r.parameters.distance = Gfun::Distance_Type(int(p[3]));
    r.parameters.P = int(p[4]);
    r.bestK = int(p[5]);
    r.trainingData = data;
    // vectorise gives a column whether the matrix was stored as a row or as a column; only the
    // element count was checked above.
    r.trainingClasses = arma::vectorise(cls);
    r.classes = arma::vectorise(classes);
    // The metric is that of the training samples, which the model holds.
    if (Gfun::needsMetric(r.parameters.distance)
        && Gfun::distanceMetric(r.trainingData, r.parameters.distance, r.metric) != ResultOk)
        return false;
    r.status = ResultOk;
    return true;
}

// Does the full rebuild and throws the result away, including the metric where the distance needs
// one, so its cost grows with the training data.
QString NodeModelKNN::stateError() const
{
    KNN::KnnResult r;
    return knnModel(r) ? QString() : tr("the KNN model is incomplete");
}

int NodeModelKNN::predictClasses(const arma::mat& Xnew, int K, arma::vec& classes, QString& message) const
{
    KNN::KnnResult r;
    if (!knnModel(r)) {
        message = QCoreApplication::translate("KVB::Interfaces::NodeModelClustering", "The model holds no classifier.");
        return ResultError;
    }
    // A K of zero or less stands for the model's own bestK. A positive K is handed on as it is,
    // without a comparison with maxK here.
    return KNN::predictKnn(r, Xnew, K > 0 ? K : r.bestK, classes, message);
}

// ---------------------------------------------------------------- K-means

NodeModelKMeans::NodeModelKMeans(const QString& name, NodeBase* parent)
    : NodeModelKept(name, parent)
{
}

void NodeModelKMeans::setKMeansModel(const KMeans::KMeansResult& r, const NodeMatrix& train,
                                     const NodeBatchTreatment* batch)
{
    adoptSources(train, batch);
    keepScaler(QStringLiteral("X"), r.xScaler);
    // Both forms of the centroids are kept: the first is the one shown in the results, and
    // modelProblem requires the second to have the same size.
    keep(QStringLiteral("Centroids"), r.centroids);
    keep(QStringLiteral("CentroidsPreprocessed"), r.centroidsPreprocessed);
    keep(QStringLiteral("Origin"), r.origin);
    // The number of clusters is not stored, since modelProblem takes it from the rows of the
    // centroids.
    keep(QStringLiteral("Parameters"), arma::mat{double(r.parameters.distance), double(r.parameters.P)});
    // Shown on the model: its clusters may not be final (in English, as
    // the program writes into a project; the information pane shows it in
    // the interface's language).
    SetDescription(r.converged ? QString()
                               : QStringLiteral("Stopped at the iteration limit: Iterations %1")
                                     .arg(r.parameters.maxIterations));
    // The metric is kept only for a distance that needs one; modelProblem refuses a model that
    // holds metric matrices beside any other distance.
    if (Gfun::needsMetric(r.parameters.distance)) {
        keep(QStringLiteral("MetricScale"), r.metric.scale);
        keep(QStringLiteral("MetricCentre"), r.metric.centre);
        keep(QStringLiteral("MetricWeights"), r.metric.weights);
    }

    const int n = int(r.labels.n_elem), k = int(r.centroids.n_rows);
    const ResultRows samples = ModelResultNodes::sampleRows(train, n);
    const QStringList clusters = numberedTitles(QStringLiteral("Cluster %1"), k);
    NodeBase* res = clusteringFolder(this, NodeType::FolderResults);
    // Labels count from 0 and are shown from 1, so label 0 appears as 1. The conversion to double
    // comes before the addition because the labels are unsigned integers.
    ModelResultNodes::addMatrix(res, QStringLiteral("Cluster"), arma::conv_to<arma::mat>::from(r.labels) + 1.0, samples,
                                {QStringLiteral("Cluster")});
    ModelResultNodes::addMatrix(res, QStringLiteral("Centroids"), r.centroids, clusters,
                                ModelResultNodes::variableNames(train, int(r.centroids.n_cols)));
    ModelResultNodes::addMatrix(res, QStringLiteral("Distances"), r.distances, samples, clusters);
    ModelResultNodes::addMatrix(res, QStringLiteral("Cluster Sizes"), arma::conv_to<arma::mat>::from(r.clusterSizes),
                                clusters, {QStringLiteral("Samples")});
    ModelResultNodes::addMatrix(res, QStringLiteral("Within Sum"), arma::mat(r.withinSum), clusters,
                                {QStringLiteral("Within Sum")});
}

// Returns the first problem found, in words that continue stateError's sentence, or an empty
// string once r is filled. The checks build on each other: the centroids give the sizes that the
// scaler, the origin and the metric are measured against. With withMetric false the metric is
// neither checked nor filled in, yet r still ends as ResultOk. After a problem r may be partly
// filled.
QString NodeModelKMeans::modelProblem(KMeans::KMeansResult& r, bool withMetric) const
{
    const QString centroidsKey = QStringLiteral("Centroids"), preprocessedKey = QStringLiteral("CentroidsPreprocessed"),
                  parametersKey = QStringLiteral("Parameters");
    const arma::mat c = kept(centroidsKey);
    const arma::mat cp = kept(preprocessedKey);
    const arma::mat p = kept(parametersKey);
    if (c.is_empty())
        return tr("its stored \"%1\" is missing").arg(centroidsKey);
    if (!c.is_finite())
        return tr("its stored \"%1\" holds values that are not finite").arg(centroidsKey);
    if (cp.n_rows != c.n_rows || cp.n_cols != c.n_cols)
        return tr("its stored \"%1\" (%2 x %3) does not match its centroids (%4 x %5)")
            .arg(preprocessedKey)
            .arg(cp.n_rows)
            .arg(cp.n_cols)
            .arg(c.n_rows)
            .arg(c.n_cols);
    if (!cp.is_finite())
        return tr("its stored \"%1\" holds values that are not finite").arg(preprocessedKey);
    if (p.n_elem != 2)
        return tr("its stored \"%1\" is not a distance code and its parameter").arg(parametersKey);
    if (!keptIsCode(p[0], 0, 15))
        return tr("its stored \"%1\" holds distance code %2, which is none of 0 to 15").arg(parametersKey).arg(p[0]);
    const auto distance = Gfun::Distance_Type(int(p[0]));
    // Minkowski takes only a positive parameter. The other distances accept any whole number from
    // -1000 to 1000, so 0 passes for them and is refused here.
    if (!keptIsCode(p[1], -1000, 1000) || (distance == Gfun::Minkowski && p[1] <= 0))
        return tr("its stored \"%1\" holds the parameter %2, which the distance of code %3 cannot take")
            .arg(parametersKey)
            .arg(p[1])
            .arg(int(distance));
    const QStringList metricKeys{QStringLiteral("MetricScale"), QStringLiteral("MetricCentre"),
                                 QStringLiteral("MetricWeights")};
    // This runs whatever withMetric says, so leaving out the metric does not excuse matrices that
    // do not belong to the distance.
    if (!Gfun::needsMetric(distance))
        for (const QString& key : metricKeys)
            if (!kept(key).is_empty())
                // The weights of a model of the standardized Euclidean or
                // Mahalanobis distance, whose code was changed: it would
                // measure new samples by another distance than its own.
                return tr("its stored \"%1\" holds distance code %2, which takes no weights, yet the model holds "
                          "\"%3\"")
                    .arg(parametersKey)
                    .arg(int(distance))
                    .arg(key);
    if (!keptScaler(QStringLiteral("X"), r.xScaler) || r.xScaler.center().n_elem != c.n_cols)
        return tr("its stored centring and scaling (\"XCenter\", \"XSpread\", \"XFactor\") do not fit its %1 "
                  "variables")
            .arg(c.n_cols);
    // Where the distances are taken from; a model of an earlier version
    // took them from its centre and holds none.
    const QString originKey = QStringLiteral("Origin");
    const arma::mat origin = kept(originKey);
    // An empty origin is allowed and is passed on as an empty row; one that is there must be a
    // single row with a value per variable.
    if (!origin.is_empty() && (origin.n_rows != 1 || origin.n_cols != c.n_cols))
        return tr("its stored \"%1\" does not fit its %2 variables").arg(originKey).arg(c.n_cols);
    if (!origin.is_finite())
        return tr("its stored \"%1\" holds values that are not finite").arg(originKey);
    r.origin = origin.is_empty() ? arma::rowvec() : arma::rowvec(origin);
    r.centroids = c;
    r.centroidsPreprocessed = cp;
    r.parameters.clusters = int(c.n_rows);
    r.parameters.distance = distance;
    r.parameters.P = int(p[1]);
    if (withMetric && Gfun::needsMetric(distance)) {
        // The metric of the samples clustered, kept as such: new samples are
        // measured with it, not with one of their own.
        for (const QString& key : metricKeys)
            if (kept(key).is_empty())
                return tr("its stored \"%1\" is missing").arg(key);
        const arma::mat scale = kept(metricKeys[0]);
        const arma::mat centre = kept(metricKeys[1]);
        const arma::mat weights = kept(metricKeys[2]);
        if (scale.n_rows != 1 || scale.n_cols != c.n_cols)
            return tr("its stored \"%1\" does not fit its %2 variables").arg(metricKeys[0]).arg(c.n_cols);
        if (centre.n_rows != 1 || centre.n_cols != c.n_cols)
            return tr("its stored \"%1\" does not fit its %2 variables").arg(metricKeys[1]).arg(c.n_cols);
        for (const QString& key : metricKeys)
            if (!kept(key).is_finite())
                return tr("its stored \"%1\" holds values that are not finite").arg(key);
        if (!(scale.min() > 0.0))
            return tr("its stored \"%1\" holds a value that is not positive").arg(metricKeys[0]);
        const bool mahalanobis = distance == Gfun::Mahalanobis;
        // Mahalanobis weights hold one direction per column, each as long as the number of
        // variables, and there may be fewer directions than variables. Other metrics hold a single
        // row. For 5 variables, 5 x 3 fits the first and 1 x 5 the second.
        if (mahalanobis ? weights.n_rows != c.n_cols || weights.n_cols > c.n_cols
                        : weights.n_rows != 1 || weights.n_cols != c.n_cols)
            return tr("its stored \"%1\" does not fit its %2 variables").arg(metricKeys[2]).arg(c.n_cols);
        // A single zero spread is let through: weights of 0 and 1.5 pass, while 0 and 0 are caught
        // by the next check.
        if (!mahalanobis && weights.min() < 0.0)
            return tr("its stored \"%1\" holds a negative spread").arg(metricKeys[2]);
        // The weights measure every distance: without them, or with all of
        // them zero, every sample would lie at distance 0 from every centroid.
        if (!arma::any(arma::vectorise(weights) != 0.0))
            return tr("its stored \"%1\" is all zero").arg(metricKeys[2]);
        // The Mahalanobis weights are the covariance's directions, each
        // divided by its spread; changed, they measure new samples by
        // another covariance than that of the samples clustered.
        if (mahalanobis && !Gfun::metricDirectionsOrthogonal(weights))
            return tr("its stored \"%1\" holds directions that are not at right angles, as those of a covariance "
                      "are")
                .arg(metricKeys[2]);
        r.metric.type = distance;
        r.metric.scale = scale;
        r.metric.centre = centre;
        r.metric.weights = weights;
        // metricFits judges the assembled metric as a whole, so it can run only after type, scale,
        // centre and weights are set.
        if (!Gfun::metricFits(r.metric, distance, c.n_cols))
            return tr("its stored \"%1\" does not fit its %2 variables").arg(metricKeys[2]).arg(c.n_cols);
    }
    r.status = ResultOk;
    return QString();
}

bool NodeModelKMeans::kmeansModel(KMeans::KMeansResult& r, bool withMetric) const
{
    return modelProblem(r, withMetric).isEmpty();
}

// True only when the distance code is valid, needs a metric, and none of the three matrices is
// there. With one or two of them missing this is false, and modelProblem names the missing one as
// damage.
bool NodeModelKMeans::lacksItsMetric() const
{
    const arma::mat p = kept(QStringLiteral("Parameters"));
    return p.n_elem == 2 && keptIsCode(p[0], 0, 15) && Gfun::needsMetric(Gfun::Distance_Type(int(p[0])))
           && kept(QStringLiteral("MetricScale")).is_empty() && kept(QStringLiteral("MetricCentre")).is_empty()
           && kept(QStringLiteral("MetricWeights")).is_empty();
}

QString NodeModelKMeans::stateError() const
{
    KMeans::KMeansResult r;
    // A file of an earlier version without the weights: the model opens
    // for what it shows; applying it says why it cannot be.
    const QString problem = modelProblem(r);
    // The second call repeats the other checks without the metric, so only the missing weights are
    // forgiven. A model that lacks them and also has centroids that are not finite is still
    // reported, and by its centroids, which are checked first.
    if (problem.isEmpty() || (lacksItsMetric() && kmeansModel(r, false)))
        return QString();
    return tr("the K-means model is incomplete: %1").arg(problem);
}

int NodeModelKMeans::predictClusters(const arma::mat& Xnew, arma::uvec& labels, arma::mat& distances,
                                     QString& message) const
{
    KMeans::KMeansResult r;
    // Asked before the general check, which would fail for such a model too but could only give
    // the less exact message below.
    if (lacksItsMetric()) {
        message = QCoreApplication::translate(
            "KVB::Interfaces::NodeModelClustering",
            "The model was saved without the weights its distance measure takes from the training samples; "
            "build it again to apply it to new samples.");
        return ResultError;
    }
    if (!kmeansModel(r)) {
        message = QCoreApplication::translate("KVB::Interfaces::NodeModelClustering", "The model holds no centroids.");
        return ResultError;
    }
    return KMeans::predictKMeans(r, Xnew, labels, distances, message);
}

// ---------------------------------------------------------------- HCA

NodeModelHCA::NodeModelHCA(const QString& name, NodeBase* parent)
    : NodeModelKept(name, parent)
{
}

void NodeModelHCA::setHcaModel(const HCA::HcaResult& r, const NodeMatrix& train, const NodeBatchTreatment* batch)
{
    adoptSources(train, batch);
    keep(QStringLiteral("Linkage"), r.linkage);
    NodeBase* res = clusteringFolder(this, NodeType::FolderResults);
    // The four columns are those treeOf reads: the two nodes joined, the height of the merge and
    // the number of samples under it.
    ModelResultNodes::addMatrix(res, QStringLiteral("Linkage"), r.linkage,
                                numberedTitles(QStringLiteral("Merge %1"), int(r.linkage.n_rows)),
                                {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Height"),
                                 QStringLiteral("Samples")});
    auto* plots = new NodeFolder(NodeType::FolderPlots, NodeFolder::defaultName(NodeType::FolderPlots));
    PushBackChildNode(plots);
    auto* tree = new NodeHCATreePlot();
    tree->setLinkage(r.linkage);
    plots->PushBackChildNode(tree);
}

// The tree is built only to see whether it can be; the nodes are dropped.
QString NodeModelHCA::stateError() const
{
    std::vector<HCA::HcaTreeNode> nodes;
    return NodeHCATreePlot::treeOf(getLinkage(), nodes) ? QString() : tr("the HCA tree is incomplete");
}

// ---------------------------------------------------------------- HCA tree

NodeHCATreePlot::NodeHCATreePlot(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

// Builds the tree from the merges, one per row. Samples are nodes 0 to n - 1 and row k makes node
// n + k. With the rows (0, 1, 0.5, 2) and (2, 3, 1.2, 3), n is 3: row 0 joins samples 0 and 1 into
// node 3, row 1 joins sample 2 and node 3 into node 4, which holds 3 samples. On false nodes is
// empty, because the work is done in a local vector.
bool NodeHCATreePlot::treeOf(const arma::mat& L, std::vector<HCA::HcaTreeNode>& nodes)
{
    nodes.clear();
    if (L.n_cols != 4 || L.n_rows == 0 || !L.is_finite())
        return false;
    // n samples take n - 1 merges to become one tree, which makes 2n - 1 nodes in all.
    const arma::uword n = L.n_rows + 1;
    std::vector<HCA::HcaTreeNode> t(2 * n - 1);
    for (arma::uword i = 0; i < n; ++i)
        t[i].samples = {i};
    for (arma::uword k = 0; k < L.n_rows; ++k) {
        // The upper limit n + k grows with the row, so a merge can name only nodes whose sample
        // lists are already complete.
        const double a = L(k, 0), b = L(k, 1);
        // Each merge joins two earlier nodes that have no parent yet.
        if (a != std::floor(a) || b != std::floor(b) || a < 0 || b < 0 || a >= double(n + k) || b >= double(n + k)
            || a == b || L(k, 2) < 0)
            return false;
        const int ia = int(a), ib = int(b), self = int(n + k);
        // A node may be joined once. Each merge takes two nodes without a parent and adds one, so
        // after n - 1 merges exactly one is left, the last node, which is the root.
        if (t[ia].parent >= 0 || t[ib].parent >= 0)
            return false;
        HCA::HcaTreeNode& m = t[n + k];
        // The smaller index becomes the first child, whichever column it stood in, and the order
        // of the samples follows: node 4 in the example above lists 2, 0, 1.
        m.firstChild = std::min(ia, ib);
        m.secondChild = std::max(ia, ib);
        m.height = L(k, 2);
        m.samples = t[m.firstChild].samples;
        m.samples.insert(m.samples.end(), t[m.secondChild].samples.begin(), t[m.secondChild].samples.end());
        // The stored count must equal the samples gathered from both children, so a linkage whose
        // fourth column disagrees with its merges is refused.
        if (double(m.samples.size()) != L(k, 3))
            return false;
        t[ia].parent = self;
        t[ib].parent = self;
    }
    nodes = std::move(t);
    return true;
}

// The tree is built aside first, so a refused linkage leaves the old matrix and its nodes in
// place, and the two members keep describing the same tree.
bool NodeHCATreePlot::setLinkage(const arma::mat& linkage)
{
    std::vector<HCA::HcaTreeNode> nodes;
    if (!treeOf(linkage, nodes))
        return false;
    m_linkage = linkage;
    m_nodes = std::move(nodes);
    return true;
}

void NodeHCATreePlot::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    // Only the linkage is written; the nodes follow from it and are built again on loading.
    XMLIO::saveMatrix(doc, content, QStringLiteral("Linkage"), m_linkage);
}

void NodeHCATreePlot::ReadFromXML_Content(QDomElement& content)
{
    const arma::mat L = XMLIO::readMatrix(content, QStringLiteral("Linkage"));
    // setLinkage would refuse an empty matrix, but a plot saved without a tree must load again, so
    // both members are cleared here instead.
    if (L.is_empty()) {
        m_linkage.reset();
        m_nodes.clear();
        return;
    }
    if (!setLinkage(L))
        throw FileFormatError(NodeHCATreePlot::tr("HCA tree: the linkage is not a tree."));
}

} // namespace Interfaces
} // namespace KVB
