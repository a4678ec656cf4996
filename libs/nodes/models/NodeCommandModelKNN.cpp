/*
 * Runs a K nearest neighbours classification from the parameters held by the command. The table
 * declares the range and starting value of its parameters, and setParm offers a changed copy to be
 * checked against it. A run then takes y from the matrix, builds the fit settings, obtains the
 * cross-validation segments, fits, and fills a new model node. A failure at one of these stages
 * ends the run before a model node is made.
 */
#include "nodes/models/NodeCommandModelKNN.h"

#include "algorithms/classify/Clustering.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelClustering.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelKNN::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    // Built on the first call and shared by all commands of this class. K starts at 3 and must be
    // at least 1; both weights accept only -1 and 0, so a weight of 1 is refused.
    static const ParmTable t = ownTable(
        "NodeCommandModelKNN", 0, 0,
        QVector<ParmField>{F::field<&Parms::k>("K", 1, most, 3)} + distanceFields<Parms>() +
            QVector<ParmField>{F::field<&Parms::distanceWeight>("DistanceWeight", -1, 0, -1),
                               F::field<&Parms::sampleWeight>("SampleWeight", -1, 0, -1)});
    return t;
}

NodeCommandModelKNN::NodeCommandModelKNN(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("KNN"), parent, table())
{
}

bool NodeCommandModelKNN::setParm(const arma::rowvec& xWeights, int maxK, int distanceWeight, int sampleWeight,
                                  int distance, int distanceParameter, const arma::Col<unsigned int>& cvIndex,
                                  CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // Starting from a copy keeps the parameters that are not arguments here, and leaves the held
    // set untouched until the whole copy is accepted.
    Parms p = parms();
    p.xWeights = xWeights;
    p.k = maxK;
    p.distanceWeight = distanceWeight;
    p.sampleWeight = sampleWeight;
    p.distance = distance;
    p.distanceParameter = distanceParameter;
    p.setCrossValidation(cvType, yOrder, fold, start, cvIndex);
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
    arma::vec y;
    QString title, error;
    if (!prepare(x, yNames, true, y, title, error))
        return fail(ResultError, error);
    KNN::KnnParameters p;
    p.maxK = parms().k;
    // The casts check nothing themselves; they rely on the table having limited the stored
    // integers to -1 and 0.
    p.distanceWeight = KNN::KNN_DistanceWeight(parms().distanceWeight);
    p.sampleWeight = KNN::KNN_SampleWeight(parms().sampleWeight);
    p.distance = Gfun::Distance_Type(parms().distance);
    p.P = parms().distanceParameter;
    takeRunSettings(p, control);
    if (!segments(x->getMat()->n_rows, y, p.cvIndex, error))
        return fail(ResultError, error);
    KNN::KnnResult result;
    const Result status = KNN::fitKnn(*x->getMat(), y, p, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // The lambda refers to locals of this call, so it must not be kept beyond it.
    return keepNewModel(std::make_unique<NodeModelKNN>(),
                        [&](NodeModelKNN& m) { m.setKnnModel(result, *x, title, ownBatch()); });
}

} // namespace Interfaces
} // namespace KVB
