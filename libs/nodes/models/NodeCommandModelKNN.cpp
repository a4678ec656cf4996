#include "nodes/models/NodeCommandModelKNN.h"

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

} // namespace Interfaces
} // namespace KVB
