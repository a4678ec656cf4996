#include "nodes/models/NodeCommandModelKMeans.h"

#include <QCoreApplication>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/classify/Clustering.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ProgressRelay.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelClustering.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelKMeans::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t = plannedTable(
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
    : NodeCommandModelPlanned(QStringLiteral("K-means"), parent, table())
{
}

bool NodeCommandModelKMeans::setParm(const arma::rowvec& xWeights, int kClass, int maxIter, double overClustering,
                                     bool initialCentroidGuess, const arma::mat& initialCentroids,
                                     bool allowEmptyClusters, bool refinedStart, int samplings, double percentage,
                                     const arma::Col<unsigned int>& initialAssignments, int distance,
                                     int distanceParameter, CDataPretreat::CenterMethod center,
                                     CDataPretreat::ScaleMethod scale)
{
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
    p.percentage = percentage / 100.0;
    p.distance = distance;
    p.distanceParameter = distanceParameter;
    p.center = center;
    p.scale = scale;
    if (!setParms(p))
        return false;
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
    p.center = CDataPretreat::CenterMethod(getCenterMethod());
    p.scale = CDataPretreat::ScaleMethod(getScaleMethod());
    p.xWeights = getXWeights();
    p.threads = KVB::allowedThreadCount();
    p.control = &control;
    p.progress = &relayProgress;
    p.progressContext = progressContext(this);
    KMeans::KMeansResult result;
    const Result status = KMeans::fitKMeans(*x->getMat(), p, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    auto* model = new NodeModelKMeans();
    try {
        model->SetName(GetName().isEmpty() ? model->GetName() : GetName());
        model->setKMeansModel(result, *x, qobject_cast<const NodeBatchTreatment*>(GetParent()));
    } catch (...) {
        delete model;
        throw;
    }
    m_pending = model;
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
