#include "nodes/models/NodeCommandModelKNN.h"

#include <QCoreApplication>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/classify/Clustering.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ProgressRelay.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelClustering.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelKNN::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t = plannedTable(
        "NodeCommandModelKNN", 0, 0,
        QVector<ParmField>{F::field<&Parms::k>("K", 1, most, 3)} + distanceFields<Parms>() +
            QVector<ParmField>{F::field<&Parms::distanceWeight>("DistanceWeight", -1, 0, -1),
                               F::field<&Parms::sampleWeight>("SampleWeight", -1, 0, -1)});
    return t;
}

NodeCommandModelKNN::NodeCommandModelKNN(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("KNN"), parent, table())
{
}

bool NodeCommandModelKNN::setParm(const arma::rowvec& xWeights, int maxK, int distanceWeight, int sampleWeight,
                                  int distance, int distanceParameter, const arma::Col<unsigned int>& cvIndex,
                                  CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    Parms p = parms();
    p.xWeights = xWeights;
    p.k = maxK;
    p.distanceWeight = distanceWeight;
    p.sampleWeight = sampleWeight;
    p.distance = distance;
    p.distanceParameter = distanceParameter;
    p.cvIndex = cvIndex;
    p.cvType = cvType;
    p.cvYOrder = yOrder;
    p.fold = fold;
    p.start = start;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

NodeCommandModelKNN* NodeCommandModelKNN::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelKNN(parent);
}

int NodeCommandModelKNN::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    if (const QString why = inputProblem(x); !why.isEmpty())
        return fail(ResultError, why);
    arma::mat Y;
    QStringList titles;
    QString error;
    if (!selectY(*x, yNames, Y, titles, error))
        return fail(ResultError, error);
    KNN::KnnParameters p;
    p.maxK = parms().k;
    p.distanceWeight = KNN::KNN_DistanceWeight(parms().distanceWeight);
    p.sampleWeight = KNN::KNN_SampleWeight(parms().sampleWeight);
    p.distance = Gfun::Distance_Type(parms().distance);
    p.P = parms().distanceParameter;
    p.center = CDataPretreat::CenterMethod(getCenterMethod());
    p.scale = CDataPretreat::ScaleMethod(getScaleMethod());
    p.xWeights = getXWeights();
    if (!segments(x->getMat()->n_rows, arma::vec(Y.col(0)), p.cvIndex, error))
        return fail(ResultError, error);
    p.threads = KVB::allowedThreadCount();
    p.control = &control;
    p.progress = &relayProgress;
    p.progressContext = progressContext(this);
    KNN::KnnResult result;
    const Result status = KNN::fitKnn(*x->getMat(), arma::vec(Y.col(0)), p, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    auto* model = new NodeModelKNN();
    try {
        model->SetName(GetName().isEmpty() ? model->GetName() : GetName());
        model->setKnnModel(result, *x, titles.first(), qobject_cast<const NodeBatchTreatment*>(GetParent()));
    } catch (...) {
        delete model;
        throw;
    }
    m_pending = model;
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
