/*
 * Runs a K-means command: a table gives the ranges and defaults of the scalar settings, a typed
 * setter changes them, and a run copies them into the algorithm's struct and fits the matrix. The
 * starting centroids are a matrix, so they live in a member beside the parameter struct and
 * outside the table's checks. The setter therefore checks them itself and stores them only once
 * the table has accepted the scalars. A successful fit becomes a pending node for takeModel, even
 * when it carries a warning.
 */
#include "nodes/models/NodeCommandModelKMeans.h"

#include "algorithms/classify/Clustering.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelClustering.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelKMeans::table()
{
    using F = ParmsOf<Parms>;
    // One shared upper bound for the three count fields; the two-class minimum is also the
    // default.
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t = ownTable(
        "NodeCommandModelKMeans", 0, 0,
        QVector<ParmField>{F::field<&Parms::classes>("Classes", 2, most, 2),
                           F::field<&Parms::maxIterations>("MaxIterations", 1, most, 100),
                           F::field<&Parms::runningTimes>("RunningTimes", 1, most, 1),
                           F::field<&Parms::overClustering>("OverClustering", 1, 5, 1),
                           F::field<&Parms::percentage>("Percentage", 0.0001, 1, 1),
                           F::field<&Parms::allowEmptyClusters>("AllowEmptyClusters", 0, 1, 0),
                           F::field<&Parms::refinedStart>("RefinedStart", 0, 1, 0),
                           F::field<&Parms::initialCentroidGuess>("InitialCentroidGuess", 0, 1, 0)}
            + distanceFields<Parms>());
    return t;
}

NodeCommandModelKMeans::NodeCommandModelKMeans(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("K-means"), parent, table())
{
}

bool NodeCommandModelKMeans::setParm(const arma::rowvec& xWeights, int kClass, int maxIter, double overClustering,
                                     bool initialCentroidGuess, const arma::mat& initialCentroids,
                                     bool allowEmptyClusters, bool refinedStart, int samplings, double percentage,
                                     const arma::Col<unsigned int>& initialAssignments, int distance,
                                     int distanceParameter, CDataPretreat::CenterMethod center,
                                     CDataPretreat::ScaleMethod scale)
{
    // Checked here because the table never sees this matrix. It runs before anything is changed,
    // so a NaN or infinite centroid leaves the whole command as it was.
    if (!initialCentroids.is_finite())
        return false;
    Parms p = parms();
    p.xWeights = xWeights;
    p.classes = kClass;
    p.maxIterations = maxIter;
    p.overClustering = overClustering;
    p.initialCentroidGuess = initialCentroidGuess;
    p.allowEmptyClusters = allowEmptyClusters;
    p.refinedStart = refinedStart;
    p.runningTimes = samplings;
    // The argument is in percent but the field holds a fraction: 25 becomes 0.25, within the
    // table's 0.0001 to 1, while 150 becomes 1.5 and is refused.
    p.percentage = percentage / 100.0;
    p.distance = distance;
    p.distanceParameter = distanceParameter;
    p.center = center;
    p.scale = scale;
    if (!setParms(p))
        return false;
    // Stored only after setParms has succeeded, so a refused call cannot pair new centroids with
    // the old class count.
    m_initialCentroids = initialCentroids;
    m_initialAssignments = initialAssignments;
    return true;
}

NodeCommandModelKMeans* NodeCommandModelKMeans::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelKMeans(parent);
}

int NodeCommandModelKMeans::run(NodeMatrix* x, const QStringList&, const KVB_OrvaneDLL_Control_Data& control)
{
    if (const QString why = inputProblem(x); !why.isEmpty())
        return fail(ResultError, why);
    KMeans::KMeansParameters p;
    p.clusters = parms().classes;
    p.maxIterations = parms().maxIterations;
    p.overClustering = parms().overClustering;
    p.useInitialCentroids = parms().initialCentroidGuess;
    p.initialCentroids = m_initialCentroids;
    p.allowEmptyClusters = parms().allowEmptyClusters;
    p.refinedStart = parms().refinedStart;
    p.runningTimes = parms().runningTimes;
    p.percentage = parms().percentage;
    p.distance = Gfun::Distance_Type(parms().distance);
    p.P = parms().distanceParameter;
    // Adds the common centring, scaling and weights, and the progress link, to the K-means fields
    // set above.
    takeRunSettings(p, control);
    KMeans::KMeansResult result;
    const Result status = KMeans::fitKMeans(*x->getMat(), p, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // A warning does not end the run: it is reported and the model is still built.
    if (!result.warning.isEmpty())
        warn(result.warning);
    return keepNewModel(std::make_unique<NodeModelKMeans>(),
                        [&](NodeModelKMeans& m) { m.setKMeansModel(result, *x, ownBatch()); });
}

} // namespace Interfaces
} // namespace KVB
